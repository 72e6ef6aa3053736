// The program START SERVER starts: Quake2.exe in the game directory, else (not on Windows) the
// engine's own program, looked up in the game directory and then on PATH.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engines.h"
#include "launch.h"
#include "platform/command_line.h"
#include "settings.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The system's platform under the Windows rule: only Quake2.exe is ever started.
class Quake2ExeOnlyPlatform : public testing::SystemPlatform {
 public:
  // With this false, findGameProgram looks only for Quake2.exe in the game directory. Engine
  // programs planted beside it are never looked up.
  bool startsEnginePrograms() const override { return false; }
};

class GameProgramTest : public testing::GameDirTest {
 protected:
  // Makes each file ("folder/name", "name" in the game directory), executable unless it ends in
  // "!"; one ending in "/" is a folder.
  void plant(const Lines& files) {
    // Each entry is taken by value so a trailing "!" can be dropped before the file is written.
    for (std::string file : files) {
      // An entry ending in "/" becomes a folder with that name and nothing in it. For example,
      // "bin1/quake2/" makes bin1/quake2 a folder, so the lookup finds no program there.
      if (file.back() == '/') {
        fs::create_directories(fsPath(at(file.substr(0, file.size() - 1))));
        continue;
      }
      // Only the part before the first slash is created as a folder, so an entry can name at most
      // one folder level, such as "bin1/q2ded".
      const std::size_t slash = file.find('/');
      if (slash != std::string::npos) fs::create_directories(fsPath(at(file.substr(0, slash))));
      // The "!" marks a file that may not be executed. For example, "Quake2.exe!" is written as
      // Quake2.exe with mode 0644, and "q2ded" gets mode 0755.
      const bool executable = file.back() != '!';
      if (!executable) file.pop_back();
      // A shell script header, so a file with mode 0755 is one the system could actually run.
      writeBytes(file, "#!/bin/sh\n");
      fs::permissions(fsPath(at(file)), executable ? fs::perms(0755) : fs::perms(0644));
    }
  }
  // Removes the first item of each entry's path, found by cutting at the first "/" or "!". For
  // example, "bin1/q2ded" removes all of bin1 and "Quake2.exe!" removes Quake2.exe, so no case
  // sees the previous case's files.
  void clear(const Lines& files) {
    for (const std::string& file : files) {
      const std::string top = file.substr(0, file.find_first_of("/!"));
      fs::remove_all(fsPath(at(top)));
    }
  }
  testing::SystemPlatform platform;
};

TEST_F(GameProgramTest, UnderTheWindowsRuleOnlyQuake2ExeIsStarted) {
  Quake2ExeOnlyPlatform windowsRule;
  // Engine programs sit in the game directory so the test shows they are ignored under this rule.
  plant({"q2ded", "quake2", "q2pro"});
  for (const bool dedicated : {false, true}) {
    // With no Quake2.exe present, the result still names it. The start then fails at launch time
    // instead of the lookup trying other programs.
    const GameProgram game = findGameProgram(windowsRule, nullptr, dedicated);
    // Nothing is looked up: the start is tried, and fails and says so, as it always has.
    EXPECT_EQ(game.path, at("Quake2.exe"));
    EXPECT_EQ(game.word, "Quake2.exe");
    EXPECT_EQ(game.lookedFor, Lines{"Quake2.exe"});
  }
  // The file is planted without execute permission. It is still taken, for a chosen engine and a
  // dedicated server alike, and no engine is credited.
  plant({"Quake2.exe!"});
  const GameProgram game = findGameProgram(windowsRule, findEngine("yquake2"), true);
  EXPECT_EQ(game.path, at("Quake2.exe"));
  EXPECT_EQ(game.word, "Quake2.exe");
  EXPECT_EQ(game.engine, nullptr);
  // Nor is an engine told by a program of its own.
  makeDir("tvnFiles");
  const EngineChoice choice = chooseEngine(windowsRule, "");
  EXPECT_EQ(engineSummary(choice), "Original Quake II (no other engine detected)");
}

