// The main window's buttons, tabs and cycle panel, and the image buttons' hover rules.
#include <gtest/gtest.h>

#include "launch.h"
#include "listfiles.h"
#include "logic/hover_rules.h"
#include "logic/main_events.h"
#include "settings.h"
#include "start_script.h"
#include "support/faulty_platform.h"
#include "support/launcher_fixture.h"

namespace tfp::logic {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

class MainEventsTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm1/q2dm2/", "ctf/dm/");
    writeRecord("ctf", recordLines(ModFields{}));
    writeRecord("dm", recordLines(ModFields{}));
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});
    startUp();
  }
};

TEST_F(MainEventsTest, RemoveModDeletesItsRecordAndTurnsTheControlsOff) {
  ASSERT_EQ(state.modList.currentText(), "ctf");
  removeModClicked(launcher);
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  EXPECT_EQ(state.modList.items(), Lines{"dm"});
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/\r\n");
  EXPECT_FALSE(state.removeModButton.enabled || state.fragLimit.enabled ||
               state.launchButton.enabled);
  EXPECT_EQ(state.modFolder, "xatrix") << "the removed mod stays shown";
  launcher.state.select(ListId::ModList, 0);
  removeModClicked(launcher);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "\r\n");
}

TEST_F(MainEventsTest, AddAndEditModTurnTheControlsOffAndShowTheirDialogs) {
  addModClicked(launcher);
  EXPECT_FALSE(state.fragLimit.enabled);
  editModClicked(launcher);
  addMapClicked(launcher);
  EXPECT_EQ(host.shown, (std::vector<Window>{Window::AddMod, Window::EditMod, Window::AddMap}));
  launcher.modListFocusLost();
  launcher.modListFocusGained();
  EXPECT_TRUE(state.launchButton.enabled) << "the mod list's focus turns the launch button on";
  EXPECT_FALSE(state.fragLimit.enabled);
}

TEST_F(MainEventsTest, RemoveMapWithoutSelectionTellsOnceAndRewritesTheListUnchanged) {
  singleTabClicked(launcher);  // enables "Remove map" even with no map selected
  state.select(ListId::MapList, -1);
  EXPECT_TRUE(state.removeMapButton.enabled);
  writeBytes("tvnFiles/maps.tvn", "stale\r\n");
  removeMapClicked(launcher);
  EXPECT_EQ(host.messages, Lines{kSelectMapMessage});
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/q2dm2/\r\n");
  EXPECT_FALSE(state.removeMapButton.enabled);
}

// Every list write that fails is told, and the list on screen stays what its file holds: a step
// of the safe replace that fails, or a read-only file. A mod that stays listed keeps its record.
TEST_F(MainEventsTest, EveryListWriteThatFailsIsToldAndKeepsTheList) {
  using Fault = testing::FaultyPlatform::Fault;
  testing::FaultyPlatform faulty;
  testing::RecordingHost otherHost;
  Launcher other(faulty, otherHost);
  loadSequence(other);
  cycleTabClicked(other);
  other.state.select(ListId::OfferedMapList, 0);
  addToCycleClicked(other);
  addToCycleClicked(other);
  singleTabClicked(other);
  const struct {
    const char* name;
    void (*click)(Launcher&);
    ListId list;
    const char* file;
  } cases[] = {
      {"remove map", removeMapClicked, ListId::MapList, "maps.tvn"},
      {"remove from the cycle", removeFromCycleClicked, ListId::CycleList, "mapcycle.tvn"},
      {"add to the cycle", addToCycleClicked, ListId::CycleList, "mapcycle.tvn"},
      {"clear the cycle", clearCycleClicked, ListId::CycleList, "mapcycle.tvn"},
      {"remove mod", removeModClicked, ListId::ModList, "mods.tvn"},
  };
  const Fault readOnly = Fault::None;  // no step fails: the file itself is read-only
  for (const auto& c : cases) {
    for (const Fault fault : {Fault::Write, Fault::Close, Fault::Rename, readOnly}) {
      SCOPED_TRACE(std::string(c.name) + ", fault " + std::to_string(static_cast<int>(fault)));
      const std::string file = std::string("tvnFiles/") + c.file;
      const std::string before = readBytes(file);
      const Lines items = other.state.list(c.list).items();
      ASSERT_FALSE(items.empty());
      other.state.select(c.list, 0);
      other.state.select(ListId::OfferedMapList, 1);
      otherHost.messages.clear();
      faulty.fault = fault;
      if (fault == readOnly) setReadOnly(file, true);
      c.click(other);
      if (fault == readOnly) setReadOnly(file, false);
      faulty.fault = Fault::None;
      EXPECT_EQ(otherHost.messages,
                Lines{"Tavrin Fragstart can't write the file " + at("tvnFiles/") + c.file + "."});
      EXPECT_EQ(other.state.list(c.list).items(), items);
      EXPECT_EQ(readBytes(file), before);
      EXPECT_TRUE(exists("tvnFiles/ctf.tvn")) << "the record goes only with its list entry";
    }
  }
  // Once the file can be written again, the same clicks change list and file alike.
  removeModClicked(other);
  EXPECT_EQ(other.state.modList.items(), Lines{"dm"});
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/\r\n");
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  clearCycleClicked(other);
  EXPECT_TRUE(other.state.cycleList.items().empty());
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "\r\n");
}

