// START SERVER: the command line byte for byte, maps.txt, and the game started with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "datafolder.h"
#include "launch.h"
#include "settings.h"
#include "support/launcher_fixture.h"
#include "text.h"
#include "utf8.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

const std::string kExample =
    "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set hostname "
    "\"My Server\"  +map q2ctf1 + dmflags 20  + set fraglimit 20  + set timelimit 15 ";

TEST(CommandLineTest, WorkedExampleComesOutExactly) {
  EXPECT_EQ(commandLine(testing::workedExampleState()), kExample);
}

// Whatever a value holds, no control character reaches the game or a script split from the line:
// a line break would start a second command in a .cmd, an escape sequence would reach a terminal.
TEST(CommandLineTest, NoValueBringsAControlCharacterAlong) {
  Q2MState s = testing::workedExampleState();
  s.setText(TextId::ServerName, "Srv\nmd PWNED\r\nx\x1B]0;t\x07");
  s.extraCommandLineOn = Check::On;
  s.extraCommandLine = std::string("+set motd a\0b\u0085c\x7F", 17);
  s.modFolder = "ct\tf";
  s.setText(TextId::FragLimit, "2\x90");
  const std::string line = commandLine(s);
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t at = i;
    EXPECT_FALSE(isControlCharacter(decodeUtf8(line, i))) << "at " << at << " in " << line;
  }
  EXPECT_NE(line.find("hostname \"Srvmd PWNEDx]0;t\""), std::string::npos) << line;
  EXPECT_NE(line.find("+set motd abc "), std::string::npos) << line;
}

TEST(CommandLineTest, EachValueChangesItsOwnPiece) {
  const struct {
    const char* name;
    void (*change)(Q2MState&);
    std::string expected;
  } cases[] = {
      {"capture limit option",
       [](Q2MState& s) {
         s.option1Caption.visible = true;
         s.option1Prefix = "+set capturelimit";
         s.setText(TextId::Option1Value, " 5");
       },
       kExample + "+set capturelimit 5 "},
      {"hidden option contributes nothing",
       [](Q2MState& s) {
         s.option2Prefix = "+set x";
         s.setText(TextId::Option2Value, "9");
       },
       kExample},
      {"dedicated", [](Q2MState& s) { s.setCheck(CheckId::DedicatedServer, Check::On); },
       "Quake2.exe +set dedicated  1" + kExample.substr(sizeof "Quake2.exe +set dedicated  0" - 1)},
      {"empty server name", [](Q2MState& s) { s.setText(TextId::ServerName, "   "); },
       "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set "
       "hostname \"\"  +map q2ctf1 + dmflags 20  + set fraglimit 20  + set timelimit 15 "},
      {"no mod loaded", [](Q2MState& s) { s.modFolder.clear(); },
       "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game  + maxclients 16+set hostname "
       "\"My Server\"  +map q2ctf1 + dmflags 20  + set fraglimit 20  + set timelimit 15 "},
      {"no map selected, weapons stay off",
       [](Q2MState& s) {
         s.select(ListId::MapList, -1);
         s.setCheck(CheckId::WeaponsStay, Check::Off);
       },
       "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set hostname "
       "\"My Server\"  +map  + set fraglimit 20  + set timelimit 15 "},
      {"additional command line, config file and all three options",
       [](Q2MState& s) {
         s.extraCommandLineOn = Check::On;
         s.extraCommandLine = "+set sv_gravity 600";
         s.setCheck(CheckId::ExecConfig, Check::On);
         s.setText(TextId::ConfigFile, "server.cfg");
         for (Caption* c : {&s.option1Caption, &s.option2Caption, &s.option3Caption})
           c->visible = true;
         s.option1Prefix = "+a";
         s.option2Prefix = "+b";
         s.option3Prefix = "+c";
         s.setText(TextId::Option3Value, " 3 ");
       },
       kExample + "+set sv_gravity 600  +exec server.cfg +a 0 +b 0 +c 3 "},
      {"cycle view",
       [](Q2MState& s) {
         showCycleView(s);
         s.cycleList.clear();
         s.cycleList.addItems({"q2dm3", "q2dm1"});
       },
       "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set hostname "
       "\"My Server\"  +map q2dm3 + dmflags 20  + set fraglimit 20  + set timelimit 15 "},
      {"empty cycle",
       [](Q2MState& s) {
         showCycleView(s);
         s.cycleList.clear();
       },
       "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set hostname "
       "\"My Server\"  +map q2dm1  + dmflags 20  + set fraglimit 20  + set timelimit 15 "},
  };
  for (const auto& c : cases) {
    Q2MState s = testing::workedExampleState();
    c.change(s);
    EXPECT_EQ(commandLine(s), c.expected) << c.name;
  }
}