#ifndef _WIN32
TEST_F(GameProgramTest, Quake2ExeThenTheGameDirectoryThenPath) {
  // PATH holds only the two test folders, bin1 before bin2, so no system program can be found.
  const testing::ScopedEnvironmentVariable path("PATH", at("bin1") + ":" + at("bin2"));
  // Expected results: word is "./name" for a program in the game directory and the bare name for
  // one from PATH. In the "dedicated server first" case, q2ded is searched over all of PATH before
  // quake2, so bin2/q2ded beats the earlier bin1/quake2.
  const struct {
    const char* what;
    Lines files;
    const char* engine;  // nullptr: any engine
    bool dedicated;
    const char* found;  // relative to the game directory; nullptr: nothing
    const char* word;
    const char* by;  // the engine whose program it is; nullptr: Quake2.exe
  } cases[] = {
      {"Quake2.exe wins, executable or not",
       {"Quake2.exe!", "q2ded", "bin1/q2ded"},
       "yquake2",
       true,
       "Quake2.exe",
       "Quake2.exe",
       nullptr},
      {"the game directory before PATH",
       {"bin1/q2ded", "q2ded"},
       "yquake2",
       true,
       "q2ded",
       "./q2ded",
       "yquake2"},
      {"dedicated: the dedicated server first",
       {"bin1/quake2", "bin2/q2ded"},
       "yquake2",
       true,
       "bin2/q2ded",
       "q2ded",
       "yquake2"},
      {"with a window: that program first",
       {"bin1/q2ded", "bin2/quake2"},
       "yquake2",
       false,
       "bin2/quake2",
       "quake2",
       "yquake2"},
      {"the other kind when the asked one is missing",
       {"bin2/q2ded"},
       "yquake2",
       false,
       "bin2/q2ded",
       "q2ded",
       "yquake2"},
      {"PATH in order",
       {"bin2/q2proded", "bin1/q2proded"},
       "q2pro",
       true,
       "bin1/q2proded",
       "q2proded",
       "q2pro"},
      {"a file that may not be executed is skipped",
       {"quake2!", "bin1/quake2!", "bin2/quake2"},
       "yquake2",
       false,
       "bin2/quake2",
       "quake2",
       "yquake2"},
      {"a folder is no program",
       {"quake2/", "bin1/quake2/"},
       "yquake2",
       false,
       nullptr,
       nullptr,
       nullptr},
      {"only the chosen engine's programs",
       {"bin1/quake2", "bin1/q2ded"},
       "q2pro",
       false,
       nullptr,
       nullptr,
       nullptr},
      {"the original engine has none of its own",
       {"q2ded", "bin1/q2pro"},
       "classic",
       true,
       nullptr,
       nullptr,
       nullptr},
      {"any engine: the game directory first",
       {"bin1/quake2", "q2pro"},
       nullptr,
       false,
       "q2pro",
       "./q2pro",
       "q2pro"},
      {"any engine: in the rows' order",
       {"bin1/q2proded", "bin2/quake2"},
       nullptr,
       true,
       "bin2/quake2",
       "quake2",
       "yquake2"},
  };
  // Each case plants its files and clears them at the end, so every case starts from an empty game
  // directory.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plant(c.files);
    const GameProgram game =
        findGameProgram(platform, c.engine ? findEngine(c.engine) : nullptr, c.dedicated);
    EXPECT_EQ(game.found, c.found != nullptr);
    EXPECT_EQ(game.path, c.found ? at(c.found) : "");
    // When nothing is found, the word still falls back to "Quake2.exe".
    EXPECT_EQ(game.word, c.word ? c.word : "Quake2.exe");
    EXPECT_EQ(game.engine, c.by ? findEngine(c.by) : nullptr);
    clear(c.files);
  }
}

