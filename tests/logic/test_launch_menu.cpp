// START SERVER's menu and tool tip: the engine behind Quake2.exe, chosen in the window and saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "engines.h"
#include "game_folder.h"
#include "launch.h"
#include "logic/launch_menu.h"
#include "logic/main_events.h"
#include "platform/command_line.h"
#include "settings.h"
#include "support/launcher_fixture.h"

namespace tfp::logic {
namespace {

using Lines = std::vector<std::string>;

class EngineMenuTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm1/", "ctf/");
    ModFields ctf;
    ctf.folderName = "ctf";
    writeRecord("ctf", testing::recordLines(ctf));
    makeDir("ctf");
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "My Server", "S"});
    installStandIn();
    startUp();
  }
  // The captions, with the checked one marked "*".
  Lines shownMenu() {
    Lines shown;
    for (const LaunchMenuItem& item : launchMenuItems(launcher)) {
      shown.push_back((item.separatorBefore ? "| " : "") + item.caption +
                      (item.checked ? " *" : ""));
    }
    return shown;
  }
  // What the first line says after the engine: the program started, where that can be other
  // than Quake2.exe.
  std::string starts(const std::string& program = "Quake2.exe") const {
#ifdef _WIN32
    static_cast<void>(program);
    return "";
#else
    return " starts " + (program.front() == '/' ? program : at(program));
#endif
  }
  // The tool tip's first line, and the command line after it; the last line is always the key
  // that reaches the button.
  std::pair<std::string, std::string> toolTip() {
    const std::string tip = launchToolTip(launcher);
    const auto lineEnd = tip.find('\n');
    const auto hintStart = tip.rfind('\n');
    EXPECT_EQ(tip.substr(hintStart + 1), kLaunchKeyHint);
    return {tip.substr(0, lineEnd), tip.substr(lineEnd + 1, hintStart - lineEnd - 1)};
  }
};

TEST_F(EngineMenuTest, TheEngineChosenIsSavedCheckedAndUsedEverywhere) {
  EXPECT_EQ(shownMenu(), (Lines{kCopyCommandLine, kSaveStartScript, "| Automatic *",
                                "Original Quake II", "Yamagi Quake II", "Q2PRO"}));
  EXPECT_EQ(toolTip().first, "Original Quake II (no other engine detected)" + starts());
  EXPECT_EQ(toolTip().second, commandLine(state));

  engineItemChosen(launcher, kAutomaticEngineItem + 2);  // Yamagi Quake II
  EXPECT_EQ(readBytes("tvnFiles/engine.txt"), "yquake2\r\n");
  EXPECT_EQ(shownMenu()[4], "Yamagi Quake II *");
  EXPECT_EQ(toolTip().first, "Yamagi Quake II (chosen)" + starts());
  const std::string line = engineCommandLine(state, *findEngine("yquake2"));
  EXPECT_EQ(toolTip().second, line);
  EXPECT_NE(line.find("+set hostname \"\\\"My Server\\\"\""), std::string::npos) << line;
  // Copy and the launch use the same line.
  copyCommandLine(launcher);
  EXPECT_EQ(host.copied, Lines{line});
  launch(launcher);
  const Lines split = splitCommandLine(line);
  EXPECT_EQ(testing::lastArguments(standInLog()), Lines(split.begin() + 1, split.end()));

  // Back to automatic; the choice holds across a restart of the launcher.
  engineItemChosen(launcher, kAutomaticEngineItem + 3);  // Q2PRO
  Launcher next(platform, host);
  loadSequence(next);
  EXPECT_EQ(engineSummary(launchEngine(next)), "Q2PRO (chosen)");
  engineItemChosen(launcher, kAutomaticEngineItem);
  EXPECT_EQ(readBytes("tvnFiles/engine.txt"), "automatic\r\n");
  EXPECT_EQ(shownMenu()[2], "| Automatic *");
  EXPECT_EQ(toolTip().first, "Original Quake II (no other engine detected)" + starts());
}

TEST_F(EngineMenuTest, ARefusedNameIsInTheToolTipAndAChoiceNotSavedIsTold) {
  state.setText(TextId::ServerName, "LAN;quit");
  engineItemChosen(launcher, kAutomaticEngineItem + 3);  // Q2PRO
  EXPECT_EQ(toolTip().second, launchRefusal(state, *findEngine("q2pro")));
  EXPECT_NE(toolTip().second.find("\";\""), std::string::npos) << toolTip().second;
  // Nor is its start script saved.
  EXPECT_FALSE(saveStartScript(launcher, at("start-server.sh")));
  EXPECT_EQ(host.messages, Lines{launchRefusal(state, *findEngine("q2pro"))});
  EXPECT_FALSE(exists("start-server.sh"));

  // The choice cannot be written: told, and the engine in use stays.
  std::filesystem::remove(at("tvnFiles/engine.txt"));
  makeDir("tvnFiles/engine.txt");
  engineItemChosen(launcher, kAutomaticEngineItem + 2);
  EXPECT_EQ(host.messages.back(),
            "Tavrin Fragstart can't write the file " + at("tvnFiles/engine.txt") + ".");
  EXPECT_EQ(toolTip().first, "Q2PRO (chosen)" + starts());
}