class LaunchTest : public testing::LauncherTest {
 protected:
  // A data folder with the mod ctf (folder ctf) and three maps, started up, the mod selected.
  void prepare(const std::string& settingsView = "S") {
    installStandIn();
    writeDataFolder("q2dm1/q2dm2/q2dm3/", "ctf/", "q2dm1/q2dm2/q2dm3/");
    ModFields ctf;
    ctf.folderName = "ctf";
    writeRecord("ctf", recordLines(ctf, {"0", "0", "8", "0", "0", "0", "0", "0", "0", "", "0"}));
    makeDir("ctf");
    writeCrlfLines("tvnFiles/settings.tvn", {"1", "0", "Test Server", settingsView});
    startUp();
    ASSERT_EQ(state.modFolder, "ctf");
  }
};

TEST_F(LaunchTest, SingleMapReachesTheGameAfterASettingChange) {
  prepare();
  launcher.modListFocusLost();  // the user goes on to the frag limit box
  state.setText(TextId::FragLimit, "2");
  state.setText(TextId::FragLimit, "20");
  EXPECT_EQ(recordFileLines("ctf")[12], "20");
  launch(launcher);
  EXPECT_EQ(readBytes("ctf/maps.txt"), "q2dm2\r\n");
  EXPECT_EQ(standInLog(),
            "launch\narg0:Quake2.exe\n"
            "arg:+set\narg:dedicated\narg:0\narg:+set\narg:deathmatch\narg:1\narg:+\narg:set\n"
            "arg:game\narg:ctf\narg:+\narg:maxclients\narg:8+set\narg:hostname\narg:Test Server\n"
            "arg:+map\narg:q2dm2\narg:+\narg:set\narg:fraglimit\narg:20\narg:+\narg:set\n"
            "arg:timelimit\narg:0\n"
            "maps.txt:ctf\nmap:q2dm2\nend\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.closed.empty());
}

TEST_F(LaunchTest, CycleIsWrittenRotatedByOne) {
  prepare("C");
  launch(launcher);
  EXPECT_EQ(readBytes("ctf/maps.txt"), "q2dm2\r\nq2dm3\r\nq2dm1\r\n");
  const std::string log = standInLog();
  EXPECT_NE(log.find("arg:+map\narg:q2dm1\n"), std::string::npos) << log;
  EXPECT_NE(log.find("maps.txt:ctf\nmap:q2dm2\nmap:q2dm3\nmap:q2dm1\nend\n"), std::string::npos);
}

TEST_F(LaunchTest, EmptyCycleWritesOneEmptyLineAndStartsQ2dm1) {
  prepare("C");
  state.cycleList.clear();
  launch(launcher);
  EXPECT_EQ(readBytes("ctf/maps.txt"), "\r\n");
  const std::string log = standInLog();
  EXPECT_NE(log.find("arg:+map\narg:q2dm1\narg:+\narg:set\narg:fraglimit"), std::string::npos);
  EXPECT_NE(log.find("maps.txt:ctf\nmap:\nend\n"), std::string::npos) << log;
}

// Starting the same map again leaves maps.txt as it is; a file that differs in any byte (a line
// end, a line more) is written anew. Each start reaches the game.
TEST_F(LaunchTest, MapsTxtIsWrittenOnlyWhenItDiffers) {
  prepare();
  const auto replaced = [&] {
    return std::count(platform.log.begin(), platform.log.end(), "replace maps.txt");
  };
  // Each start waits for the game's run before the next: on Windows a file that a program still
  // has open cannot be replaced, and a slow machine may not have read it yet.
  int runs = 0;
  const auto launchAndWait = [&] {
    launch(launcher);
    standInLog(++runs);
  };
  launchAndWait();
  EXPECT_EQ(replaced(), 1);
  launchAndWait();
  EXPECT_EQ(replaced(), 1) << "the same map again";
  for (const char* held : {"q2dm2\n", "q2dm2\r\nq2dm3\r\n", "q2dm2\r", "Q2DM2\r\n", ""}) {
    writeBytes("ctf/maps.txt", held);
    launchAndWait();
    EXPECT_EQ(readBytes("ctf/maps.txt"), "q2dm2\r\n") << held;
  }
  EXPECT_EQ(replaced(), 6);
  EXPECT_EQ(std::count_if(platform.log.begin(), platform.log.end(),
                          [](const std::string& entry) { return entry.rfind("start ", 0) == 0; }),
            7);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LaunchTest, CloseWhenLaunchingWritesSettingsBeforeTheGameStarts) {
  prepare();
  launcher.labelClicked(CheckId::CloseOnLaunch);
  platform.log.clear();
  launch(launcher);
  ASSERT_EQ(platform.log.size(), 3u);
  EXPECT_EQ(platform.log[0], "replace maps.txt");
  EXPECT_EQ(platform.log[1], "replace settings.tvn");
  EXPECT_EQ(platform.log[2].rfind("start Quake2.exe ", 0), 0u);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), testing::crlf({"1", "0", "Test Server", "S"}));
  EXPECT_EQ(host.closed,
            (std::vector<Window>{Window::AddMap, Window::Help, Window::Credits, Window::AddMod,
                                 Window::EditMod, Window::Help, Window::Credits, Window::AddMod,
                                 Window::AddMap, Window::EditMod, Window::Main}));
  EXPECT_NE(standInLog().find("end\n"), std::string::npos);
}