// The placeholder that the cycle starts with is removed at start-up only: a cycle whose first
// map is named "List4c" stays whole when the view changes.
TEST_F(MainEventsTest, ACycleWhoseFirstMapIsNamedLikeThePlaceholderStays) {
  writeBytes("tvnFiles/mapcycle.tvn", "List4c/q2dm1/\r\n");
  testing::RecordingHost otherHost;
  Launcher other(platform, otherHost);
  loadSequence(other);
  ASSERT_EQ(other.state.cycleList.items(), (Lines{"List4c", "q2dm1"}));
  for (int round = 0; round < 2; ++round) {
    singleTabClicked(other);
    cycleTabClicked(other);
  }
  EXPECT_EQ(other.state.cycleList.items(), (Lines{"List4c", "q2dm1"}));
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "List4c/q2dm1/\r\n");
}

// Whatever order the toolkit reports the press and the focus in, the selected mod is the loaded
// one: a click on a mod while another window is active loads it.
TEST_F(MainEventsTest, AUserSelectionInTheModListLoadsTheModWithoutTheFocus) {
  writeRecord("dm",
              recordLines(ModFields{}, {"7", "0", "0", "0", "0", "0", "0", "0", "0", "", "0"}));
  launcher.modListFocusLost();  // another window became active
  launcher.modListRowSelected(1);
  EXPECT_EQ(state.modList.currentText(), "dm");
  EXPECT_EQ(state.fragLimit.text, "7");
  EXPECT_EQ(readBytes("tvnFiles/ctf.tvn"), testing::crlf(recordLines(ModFields{})));
  launcher.modListFocusGained();  // the focus arrives after the press
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "9");
  EXPECT_EQ(recordFileLines("dm")[12], "9");
  EXPECT_EQ(recordFileLines("ctf")[12], "0");
}

TEST_F(MainEventsTest, RemoveMapKeepsTheTitleUntilAnotherMapIsSelected) {
  state.select(ListId::MapList, 0);
  ASSERT_EQ(state.mapTitle, "The Edge");
  removeMapClicked(launcher);
  EXPECT_EQ(state.mapList.items(), Lines{"q2dm2"});
  EXPECT_EQ(state.mapList.selectedIndex(), -1);
  EXPECT_EQ(state.mapTitle, "The Edge");
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm2/\r\n");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MainEventsTest, TabsSwitchTheViewAndTheMapButtons) {
  cycleTabClicked(launcher);
  EXPECT_TRUE(state.cyclePanel.visible);
  EXPECT_FALSE(state.mapList.visible);
  EXPECT_FALSE(state.addMapButton.enabled || state.removeMapButton.enabled);
  EXPECT_EQ(state.mapTitle, "");
  EXPECT_EQ(state.offeredMapList.items(), (Lines{"q2dm1", "q2dm2"}));
  // A map added in cycle view is offered only once the cycle view is entered again.
  appendByReparse(platform, at("tvnFiles/maps.tvn"), state.mapList, "q2dm3");
  EXPECT_EQ(state.offeredMapList.count(), 2);
  singleTabClicked(launcher);
  EXPECT_TRUE(state.mapList.visible);
  EXPECT_TRUE(state.addMapButton.enabled && state.removeMapButton.enabled);
  EXPECT_EQ(state.singleMapTab, TabImage::SingleActive);
  cycleTabClicked(launcher);
  EXPECT_EQ(state.offeredMapList.items(), (Lines{"q2dm1", "q2dm2", "q2dm3"}));
}

