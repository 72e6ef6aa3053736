// The command-line options: the window by default, and the saved setup printed or started without
// any window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "launch.h"
#include "options.h"
#include "settings.h"
#include "start_script.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using Action = Options::Action;
using Lines = std::vector<std::string>;

// "--opt value" and "--opt=value" are both accepted, and an empty value is refused with a message
// saying what the option needs. A second action option is an error naming that second option,
// whichever order the two come in.
TEST(OptionsTest, ParsesWhatUsersType) {
  // Each case gives the arguments, the action expected, and the game directory, script path and
  // error message the parse should leave.
  const struct {
    Lines arguments;
    Action action;
    const char* gameDirectory;
    const char* scriptPath;
    const char* error;
  } cases[] = {
      {{}, Action::Window, "", "", ""},
      {{"--game-dir", "/q2"}, Action::Window, "/q2", "", ""},
      {{"--game-dir", "/q2", "--print-command"}, Action::PrintCommand, "/q2", "", ""},
      {{"--start-server", "--game-dir=/my q2"}, Action::StartServer, "/my q2", "", ""},
      {{"--save-start-script", "start.sh"}, Action::SaveStartScript, "", "start.sh", ""},
      {{"--game-dir", "/q2", "--save-start-script=/tmp/my start.cmd"},
       Action::SaveStartScript,
       "/q2",
       "/tmp/my start.cmd",
       ""},
      {{"--help"}, Action::Help, "", "", ""},
      {{"-h"}, Action::Help, "", "", ""},
      {{"--version"}, Action::Version, "", "", ""},
      {{"--frag"}, Action::Error, "", "", "unknown option '--frag'"},
      {{"--game-dir"}, Action::Error, "", "", "option '--game-dir' needs a directory"},
      {{"--game-dir="}, Action::Error, "", "", "option '--game-dir' needs a directory"},
      {{"--save-start-script"}, Action::Error, "", "", "option '--save-start-script' needs a file"},
      {{"--save-start-script="},
       Action::Error,
       "",
       "",
       "option '--save-start-script' needs a file"},
      {{"--print-command", "--start-server"},
       Action::Error,
       "",
       "",
       "option '--start-server' cannot be combined with the one before it"},
      {{"--save-start-script", "a.sh", "--print-command"},
       Action::Error,
       "",
       "",
       "option '--print-command' cannot be combined with the one before it"},
  };
  for (const auto& c : cases) {
    std::string name;
    // The joined arguments label each case through SCOPED_TRACE, so a failure shows which command
    // line caused it.
    for (const auto& a : c.arguments) name += a + " ";
    SCOPED_TRACE(name);
    const Options options = parseOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.gameDirectory, c.gameDirectory);
    // The script path is compared only when the parse succeeds, so a failed parse may leave any
    // path there.
    if (c.action != Action::Error) {
      EXPECT_EQ(options.scriptPath, c.scriptPath);
    }
    EXPECT_EQ(options.error, c.error);
  }
}