TEST_F(LaunchTest, MissingModFolderStopsASingleMapLaunchOnly) {
  prepare();
  state.modFolder = "nosuchmod";
  launch(launcher);
  EXPECT_EQ(host.messages, Lines{kCopyMessage});
  EXPECT_FALSE(state.mapsTxtWritten);
  showCycleView(state);
  launch(launcher);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_NE(standInLog().find("maps.txt:nosuchmod missing\nend\n"), std::string::npos);
  EXPECT_EQ(platform.log.back().rfind("start ", 0), 0u);
  EXPECT_FALSE(exists("standin-game.log.2"));
}

TEST_F(LaunchTest, NoModLoadedWritesMapsTxtIntoTheGameDirectory) {
  prepare();
  state.modFolder.clear();
  launch(launcher);
  EXPECT_EQ(readBytes("maps.txt"), "q2dm2\r\n");
  EXPECT_TRUE(state.mapsTxtWritten);
  EXPECT_NE(standInLog().find("arg:game\narg:+\narg:maxclients"), std::string::npos);
}

TEST_F(LaunchTest, FolderNamesOutsideTheGameDirectoryAreAFailedWrite) {
  prepare();
  const char* folders[] = {"..",     "../outside", "ctf/../..", "ctf\\..\\..",
                           "C:\\q2", "/ctf",       "\\ctf"};
  for (const char* folder : folders) {
    state.modFolder = folder;
    launch(launcher);
    EXPECT_FALSE(state.mapsTxtWritten) << folder;
  }
  EXPECT_EQ(host.messages, Lines(std::size(folders), kCopyMessage));
  EXPECT_EQ(std::count_if(platform.log.begin(), platform.log.end(),
                          [](const std::string& l) { return l.rfind("start", 0) == 0; }),
            0);
}