TEST_F(EngineMenuTest, GameFolderComesLastWhereItIsOfferedAndIsNoEngine) {
  const Lines withoutIt = shownMenu();
  Lines with;
  for (const LaunchMenuItem& item : launchMenuItems(launcher, true)) {
    with.push_back((item.separatorBefore ? "| " : "") + item.caption);
  }
  ASSERT_EQ(with.size(), withoutIt.size() + 1);
  EXPECT_EQ(with.back(), "| Game folder...");
  for (std::size_t item = 0; item < with.size(); ++item) {
    EXPECT_EQ(isGameFolderItem(item), item + 1 == with.size()) << item;
  }
  // Handed to the engine choice by mistake, it chooses nothing.
  engineItemChosen(launcher, with.size() - 1);
  EXPECT_FALSE(exists("tvnFiles/engine.txt"));
}

class GameFolderSwitchTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm1/", "");
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "-1", "Old", "S"});
    ASSERT_TRUE(acquireDataFolder(launcher));
    startUp();
    // The other game folder, with its own data.
    makeDir("other");
    makeDir("other/baseq2");
    makeDir("other/tvnFiles");
    writeCrlfLines("other/tvnFiles/maps.tvn", {"base1/base2/"});
  }
};

TEST_F(GameFolderSwitchTest, TheOldFolderIsSavedAndLetGoThenTheNewOneIsTaken) {
  state.setText(TextId::ServerName, " Changed ");
  Launcher next(platform, host);
  ASSERT_TRUE(switchGameFolder(launcher, next, at("other")));
  EXPECT_EQ(platform.currentDirectory(), at("other"));
  // The old folder: its settings saved and every window closed, as the close box does.
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), "0\r\n-1\r\nChanged\r\nS\r\n");
  EXPECT_EQ(host.closed.back(), Window::Main);
  EXPECT_EQ(launcher.dataFolderLock, nullptr);
  EXPECT_NE(next.dataFolderLock, nullptr);
  // The old folder is free for another launcher; the new one is not.
  Launcher again(platform, host);
  ASSERT_TRUE(platform.setCurrentDirectory(dir()));
  EXPECT_TRUE(acquireDataFolder(again));
  ASSERT_TRUE(platform.setCurrentDirectory(at("other")));
  Launcher second(platform, host);
  EXPECT_FALSE(acquireDataFolder(second));
  // The window loads the new folder's data.
  loadSequence(next);
  EXPECT_EQ(next.state.mapList.items(), (Lines{"base1", "base2"}));
  EXPECT_EQ(host.messages, Lines{kAlreadyRunningMessage});
  ASSERT_TRUE(platform.setCurrentDirectory(dir()));
}

TEST_F(GameFolderSwitchTest, NothingChangesForTheSameFolderOneThatCannotBeEnteredOrOneHeld) {
  makeDir("held");
  makeDir("held/baseq2");
  ASSERT_TRUE(platform.setCurrentDirectory(at("held")));
  Launcher holder(platform, host);
  ASSERT_TRUE(acquireDataFolder(holder));
  ASSERT_TRUE(platform.setCurrentDirectory(dir()));
  const std::string settings = readBytes("tvnFiles/settings.tvn");
  const struct {
    std::string folder;
    Lines told;
  } cases[] = {
      {dir(), {}},
      {dir() + testing::kSeparator, {}},
      {at("missing"), {cannotUseGameDirectoryMessage(at("missing"))}},
      {at("held"), {kAlreadyRunningMessage}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    host.messages.clear();
    Launcher next(platform, host);
    EXPECT_FALSE(switchGameFolder(launcher, next, c.folder));
    EXPECT_EQ(host.messages, c.told);
    EXPECT_EQ(platform.currentDirectory(), dir());
    EXPECT_NE(launcher.dataFolderLock, nullptr);
    EXPECT_EQ(next.dataFolderLock, nullptr);
    EXPECT_TRUE(host.closed.empty());
    EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), settings);
  }
}

#ifndef _WIN32
// Without Quake2.exe the engine's own program is started: the tool tip names it, and the line
// names it as the launch runs it; with nothing to start, it says so instead of a line.
TEST_F(EngineMenuTest, TheToolTipNamesTheEnginesProgram) {
  ASSERT_TRUE(removeFile("Quake2.exe"));
  makeDir("bin");
  const testing::ScopedEnvironmentVariable path("PATH", at("bin"));
  installStandIn("bin", "q2ded");
  launcher.engineInUse.reset();  // as a launch or a choice in the menu would
  EXPECT_EQ(toolTip().first, "Yamagi Quake II (detected from q2ded)" + starts(at("bin/q2ded")));
  const std::string line = engineCommandLine(state, *findEngine("yquake2"));
  EXPECT_EQ(toolTip().second, "q2ded" + line.substr(std::string("Quake2.exe").size()));
  copyCommandLine(launcher);
  EXPECT_EQ(host.copied, Lines{toolTip().second});

  installStandIn("", "quake2");
  engineItemChosen(launcher, kAutomaticEngineItem + 2);  // Yamagi Quake II
  EXPECT_EQ(toolTip().first, "Yamagi Quake II (chosen)" + starts("quake2"));
  EXPECT_EQ(toolTip().second.rfind("./quake2 +set dedicated 0 ", 0), 0u) << toolTip().second;

  engineItemChosen(launcher, kAutomaticEngineItem + 3);  // Q2PRO
  EXPECT_EQ(toolTip().first, "Q2PRO (chosen)");
  EXPECT_EQ(toolTip().second,
            "Tavrin Fragstart found no game to start: it looked for Quake2.exe, q2pro and q2proded "
            "in " +
                dir() + " and on PATH.");
}
#endif

}  // namespace
}  // namespace tfp::logic
