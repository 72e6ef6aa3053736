// The main window's buttons, tabs and cycle panel, and the image buttons' hover rules.
#include <gtest/gtest.h>

#include "logic/hover_rules.h"
#include "launch.h"
#include "listfiles.h"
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
  ASSERT_EQ(state.List2.currentText(), "ctf");
  Command7Click(q2m);
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  EXPECT_EQ(state.List2.items(), Lines{"dm"});
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/\r\n");
  EXPECT_FALSE(state.Command7.enabled || state.sfrag.enabled || state.Picture2.enabled);
  EXPECT_EQ(state.sFoldername, "xatrix") << "the removed mod stays shown";
  q2m.state.select(ListId::List2, 0);
  Command7Click(q2m);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "\r\n");
}

TEST_F(MainEventsTest, AddAndEditModTurnTheControlsOffAndShowTheirDialogs) {
  Command6Click(q2m);
  EXPECT_FALSE(state.sfrag.enabled);
  Command8Click(q2m);
  Command2Click(q2m);
  EXPECT_EQ(host.shown, (std::vector<Window>{Window::q2mod, Window::q2edit, Window::q2map}));
  q2m.List2LostFocus();
  q2m.List2GotFocus();
  EXPECT_TRUE(state.Picture2.enabled) << "the mod list's focus turns the launch button on";
  EXPECT_FALSE(state.sfrag.enabled);
}

TEST_F(MainEventsTest, RemoveMapWithoutSelectionTellsOnceAndRewritesTheListUnchanged) {
  Picture5Click(q2m);  // enables "Remove map" even with no map selected
  state.select(ListId::List1, -1);
  EXPECT_TRUE(state.Command3.enabled);
  writeBytes("tvnFiles/maps.tvn", "stale\r\n");
  Command3Click(q2m);
  EXPECT_EQ(host.messages, Lines{kSelectMapMessage});
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/q2dm2/\r\n");
  EXPECT_FALSE(state.Command3.enabled);
}

// Every list write that fails is told, and the list on screen stays what its file holds: a step
// of the safe replace that fails, or a read-only file. A mod that stays listed keeps its record.
TEST_F(MainEventsTest, EveryListWriteThatFailsIsToldAndKeepsTheList) {
  using Fault = testing::FaultyPlatform::Fault;
  testing::FaultyPlatform faulty;
  testing::RecordingHost otherHost;
  Q2M other(faulty, otherHost);
  loadSequence(other);
  Picture4Click(other);
  other.state.select(ListId::List3c, 0);
  plusClick(other);
  plusClick(other);
  Picture5Click(other);
  const struct {
    const char* name;
    void (*click)(Q2M&);
    ListId list;
    const char* file;
  } cases[] = {
      {"remove map", Command3Click, ListId::List1, "maps.tvn"},
      {"remove from the cycle", minusClick, ListId::List4c, "mapcycle.tvn"},
      {"add to the cycle", plusClick, ListId::List4c, "mapcycle.tvn"},
      {"clear the cycle", clearClick, ListId::List4c, "mapcycle.tvn"},
      {"remove mod", Command7Click, ListId::List2, "mods.tvn"},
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
      other.state.select(ListId::List3c, 1);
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
  Command7Click(other);
  EXPECT_EQ(other.state.List2.items(), Lines{"dm"});
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/\r\n");
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  clearClick(other);
  EXPECT_TRUE(other.state.List4c.items().empty());
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "\r\n");
}

// The placeholder that the cycle starts with is removed at start-up only: a cycle whose first
// map is named "List4c" stays whole when the view changes.
TEST_F(MainEventsTest, ACycleWhoseFirstMapIsNamedLikeThePlaceholderStays) {
  writeBytes("tvnFiles/mapcycle.tvn", "List4c/q2dm1/\r\n");
  testing::RecordingHost otherHost;
  Q2M other(platform, otherHost);
  loadSequence(other);
  ASSERT_EQ(other.state.List4c.items(), (Lines{"List4c", "q2dm1"}));
  for (int round = 0; round < 2; ++round) {
    Picture5Click(other);
    Picture4Click(other);
  }
  EXPECT_EQ(other.state.List4c.items(), (Lines{"List4c", "q2dm1"}));
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "List4c/q2dm1/\r\n");
}