// The server name and the folder each reach the game as one argument, whatever they hold.
TEST_F(LaunchTest, ServerNameAndFolderAreOneArgumentEach) {
  prepare();
  makeDir("my mod");
  makeDir("it's mod");
  const struct {
    const char* name;
    const char* serverName;
    const char* folder;
    std::string expected;              // the stand-in's log from "game" to the map
    const char* gameFolder = nullptr;  // the folder the game gets, when not `folder` as it is
  } cases[] = {
      {"a quote cannot add commands", "x\" ;exec evil.cfg \"", "ctf",
       "arg:game\narg:ctf\narg:+\narg:maxclients\narg:8+set\narg:hostname\n"
       "arg:x' ;exec evil.cfg '\narg:+map\narg:q2dm2\n"},
      {"a name ending in a backslash", " C:\\games\\ ", "ctf",
       "arg:game\narg:ctf\narg:+\narg:maxclients\narg:8+set\narg:hostname\n"
       "arg:C:\\games\\\narg:+map\narg:q2dm2\n"},
      {"two backslashes and quotes", "\"a\\\\", "ctf",
       "arg:game\narg:ctf\narg:+\narg:maxclients\narg:8+set\narg:hostname\n"
       "arg:'a\\\\\narg:+map\narg:q2dm2\n"},
      {"a folder with a space", "Srv", "my mod",
       "arg:game\narg:my mod\narg:+\narg:maxclients\narg:8+set\narg:hostname\narg:Srv\n"
       "arg:+map\narg:q2dm2\n"},
      // maps.txt goes to the folder that the command line names
      {"a folder with a quote", "Srv", "it\"s mod",
       "arg:game\narg:it's mod\narg:+\narg:maxclients\narg:8+set\narg:hostname\narg:Srv\n"
       "arg:+map\narg:q2dm2\n",
       "it's mod"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    removeFile("standin-game.log");
    state.setText(TextId::ServerName, c.serverName);
    state.modFolder = c.folder;
    launch(launcher);
    const std::string log = standInLog();
    EXPECT_NE(log.find(c.expected), std::string::npos) << log;
    const std::string gameFolder = c.gameFolder ? c.gameFolder : c.folder;
    EXPECT_NE(log.find("maps.txt:" + gameFolder + "\nmap:q2dm2\nend\n"), std::string::npos) << log;
    EXPECT_EQ(state.serverName.text, c.serverName) << "the window keeps the name as typed";
  }
  // The worked example's folder and name stay exactly as they were.
  state.setText(TextId::ServerName, " My Server ");
  state.modFolder = "ctf";
  EXPECT_NE(commandLine(state).find(" + set game ctf + maxclients 8+set hostname \"My Server\"  "),
            std::string::npos);
}

#ifndef _WIN32
// The game folder deleted while the launcher runs: nothing is read, written or started at the
// root of the file system instead.
TEST_F(LaunchTest, NoCurrentDirectoryReadsWritesAndStartsNothing) {
  prepare();
  makeDir("gone");
  std::filesystem::current_path(fsPath(at("gone")));
  std::filesystem::remove(fsPath(at("gone")));
  ASSERT_EQ(platform.currentDirectory(), "");
  platform.log.clear();
  Launcher other(platform, host);
  loadSequence(other);
  EXPECT_TRUE(other.state.mapList.items().empty());
  other.modListFocusGained();
  other.state.select(ListId::ModList, -1);
  other.modListFocusLost();
  other.state.setText(TextId::FragLimit, "5");  // a save that fails: the missing-record path
  launch(other);                                // single-map view: the copy message
  // No record is built from the root either: there is none, and none can be made.
  EXPECT_EQ(DataFolder::record(platform, "m"), std::nullopt);
  ModFields m;
  m.modName = "m";
  EXPECT_EQ(createRecord(platform, m), CreateResult::WriteFailed);
  showCycleView(other.state);
  launch(other);  // cycle view: maps.txt is skipped, and the game is not started either
  unloadSequence(other);
  EXPECT_EQ(host.messages.back(), kCopyMessage);
  EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), kCopyMessage), 2);
  for (const std::string& entry : platform.log) {
    EXPECT_EQ(entry.rfind("start", 0), std::string::npos) << entry;
    EXPECT_EQ(entry, "replace ") << "only the path that names no file";
  }
  EXPECT_FALSE(std::filesystem::exists("/tvnFiles/settings.tvn"));
  EXPECT_FALSE(std::filesystem::exists("/tvnFiles/m.tvn"));
  EXPECT_FALSE(std::filesystem::exists("/maps.txt"));
}
#endif

TEST_F(LaunchTest, NoGameExecutableIsReported) {
  prepare();
  ASSERT_TRUE(removeFile("Quake2.exe"));
#ifdef _WIN32
  // Only Quake2.exe is ever started here: its start fails, with the copy message.
  const std::string message = kCopyMessage;
#else
  // Nor is any engine's own program in the game directory or on PATH.
  makeDir("bin");
  const testing::ScopedEnvironmentVariable path("PATH", at("bin"));
  const std::string message =
      "Tavrin Fragstart found no game to start: it looked for Quake2.exe, quake2, q2ded, q2pro "
      "and q2proded in " +
      dir() + " and on PATH.";
#endif
  launch(launcher);
  EXPECT_EQ(host.messages, Lines{message});
  EXPECT_FALSE(exists("standin-game.log"));
  makeDir("Quake2.exe");  // a folder of that name is no game either
  launch(launcher);
  EXPECT_EQ(host.messages, Lines(2, message));
}

}  // namespace
}  // namespace tfp