// Every test here starts from a ctf mod set up by writeCtfGame and a CRLF settings file whose
// fourth line, the cycle view, is "S". The run, out, err, dir and at helpers come from
// testing::WithoutWindowTest.
class WithoutWindowTest : public testing::WithoutWindowTest {
 protected:
  void SetUp() override {
    testing::WithoutWindowTest::SetUp();
    writeCtfGame("q2dm1/q2dm2/", "q2dm2/q2dm1/");
    writeCrlfLines("tvnFiles/settings.tvn", {"1", "0", " My Server ", "S"});
  }
  // The names in a folder of the game directory, sorted.
  Lines sortedDir(const std::string& relative) const {
    // Sorting makes the listings independent of listDir's order, so before and after snapshots can
    // be compared for equality.
    Lines names = listDir(relative);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(WithoutWindowTest, PrintsAndStartsWhatTheWindowWouldLaunch) {
  startUp();  // the window's own start, for comparison
  const std::string windowCommand = commandLine(state);
  launch(launcher);
  const std::string windowLog = standInLog(1);
  ASSERT_TRUE(removeFile("standin-game.log"));

  // With view "S", the printed command and the started launch must match the window's exactly, and
  // maps.txt must receive "q2dm2" with CRLF. With "C", only the "+map q2dm2 + dmflags 20" fragment
  // of the printed command is checked.
  for (const std::string cycleView : {"S", "C"}) {
    SCOPED_TRACE("view " + cycleView);
    writeCrlfLines("tvnFiles/settings.tvn", {"1", "0", " My Server ", cycleView});
    EXPECT_EQ(run({"--game-dir", dir(), "--print-command"}), 0);
    EXPECT_EQ(err.str(), "");
    if (cycleView == "S") {
      EXPECT_EQ(out.str(), windowCommand + "\n");
      EXPECT_EQ(run({"--start-server"}), 0) << err.str();
      EXPECT_EQ(standInLog(1), windowLog);
      EXPECT_EQ(readBytes("ctf/maps.txt"), "q2dm2\r\n");
    } else {
      EXPECT_NE(out.str().find(" +map q2dm2 + dmflags 20 "), std::string::npos) << out.str();
    }
  }
}

// Exit code 2 means a bad command line and comes with a hint to try --help. Exit code 1 means a
// failure the window would have shown as a message, printed after the program name.
TEST_F(WithoutWindowTest, WhatTheWindowWouldShowGoesToStandardErrorWithAFailure) {
  EXPECT_EQ(run({"--frag"}), 2);
  EXPECT_EQ(err.str(),
            "tavrin-fragstart: unknown option '--frag'\nTry 'tavrin-fragstart --help'.\n");

  EXPECT_EQ(run({"--game-dir", at("no-such-folder"), "--print-command"}), 1);
  EXPECT_EQ(err.str(), "tavrin-fragstart: Tavrin Fragstart can't use the game directory " +
                           at("no-such-folder") + ".\n");

  ModFields gone;
  gone.folderName = "gone";  // the mod's folder is missing: maps.txt cannot be written
  writeRecord("ctf", testing::recordLines(gone));
  EXPECT_EQ(run({"--start-server"}), 1);
  EXPECT_EQ(err.str(), "tavrin-fragstart: " + std::string(kCopyMessage) + "\n");
  EXPECT_FALSE(exists("standin-game.log"));

  // Holding the data folder as a launcher makes a start without a window report that one is
  // already running.
  ASSERT_TRUE(acquireDataFolder(launcher));  // a launcher runs in the folder
  EXPECT_EQ(run({"--start-server"}), 1);
  EXPECT_EQ(err.str(), "tavrin-fragstart: " + std::string(kAlreadyRunningMessage) + "\n");
}

// Printing the command and saving the script only read: nothing appears in the game directory
// or its data folder but the script asked for, with or without a data folder.
TEST_F(WithoutWindowTest, PrintingAndSavingOnlyRead) {
  // The script name comes from the platform's shell, so the same test fits each system.
  const std::string script = startScriptFileName(systemScriptShell(platform));
  // The run without tvnFiles comes second because that iteration deletes the folder and nothing
  // recreates it.
  for (const bool withData : {true, false}) {
    SCOPED_TRACE(withData ? "with tvnFiles" : "without tvnFiles");
    if (!withData) std::filesystem::remove_all(fsPath(at("tvnFiles")));
    removeFile(script);
    const Lines before = sortedDir("");
    const Lines dataBefore = sortedDir("tvnFiles");
    EXPECT_EQ(run({"--print-command"}), 0) << err.str();
    EXPECT_NE(out.str().find("Quake2.exe +set dedicated "), std::string::npos) << out.str();
    EXPECT_EQ(sortedDir(""), before);
    EXPECT_EQ(run({"--save-start-script", script}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The only new entry allowed in the game directory is the script itself, and tvnFiles must be
    // unchanged in both runs.
    Lines after = before;
    after.push_back(script);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(sortedDir(""), after);
    EXPECT_EQ(sortedDir("tvnFiles"), dataBefore);
  }
}

// With the game program removed, every action fails with exit 1 and the same message. It leaves
// the game directory, tvnFiles and the empty maps.txt as they were.
TEST_F(WithoutWindowTest, AFolderWithoutTheGameIsToldAndLeftAlone) {
  ASSERT_TRUE(removeFile("Quake2.exe"));
#ifdef _WIN32
  const std::string told = "There is no Quake2.exe in " + dir() + ".";
#else
  // Nor any engine's own program, here or on PATH.
  const testing::ScopedEnvironmentVariable path("PATH", at("ctf"));
  const std::string told =
      "Tavrin Fragstart found no game to start: it looked for Quake2.exe, quake2, q2ded, q2pro "
      "and q2proded in " +
      dir() + " and on PATH.";
#endif
  const Lines before = sortedDir("");
  const Lines dataBefore = sortedDir("tvnFiles");
  for (const Lines& arguments :
       {Lines{"--print-command"}, Lines{"--start-server"}, Lines{"--save-start-script", "start"}}) {
    SCOPED_TRACE(arguments.front());
    EXPECT_EQ(run(arguments), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "tavrin-fragstart: " + told + "\n");
    EXPECT_EQ(sortedDir(""), before);
    EXPECT_EQ(sortedDir("tvnFiles"), dataBefore);
    EXPECT_EQ(readBytes("ctf/maps.txt"), "");
  }
}

// The launch refuses what the window's launch refuses before it writes anything: no lock, no
// maps.txt, no game.
TEST_F(WithoutWindowTest, TheLaunchChecksBeforeItWrites) {
  // A folder name climbing out of the game directory is refused as a copy failure. The unchanged
  // tvnFiles listing shows that no lock file was created before the refusal.
  ModFields outside;
  outside.folderName = "../outside";  // maps.txt would land outside the game directory
  writeRecord("ctf", testing::recordLines(outside));
  const Lines dataBefore = sortedDir("tvnFiles");
  EXPECT_EQ(run({"--start-server"}), 1);
  EXPECT_EQ(err.str(), "tavrin-fragstart: " + std::string(kCopyMessage) + "\n");
  EXPECT_EQ(sortedDir("tvnFiles"), dataBefore) << "no lock was taken";
  EXPECT_FALSE(exists("standin-game.log"));
}

// --save-start-script saves what "Save start script..." saves, at a path named from where the
// program was started, whatever the game directory.
TEST_F(WithoutWindowTest, SavesTheStartScriptOfTheWindow) {
  // The expected script is built from the window's command line and the system shell.
  startUp();
  const std::string command = commandLine(state);
  const ScriptShell shell = systemScriptShell(platform);
  const std::filesystem::path game = fsPath(dir());
  std::filesystem::create_directory(game / "elsewhere");
  // Moving into a subfolder makes a relative script name resolve there rather than in the game
  // directory. The last line moves back, so later steps start in the game directory again.
  std::filesystem::current_path(game / "elsewhere");
  EXPECT_EQ(run({"--game-dir", dir(), "--save-start-script", "my start"}), 0) << err.str();
  EXPECT_EQ(out.str() + err.str(), "");
  EXPECT_EQ(readBytes("elsewhere/my start"), startScript(shell, dir(), command));
  EXPECT_FALSE(exists("my start"));
  // An absolute path is taken as it is.
  EXPECT_EQ(run({"--game-dir", dir(), "--save-start-script=" + at("abs")}), 0) << err.str();
  EXPECT_EQ(readBytes("abs"), startScript(shell, dir(), command));

  // A path inside a missing folder cannot be written, which gives exit 1 and a message naming that
  // path.
  const std::string nowhere = at("no-such-folder/start");
  EXPECT_EQ(run({"--game-dir", dir(), "--save-start-script", nowhere}), 1);
  EXPECT_EQ(err.str(),
            "tavrin-fragstart: Tavrin Fragstart can't write the file " + nowhere + ".\n");
  std::filesystem::current_path(game);
}

// --help prints the usage text for the given program name and --version prints a fixed line, and
// both exit 0.
TEST_F(WithoutWindowTest, HelpAndVersion) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(out.str(), usage("tavrin-fragstart"));
  EXPECT_NE(out.str().find("--print-command"), std::string::npos);
  EXPECT_EQ(run({"--version"}), 0);
  EXPECT_EQ(out.str(), "Tavrin Fragstart Pro for Quake2 V3.20\n");
  // A name with a blank (the Windows program's) is quoted where it is to be typed, not before a
  // message.
  EXPECT_EQ(usage("Tavrin Fragstart Pro.exe").rfind("Usage: \"Tavrin Fragstart Pro.exe\" [", 0),
            0u);
  // runWithoutWindow is called directly with the Windows program name and its own output
  // callbacks. The name is quoted inside the --help hint but not before the message.
  std::ostringstream windowsErr;
  EXPECT_EQ(runWithoutWindow(
                parseOptions({"--frag"}), platform, "Tavrin Fragstart Pro.exe",
                [](const std::string&) {}, [&](const std::string& text) { windowsErr << text; }),
            2);
  EXPECT_EQ(windowsErr.str(),
            "Tavrin Fragstart Pro.exe: unknown option '--frag'\nTry '\"Tavrin Fragstart Pro.exe\" "
            "--help'.\n");
}

}  // namespace
}  // namespace tfp