TEST_F(GameProgramTest, NothingToStartSaysWhatWasLookedForAndWhere) {
  // Only bin1 is on PATH here.
  const testing::ScopedEnvironmentVariable path("PATH", at("bin1"));
  // A non-executable quake2 on PATH and a folder named q2proded: neither counts, so every case
  // finds nothing.
  plant({"bin1/quake2!", "q2proded/"});
  // The names listed follow each search's order. For yquake2 dedicated, q2ded comes before quake2;
  // for q2pro with a window, q2pro comes first. For classic, which has no programs of its own,
  // PATH is not mentioned.
  const struct {
    const char* engine;
    bool dedicated;
    std::string message;
  } cases[] = {
      {"yquake2", true,
       "Tavrin Fragstart found no game to start: it looked for Quake2.exe, q2ded and quake2 in " +
           dir() + " and on PATH."},
      {"q2pro", false,
       "Tavrin Fragstart found no game to start: it looked for Quake2.exe, q2pro and q2proded "
       "in " +
           dir() + " and on PATH."},
      {nullptr, false,
       "Tavrin Fragstart found no game to start: it looked for Quake2.exe, quake2, q2ded, q2pro "
       "and q2proded in " +
           dir() + " and on PATH."},
      {"classic", true,
       "Tavrin Fragstart found no game to start: it looked for Quake2.exe in " + dir() + "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.engine ? c.engine : "any engine");
    const GameProgram game =
        findGameProgram(platform, c.engine ? findEngine(c.engine) : nullptr, c.dedicated);
    EXPECT_FALSE(game.found);
    EXPECT_EQ(game.path, "");
    EXPECT_EQ(noGameMessage(game, dir()), c.message);
  }
}

// Where nothing else tells the engine, its program does; Quake2.exe still comes first.
TEST_F(GameProgramTest, AnEnginesOwnProgramTellsTheEngine) {
  const testing::ScopedEnvironmentVariable path("PATH", at("bin1"));
  makeDir("tvnFiles");
  plant({"bin1/q2ded"});
  // No engine is saved and no option is given, so the engine is detected from the only program
  // found: q2ded on PATH.
  EngineChoice choice = chooseEngine(platform, "");
  EXPECT_EQ(choice.engine, findEngine("yquake2"));
  EXPECT_EQ(engineSummary(choice), "Yamagi Quake II (detected from q2ded)");
  EXPECT_EQ(choice.program.path, at("bin1/q2ded"));
  // With a single program, both the window and dedicated lookups fall back to it.
  EXPECT_EQ(choice.dedicatedProgram.path, at("bin1/q2ded"));
  plant({"bin1/quake2"});
  choice = chooseEngine(platform, "");
  EXPECT_EQ(engineSummary(choice), "Yamagi Quake II (detected from quake2)");
  EXPECT_EQ(choice.programFor(false).path, at("bin1/quake2"));
  EXPECT_EQ(choice.programFor(true).path, at("bin1/q2ded"));
  // A chosen engine looks for its own programs only.
  ASSERT_TRUE(saveEngine(platform, findEngine("q2pro")));
  choice = chooseEngine(platform, "");
  EXPECT_EQ(engineSummary(choice), "Q2PRO (chosen)");
  EXPECT_FALSE(choice.program.found);
  // Saving nullptr clears the choice, so detection decides again. Quake2.exe then comes first,
  // ahead of the yquake2 programs on PATH.
  ASSERT_TRUE(saveEngine(platform, nullptr));
  plant({"Quake2.exe"});
  choice = chooseEngine(platform, "");
  EXPECT_EQ(engineSummary(choice), "Original Quake II (no other engine detected)");
  EXPECT_EQ(choice.program.path, at("Quake2.exe"));
}

// The stand-in game placed as each engine's program: the launch starts it with the arguments of
// the engine's line, its own name first.
class EngineProgramLaunchTest : public testing::WithoutWindowTest {
 protected:
  void SetUp() override {
    WithoutWindowTest::SetUp();
    // The game written here includes a Quake2.exe. Removing it leaves only engine programs to
    // start.
    writeCtfGame("q2dm1/q2ctf1/", "");
    ASSERT_TRUE(removeFile("Quake2.exe"));
    makeDir("bin");
    // PATH points only at the fixture's bin folder. It is set here, after the fixture's own setup,
    // which is why it is held as an optional.
    path.emplace("PATH", at("bin"));
  }
  static std::string argumentZero(const std::string& log) {
    const std::size_t at = log.rfind("arg0:");
    return at == std::string::npos ? "" : log.substr(at + 5, log.find('\n', at) - at - 5);
  }
  std::optional<testing::ScopedEnvironmentVariable> path;
};

TEST_F(EngineProgramLaunchTest, TheProgramFoundGetsTheEnginesArguments) {
  const struct {
    // An empty folder means the game directory, where the expected word gets "./".
    const char* folder;  // "": the game directory
    const char* name;
    bool dedicated;
    const char* engine;
    const char* word;
  } cases[] = {
      {"", "quake2", false, "yquake2", "./quake2"},
      {"bin", "q2ded", true, "yquake2", "q2ded"},
      {"bin", "q2pro", false, "q2pro", "q2pro"},
      {"", "q2proded", true, "q2pro", "./q2proded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    installStandIn(c.folder, c.name);
    Launcher window(platform, host);
    loadSequence(window);
    window.modListFocusGained();
    // The label click toggles the dedicated server option. The click at the end of the loop turns
    // it back off for the next case.
    if (c.dedicated) window.labelClicked(CheckId::DedicatedServer);
    ASSERT_EQ(window.state.dedicatedServer.value, c.dedicated ? Check::On : Check::Off);
    // Removing the log first means standInLog reads only this launch's output.
    removeFile("standin-game.log");
    launch(window);
    EXPECT_EQ(host.messages, Lines{});
    const std::string line = engineCommandLine(window.state, *findEngine(c.engine));
    // The shown command line is the engine line with its leading "Quake2.exe" replaced by the
    // program's word. For example, "./quake2" followed by the same arguments.
    EXPECT_EQ(launchCommandLine(window), c.word + line.substr(std::string("Quake2.exe").size()));
    const Lines argv = splitCommandLine(line);
    const std::string log = standInLog();
    EXPECT_EQ(testing::lastArguments(log), Lines(argv.begin() + 1, argv.end()));
    EXPECT_EQ(argumentZero(log), c.word);
    EXPECT_EQ(readBytes("ctf/maps.txt"), "q2ctf1\r\n");
    if (c.dedicated) window.labelClicked(CheckId::DedicatedServer);
    // Removes the planted program, joining the folder and name only when the folder is not empty.
    fs::remove(fsPath(at(std::string(c.folder) + (*c.folder ? "/" : "") + c.name)));
  }
}

TEST_F(EngineProgramLaunchTest, NothingToStartIsToldBeforeAnythingIsWritten) {
  // The only program present belongs to q2pro, while yquake2 is chosen below, so nothing may be
  // started.
  installStandIn("bin", "q2pro");  // not the chosen engine's
  startUp();
  launcher.engineOption = "yquake2";
  // Close on launch is turned on, so the empty host.closed below shows the window was not closed
  // on failure.
  launcher.labelClicked(CheckId::CloseOnLaunch);
  // The log is cleared so only what the launch writes is counted.
  platform.log.clear();
  launch(launcher);
  EXPECT_EQ(host.messages,
            Lines{"Tavrin Fragstart found no game to start: it looked for Quake2.exe, quake2 and "
                  "q2ded in " +
                  dir() + " and on PATH."});
  EXPECT_EQ(platform.log, Lines{}) << "neither maps.txt nor the settings were written";
  EXPECT_EQ(host.closed, std::vector<Window>{});
  EXPECT_FALSE(exists("standin-game.log"));
}

TEST_F(EngineProgramLaunchTest, WithoutAWindowOnlyADedicatedServerOnPathWillDo) {
  installStandIn("bin", "q2ded");
  // --print-command prints the found program's word followed by the engine's arguments.
  EXPECT_EQ(run({"--game-dir", dir(), "--print-command"}), 0) << err.str();
  startUp();
  const std::string line = engineCommandLine(state, *findEngine("yquake2"));
  EXPECT_EQ(out.str(), "q2ded" + line.substr(std::string("Quake2.exe").size()) + "\n");
  EXPECT_EQ(run({"--start-server"}), 0) << err.str();
  const Lines argv = splitCommandLine(line);
  const std::string log = standInLog();
  EXPECT_EQ(testing::lastArguments(log), Lines(argv.begin() + 1, argv.end()));
  EXPECT_EQ(argumentZero(log), "q2ded");
  EXPECT_EQ(run({"--save-start-script", at("start.sh")}), 0) << err.str();
  // The saved script ends by exec'ing q2ded with each argument single-quoted.
  EXPECT_NE(readBytes("start.sh").find("\nexec q2ded '+set' 'dedicated' '0' "), std::string::npos)
      << readBytes("start.sh");
  // The script, run by its shell, starts the same program with the same arguments.
  ASSERT_EQ(std::system(("/bin/sh '" + at("start.sh") + "' </dev/null").c_str()), 0);
  const std::string scriptLog = standInLog(2);
  EXPECT_EQ(testing::lastArguments(scriptLog), Lines(argv.begin() + 1, argv.end()));
  EXPECT_EQ(argumentZero(scriptLog), "q2ded");

  // With q2ded gone, nothing can start. The message lists every engine's programs, as when no
  // engine is chosen, is prefixed with the program name, and the exit status is 1.
  fs::remove(fsPath(at("bin/q2ded")));
  for (const char* action : {"--print-command", "--start-server"}) {
    SCOPED_TRACE(action);
    EXPECT_EQ(run({action}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "tavrin-fragstart: Tavrin Fragstart found no game to start: it looked for "
              "Quake2.exe, quake2, q2ded, q2pro and q2proded in " +
                  dir() + " and on PATH.\n");
  }
}
#endif

}  // namespace
}  // namespace tfp
