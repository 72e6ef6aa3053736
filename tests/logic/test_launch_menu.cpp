// START SERVER's menu and tool tip: the engine behind Quake2.exe, chosen in the window and saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "engines.h"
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
  EXPECT_EQ(toolTip().first, "Original Quake II (no other engine detected)");
  EXPECT_EQ(toolTip().second, commandLine(state));

  engineItemChosen(launcher, kAutomaticEngineItem + 2);  // Yamagi Quake II
  EXPECT_EQ(readBytes("tvnFiles/engine.txt"), "yquake2\r\n");
  EXPECT_EQ(shownMenu()[4], "Yamagi Quake II *");
  EXPECT_EQ(toolTip().first, "Yamagi Quake II (chosen)");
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
  EXPECT_EQ(toolTip().first, "Original Quake II (no other engine detected)");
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
  EXPECT_EQ(toolTip().first, "Q2PRO (chosen)");
}

}  // namespace
}  // namespace tfp::logic