// Whatever order the toolkit reports the press and the focus in, the selected mod is the loaded
// one: a click on a mod while another window is active loads it.
TEST_F(MainEventsTest, AUserSelectionInTheModListLoadsTheModWithoutTheFocus) {
  writeRecord("dm",
              recordLines(ModFields{}, {"7", "0", "0", "0", "0", "0", "0", "0", "0", "", "0"}));
  q2m.List2LostFocus();  // another window became active
  q2m.List2SelectedByUser(1);
  EXPECT_EQ(state.List2.currentText(), "dm");
  EXPECT_EQ(state.sfrag.text, "7");
  EXPECT_EQ(readBytes("tvnFiles/ctf.tvn"), testing::crlf(recordLines(ModFields{})));
  q2m.List2GotFocus();  // the focus arrives after the press
  q2m.List2LostFocus();
  state.setText(TextId::sfrag, "9");
  EXPECT_EQ(recordFileLines("dm")[12], "9");
  EXPECT_EQ(recordFileLines("ctf")[12], "0");
}

TEST_F(MainEventsTest, RemoveMapKeepsTheTitleUntilAnotherMapIsSelected) {
  state.select(ListId::List1, 0);
  ASSERT_EQ(state.m, "The Edge");
  Command3Click(q2m);
  EXPECT_EQ(state.List1.items(), Lines{"q2dm2"});
  EXPECT_EQ(state.List1.selectedIndex(), -1);
  EXPECT_EQ(state.m, "The Edge");
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm2/\r\n");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MainEventsTest, TabsSwitchTheViewAndTheMapButtons) {
  Picture4Click(q2m);
  EXPECT_TRUE(state.cycle.visible);
  EXPECT_FALSE(state.List1.visible);
  EXPECT_FALSE(state.Command2.enabled || state.Command3.enabled);
  EXPECT_EQ(state.m, "");
  EXPECT_EQ(state.List3c.items(), (Lines{"q2dm1", "q2dm2"}));
  // A map added in cycle view is offered only once the cycle view is entered again.
  appendByReparse(platform, at("tvnFiles/maps.tvn"), state.List1, "q2dm3");
  EXPECT_EQ(state.List3c.count(), 2);
  Picture5Click(q2m);
  EXPECT_TRUE(state.List1.visible);
  EXPECT_TRUE(state.Command2.enabled && state.Command3.enabled);
  EXPECT_EQ(state.Picture5, TabImage::Picture3a);
  Picture4Click(q2m);
  EXPECT_EQ(state.List3c.items(), (Lines{"q2dm1", "q2dm2", "q2dm3"}));
}

TEST_F(MainEventsTest, BuildingTheCycle) {
  Picture4Click(q2m);
  clearClick(q2m);
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "\r\n");
  state.select(ListId::List3c, 1);
  EXPECT_TRUE(state.plus.enabled);
  plusClick(q2m);
  plusClick(q2m);
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm2/q2dm2/\r\n");
  state.select(ListId::List3c, -1);
  plusClick(q2m);  // plus stays on and adds the empty current text
  EXPECT_EQ(state.List4c.items(), (Lines{"q2dm2", "q2dm2", ""}));
  state.select(ListId::List4c, 0);
  EXPECT_TRUE(state.minus.enabled);
  minusClick(q2m);
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm2//\r\n");
  EXPECT_FALSE(state.minus.enabled);
  minusClick(q2m);  // nothing selected: told once, the file rewritten as it is
  EXPECT_EQ(host.messages, Lines{kSelectMapMessage});
  clearClick(q2m);
  Q2M restarted(platform, host);
  loadSequence(restarted);
  EXPECT_TRUE(restarted.state.List4c.items().empty());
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
  ctf.fname = "ctf";
  writeRecord("ctf", testing::recordLines(ctf));
  startUp();
  state.setText(TextId::Text1, "it's 100% $fun");
  copyCommandLine(q2m);
  EXPECT_EQ(host.copied, std::vector<std::string>{commandLine(state)});

  const std::string suffix = startScriptSuffix(q2m);
#ifdef _WIN32
  EXPECT_EQ(suffix, ".cmd");
  const ScriptShell shell = ScriptShell::Cmd;
#else
  EXPECT_EQ(suffix, ".sh");
  const ScriptShell shell = ScriptShell::Posix;
#endif
  ASSERT_TRUE(saveStartScript(q2m, at("start" + suffix)));
  EXPECT_EQ(readBytes("start" + suffix), startScript(shell, dir(), commandLine(state)));
  EXPECT_TRUE(host.messages.empty());

  const std::string nowhere = at("no-such-folder/start" + suffix);
  EXPECT_FALSE(saveStartScript(q2m, nowhere));
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Tavrin Fragstart can't write the file " + nowhere + "."});
}

}  // namespace
}  // namespace tfp::logic
