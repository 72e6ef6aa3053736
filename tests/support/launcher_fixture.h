// A game directory with a Launcher over the system's real platform and a recording host, and
// helpers to write a data folder by hand and to wait for the stand-in game.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "launcher.h"
#include "modrecord.h"
#include "support/files.h"
#include "support/game_dir.h"
#include "support/system_platform.h"

namespace tfp::testing {

// The state of the launch's worked example: single-map view, mod folder ctf, 16 clients,
// " My Server ", map q2ctf1, weapons stay, frag limit 20, time limit 15.
Q2MState workedExampleState();

// The system's platform, logging each file replace and process start in order.
class LoggingPlatform : public SystemPlatform {
 public:
  bool replaceFile(const std::string& path, const std::string& bytes) override {
    log.push_back("replace " + path.substr(path.rfind(pathSeparator()) + 1));
    return SystemPlatform::replaceFile(path, bytes);
  }
  bool startProcess(const std::string& executable, const std::string& commandLine) override {
    log.push_back("start " + commandLine);
    return SystemPlatform::startProcess(executable, commandLine);
  }
  std::vector<std::string> log;
};

class LauncherTest : public GameDirTest {
 protected:
  // The launcher lets go of its data folder first: Windows removes no folder with a file open.
  void TearDown() override {
    launcher.dataFolderLock.reset();
    GameDirTest::TearDown();
  }
  // Writes tvnFiles with the list files and the records given.
  void writeDataFolder(const std::string& maps, const std::string& mods,
                       const std::string& cycle = "");
  void writeRecord(const std::string& mod, const std::vector<std::string>& lines);
  std::vector<std::string> recordFileLines(const std::string& mod) const;
  // The start-up as the program runs it: the load sequence, then the mod list takes the focus.
  void startUp();
  // Copies the stand-in game into the game directory (or a folder inside it) as Quake2.exe (or
  // under another name).
  void installStandIn(const std::string& folder = "", const std::string& name = "Quake2.exe");
  // The stand-in's log once it holds `runs` complete runs (waits at most a few seconds).
  std::string standInLog(int runs = 1) const;

  LoggingPlatform platform;
  RecordingHost host;
  Launcher launcher{platform, host};
  Q2MState& state = launcher.state;
};

// A game directory with the stand-in game and the mod ctf (folder ctf: frag limit 20, time limit
// 15, 16 clients, weapons stay), and the program's options run without a window.
class WithoutWindowTest : public LauncherTest {
 protected:
  void writeCtfGame(const std::string& maps, const std::string& cycle);
  // Runs the options as "tavrin-fragstart"; `out` and `err` get what it printed.
  int run(const std::vector<std::string>& arguments);
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace tfp::testing