TEST_F(MainEventsTest, BuildingTheCycle) {
  cycleTabClicked(launcher);
  clearCycleClicked(launcher);
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "\r\n");
  state.select(ListId::OfferedMapList, 1);
  EXPECT_TRUE(state.addToCycleButton.enabled);
  addToCycleClicked(launcher);
  addToCycleClicked(launcher);
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm2/q2dm2/\r\n");
  state.select(ListId::OfferedMapList, -1);
  addToCycleClicked(launcher);  // plus stays on and adds the empty current text
  EXPECT_EQ(state.cycleList.items(), (Lines{"q2dm2", "q2dm2", ""}));
  state.select(ListId::CycleList, 0);
  EXPECT_TRUE(state.removeFromCycleButton.enabled);
  removeFromCycleClicked(launcher);
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm2//\r\n");
  EXPECT_FALSE(state.removeFromCycleButton.enabled);
  removeFromCycleClicked(launcher);  // nothing selected: told once, the file rewritten as it is
  EXPECT_EQ(host.messages, Lines{kSelectMapMessage});
  clearCycleClicked(launcher);
  Launcher restarted(platform, host);
  loadSequence(restarted);
  EXPECT_TRUE(restarted.state.cycleList.items().empty());
}

TEST(HoverRulesTest, WhatEachPointerMoveDoesToTheHoverImage) {
  const struct {
    forms::HoverRole role;
    bool enabled, directlyOnWindow;
    bool visibleAfter[2];  // starting hidden, starting visible
  } cases[] = {
      {forms::HoverRole::NormalImage, true, true, {true, true}},
      {forms::HoverRole::NormalImage, false, true, {false, false}},  // disabled: the window gets it
      {forms::HoverRole::HoverImage, true, true, {false, true}},
      {forms::HoverRole::LeaveElement, true, true, {false, false}},
      {forms::HoverRole::Background, true, true, {false, false}},
      {forms::HoverRole::Other, true, true, {false, true}},
      {forms::HoverRole::Other, false, true, {false, false}},  // a disabled settings box
      {forms::HoverRole::Other, false, false, {false, true}},  // disabled inside a panel
  };
  for (const auto& c : cases) {
    for (bool before : {false, true}) {
      EXPECT_EQ(hoverVisibleAfterMove(before, effectiveRole(c.role, c.enabled, c.directlyOnWindow)),
                c.visibleAfter[before])
          << static_cast<int>(c.role) << c.enabled << c.directlyOnWindow << before;
    }
  }
}

class LaunchMenuTest : public testing::LauncherTest {};

TEST_F(LaunchMenuTest, CopyAndSaveTheCommandLineOfTheLaunch) {
  writeDataFolder("q2dm1/", "ctf/");
  ModFields ctf;
  ctf.folderName = "ctf";
  writeRecord("ctf", testing::recordLines(ctf));
  startUp();
  state.setText(TextId::ServerName, "it's 100% $fun");
  copyCommandLine(launcher);
  EXPECT_EQ(host.copied, std::vector<std::string>{commandLine(state)});

  const std::string suffix = startScriptSuffix(launcher);
#ifdef _WIN32
  EXPECT_EQ(suffix, ".cmd");
  const ScriptShell shell = ScriptShell::Cmd;
#else
  EXPECT_EQ(suffix, ".sh");
  const ScriptShell shell = ScriptShell::Posix;
#endif
  ASSERT_TRUE(saveStartScript(launcher, at("start" + suffix)));
  EXPECT_EQ(readBytes("start" + suffix), startScript(shell, dir(), commandLine(state)));
  EXPECT_TRUE(host.messages.empty());

  const std::string nowhere = at("no-such-folder/start" + suffix);
  EXPECT_FALSE(saveStartScript(launcher, nowhere));
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Tavrin Fragstart can't write the file " + nowhere + "."});
}

}  // namespace
}  // namespace tfp::logic
