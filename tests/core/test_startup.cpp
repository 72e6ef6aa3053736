// Start-up from the data folder and shut-down into settings.tvn.
#include <gtest/gtest.h>

#include "settings.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

class StartupTest : public testing::LauncherTest {};

TEST_F(StartupTest, FirstStartInAnEmptyDirectory) {
  startUp();
  EXPECT_TRUE(exists("tvnFiles"));
  EXPECT_EQ(state.List1.count() + state.List2.count() + state.List3c.count() + state.List4c.count(),
            0);
  EXPECT_EQ(state.Text1.text, "");
  EXPECT_TRUE(state.singleMapView());
  EXPECT_EQ(state.Picture5, TabImage::Picture3a);
  EXPECT_FALSE(state.Command2.enabled);
  EXPECT_FALSE(state.Command3.enabled);
  EXPECT_EQ(state.sfrag.text, "0");
  EXPECT_EQ(state.scfgfile.text, "") << "the record named just .tvn was looked for";
  EXPECT_FALSE(state.sfrag.enabled || state.sweapons.enabled || state.Command7.enabled);
  EXPECT_TRUE(state.Picture2.enabled);
  EXPECT_TRUE(state.focuscontr);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(StartupTest, ListsWithoutSettingsSelectTheFirstMapAndModInSingleView) {
  writeDataFolder("q2dm2/q2dm1/", "rocket/ctf/");
  writeRecord("ctf",
              recordLines(ModFields{}, {"10", "0", "8", "0", "0", "0", "0", "0", "0", "", "0"}));
  startUp();
  EXPECT_EQ(state.List1.currentText(), "q2dm1");
  EXPECT_EQ(state.List2.currentText(), "ctf");
  EXPECT_EQ(state.sfrag.text, "10");
  EXPECT_TRUE(state.sfrag.enabled);
  EXPECT_TRUE(state.singleMapView());
  EXPECT_FALSE(state.Command2.enabled);
  EXPECT_FALSE(state.Command3.enabled);
  EXPECT_EQ(state.m, "");
  EXPECT_EQ(state.List3c.items(), (Lines{"q2dm1", "q2dm2"}));
  EXPECT_EQ(state.Text1.text, "");
}

TEST_F(StartupTest, SettingsRestoreMapModServerNameAndCycleView) {
  writeDataFolder("q2dm3/q2dm1/q2dm2/", "ctf/", "q2dm2/q2dm1/");
  writeRecord("ctf", recordLines(ModFields{}));
  writeCrlfLines("tvnFiles/settings.tvn", {"2", "0", "My Server", "C"});
  startUp();
  EXPECT_EQ(state.List1.currentText(), "q2dm3");
  EXPECT_EQ(state.List2.currentText(), "ctf");
  EXPECT_EQ(state.sFoldername, "xatrix");
  EXPECT_EQ(state.Text1.text, "My Server");
  EXPECT_FALSE(state.singleMapView());
  EXPECT_TRUE(state.cycle.visible);
  EXPECT_EQ(state.Picture4, TabImage::Picture4a);
  EXPECT_EQ(state.List3c.items(), (Lines{"q2dm1", "q2dm2", "q2dm3"}));
  EXPECT_EQ(state.List4c.items(), (Lines{"q2dm2", "q2dm1"}));
  EXPECT_FALSE(state.Command2.enabled || state.Command3.enabled);
  EXPECT_EQ(state.m, "");
}

TEST_F(StartupTest, SingleViewShowsTheSelectedMapsTitle) {
  writeDataFolder("q2dm1/mine/", "");
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "-1", "  Spaced  ", "S"});
  startUp();
  EXPECT_EQ(state.m, "mine");
  EXPECT_TRUE(state.Command2.enabled);
  EXPECT_TRUE(state.Command3.enabled);
  EXPECT_EQ(state.Text1.text, "  Spaced  ");
  EXPECT_TRUE(state.List3c.items().empty());
}

TEST_F(StartupTest, IndexLinesThatSelectAndThatLeaveTheSelection) {
  const std::pair<const char*, const char*> cases[] = {
      {"-1", ""},  {"7", ""},    {"abc", "a"},  {"", "a"},   {"2.5", "c"},
      {"3.5", ""}, {"1.5", "c"}, {"99999", ""}, {" 1", "b"},
  };
  for (const auto& [line, selected] : cases) {
    Q2M fresh(platform, host);
    writeDataFolder("a/b/c/", "");
    writeCrlfLines("tvnFiles/settings.tvn", {line, "", "", "S"});
    loadSequence(fresh);
    EXPECT_EQ(fresh.state.List1.currentText(), selected) << '"' << line << '"';
  }
}

TEST_F(StartupTest, ViewLetterOtherThanSStaysInCycleView) {
  writeDataFolder("", "");
  for (const char* view : {"C", "s", "x"}) {
    Q2M fresh(platform, host);
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", view});
    loadSequence(fresh);
    EXPECT_TRUE(fresh.state.cycle.visible) << view;
  }
  Q2M shortFile(platform, host);
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "0"});
  loadSequence(shortFile);
  EXPECT_TRUE(shortFile.state.singleMapView());
}

TEST_F(StartupTest, CloseWritesTheSettingsThenClosesEveryWindow) {
  writeDataFolder("q2dm1/q2dm2/", "ctf/");
  writeCrlfLines("tvnFiles/settings.tvn", {"1", "-1", "x", "S", "a fifth line"});
  startUp();
  state.setText(TextId::Text1, "  My Server ");
  unloadSequence(q2m);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), testing::crlf({"1", "-1", "My Server", "S"}));
  EXPECT_EQ(host.closed, (std::vector<Window>{Window::Help, Window::copyright, Window::q2mod,
                                              Window::q2map, Window::q2edit, Window::Q2M}));
  ShowCycleView(state);
  unloadSequence(q2m);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), testing::crlf({"1", "-1", "My Server", "C"}));
}

}  // namespace
}  // namespace tfp
