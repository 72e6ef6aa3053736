// The dialogs' logic: adding maps and mods, editing a mod, and the help and credits link.
#include <gtest/gtest.h>

#include "dialogs/dialog_logic.h"
#include "listfiles.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

// Eleven settings lines that follow the twelve descriptor lines of the dm record SetUp writes.
const Lines kSettings = {"20", "15", "16", "5", "0", "0", "1", "0", "1", "server.cfg", "0"};

class DialogLogicTest : public testing::LauncherTest {
 protected:
  // Each list file holds its names on one line, each name ended by "/".
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm2/", "dm/");
    writeRecord("dm", recordLines(ModFields{}, kSettings));
    startUp();
  }
};

TEST_F(DialogLogicTest, AddMapWithEnterAndQuit) {
  state.select(ListId::List1, 0);
  ASSERT_EQ(state.m, "Tokay's Towers");
  ASSERT_TRUE(state.Command3.enabled);
  // The cases run in order on the same state, so each row's expectations include the earlier rows'
  // additions; the first adds q2dm1, the list shows {"q2dm1", "q2dm2"} and the file
  // "q2dm2/q2dm1/". "a/b" adds two names, a and b.
  const struct {
    const char* typed;
    bool byEnter;
    Lines mapsAfter;
    const char* fileAfter;  // the old items in list order, then the new one
  } cases[] = {
      {"q2dm1", true, {"q2dm1", "q2dm2"}, "q2dm2/q2dm1/"},
      {"", false, {"q2dm1", "q2dm2"}, "q2dm2/q2dm1/"},           // QUIT with nothing typed
      {"   ", false, {"", "q2dm1", "q2dm2"}, "q2dm1/q2dm2//"},   // spaces only is not nothing
      {"", true, {"", "", "q2dm1", "q2dm2"}, "/q2dm1/q2dm2//"},  // Enter adds an empty name
      {"a/b", true, {"", "", "a", "b", "q2dm1", "q2dm2"}, "//q2dm1/q2dm2/a/b/"},
  };
  for (const auto& c : cases) {
    // Cleared in every case so the expectation sees only this step's close.
    host.closed.clear();
    if (c.byEnter) {
      q2mapEnter(q2m, c.typed);
    } else {
      q2mapQuit(q2m, c.typed);
    }
    EXPECT_EQ(state.List1.items(), c.mapsAfter) << '"' << c.typed << '"';
    EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), std::string(c.fileAfter) + "\r\n");
    EXPECT_EQ(state.List1.selectedIndex(), -1);
    EXPECT_EQ(host.closed, std::vector<Window>{Window::q2map});
  }
  EXPECT_EQ(state.m, "Tokay's Towers") << "the title and Remove map keep what they showed";
  EXPECT_TRUE(state.Command3.enabled);
}

TEST_F(DialogLogicTest, AddModWritesTheRecordAndListsTheMod) {
  ModFields ctf;
  ctf.mname = "CTF";
  ctf.fname = "ctf";
  ctf.opck1 = 1;
  ctf.opcpt1 = "Capturelimit";
  ctf.opcl1 = " +set capturelimit ";
  q2modQuit(q2m, ctf);
  const Lines record = recordFileLines("CTF");
  EXPECT_EQ((Lines{record[1], record[2], record[3]}),
            (Lines{"Capturelimit", "+set capturelimit", "1"}));
  // The list shows CTF before dm while the file adds CTF/ after dm/.
  EXPECT_EQ(state.List2.items(), (Lines{"CTF", "dm"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/CTF/\r\n");
  EXPECT_EQ(host.closed, std::vector<Window>{Window::q2mod});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DialogLogicTest, AddingAnExistingModReplacesItsRecordAndListsItTwice) {
  ModFields again;
  // "dm " replaces dm.tvn with the new-mod settings and lists dm a second time.
  again.mname = "dm ";
  q2modQuit(q2m, again);
  EXPECT_EQ(recordFileLines("dm"), recordLines(ModFields{}));  // new-mod settings
  EXPECT_EQ(state.List2.items(), (Lines{"dm", "dm"}));
  ModFields blank;
  blank.mname = "  ";  // passes the check: the record named just ".tvn"
  q2modQuit(q2m, blank);
  EXPECT_TRUE(exists("tvnFiles/.tvn"));
  EXPECT_EQ(state.List2.items(), (Lines{"", "dm", "dm"}));
}

TEST_F(DialogLogicTest, AddModRefusesNamesThatNameNoRecord) {
  // Each name gets the one invalid-name message and closes nothing.
  for (const char* name : {"", "../up", "a\\b", "C:x", "nul", "what?"}) {
    ModFields f;
    f.mname = name;
    host.messages.clear();
    host.closed.clear();
    q2modQuit(q2m, f);
    EXPECT_EQ(host.messages, Lines{kInvalidModNameMessage}) << name;
    EXPECT_TRUE(host.closed.empty()) << "the dialog stays open";
  }
  EXPECT_EQ(state.List2.items(), Lines{"dm"});
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/\r\n");
  // The maps, mods and mapcycle lists plus dm.tvn.
  EXPECT_EQ(listDir("tvnFiles").size(), 4u) << "only the three list files and dm.tvn";
}

TEST_F(DialogLogicTest, EditRewritesTheModItWasOpenedForAndLeavesNoModSelected) {
  // ctf's own settings 1, 2, 3 show whose settings the edit writes.
  writeRecord("ctf",
              recordLines(ModFields{}, {"1", "2", "3", "0", "0", "0", "0", "0", "0", "", "0"}));
  appendByReparse(platform, at("tvnFiles/mods.tvn"), state.List2, "ctf");
  q2m.List2GotFocus();
  state.select(ListId::List2, 1);  // dm
  auto fields = q2editLoad(q2m);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->mname, "dm");
  fields->fname = "deathmatch";
  // Another mod is selected while the dialog stays open on dm.
  state.select(ListId::List2, 0);
  ASSERT_EQ(state.sfrag.text, "1");
  q2m.List2LostFocus();
  q2editQuit(q2m, *fields);
  ModFields expected;
  expected.fname = "deathmatch";
  EXPECT_EQ(recordFileLines("dm"),
            recordLines(expected, {"1", "2", "3", "0", "0", "0", "0", "0", "0", "", "0"}));
  EXPECT_EQ(state.List2.selectedIndex(), -1);
  EXPECT_EQ(host.closed, std::vector<Window>{Window::q2edit});
}

TEST_F(DialogLogicTest, EditOfATwentyTwoLineRecordSucceeds) {
  // pop_back leaves 22 lines; the rewrite after the edit has 23.
  Lines shortRecord = recordLines(ModFields{}, kSettings);
  shortRecord.pop_back();
  writeRecord("dm", shortRecord);
  const auto fields = q2editLoad(q2m);
  ASSERT_TRUE(fields);
  q2editQuit(q2m, *fields);
  EXPECT_EQ(recordFileLines("dm").size(), 23u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DialogLogicTest, EditOfAnElevenLineRecordIsNotShown) {
  // Eleven lines are too few: no fields, one message, and the mod list ends empty.
  writeRecord("dm", Lines(11, "0"));
  EXPECT_FALSE(q2editLoad(q2m));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(state.List2.items().empty());
}

TEST_F(DialogLogicTest, LinkOpensThePageThenClosesOnlyWhenItOpened) {
  // After a successful open the window closes; a failed open leaves it open, and an empty path
  // opens nothing, so three calls give two opens and one close.
  infoLinkClicked(host, Window::Help, "/tmp/page.htm");
  EXPECT_EQ(host.opened, Lines{"/tmp/page.htm"});
  EXPECT_EQ(host.closed, std::vector<Window>{Window::Help});
  host.openSucceeds = false;
  infoLinkClicked(host, Window::copyright, "/tmp/page.htm");
  infoLinkClicked(host, Window::copyright, "");  // the page could not be written
  EXPECT_EQ(host.opened.size(), 2u);
  EXPECT_EQ(host.closed.size(), 1u);
}

TEST(InfoLinkTest, LinkColourFollowsThePointer) {
  // Each pair is where the pointer moves and whether the link is red after it; Other keeps the
  // previous colour, Label3 and Background clear it.
  const std::pair<InfoPointer, bool> moves[] = {
      {InfoPointer::Link, true},        {InfoPointer::Other, true},  // QUIT keeps it
      {InfoPointer::Label3, false},     {InfoPointer::Link, true},
      {InfoPointer::Background, false}, {InfoPointer::Other, false},
  };
  bool red = false;
  for (const auto& [over, expected] : moves) {
    red = linkRedAfterMove(red, over);
    EXPECT_EQ(red, expected) << static_cast<int>(over);
  }
}

}  // namespace
}  // namespace tfp
