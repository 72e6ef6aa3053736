// Start-up from the data folder and shut-down into settings.tvn.
#include <gtest/gtest.h>

#include "settings.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

class StartupTest : public testing::LauncherTest {};

// An empty directory gets a tvnFiles folder and nothing else: every list stays empty, the
// single-map view opens with its tab active, and the server name is emptied rather than left at
// the state's initial name.
TEST_F(StartupTest, FirstStartInAnEmptyDirectory) {
  startUp();
  EXPECT_TRUE(exists("tvnFiles"));
  EXPECT_EQ(state.mapList.count() + state.modList.count() + state.offeredMapList.count() +
                state.cycleList.count(),
            0);
  EXPECT_EQ(state.serverName.text, "");
  EXPECT_TRUE(state.singleMapView());
  EXPECT_EQ(state.singleMapTab, TabImage::SingleActive);
  EXPECT_FALSE(state.addMapButton.enabled);
  EXPECT_FALSE(state.removeMapButton.enabled);
  EXPECT_EQ(state.fragLimit.text, "0");
  EXPECT_EQ(state.configFile.text, "") << "the record named just .tvn was looked for";
  EXPECT_FALSE(state.fragLimit.enabled || state.weaponsStay.enabled ||
               state.removeModButton.enabled);
  EXPECT_TRUE(state.launchButton.enabled);
  EXPECT_TRUE(state.modListHasFocus);
  EXPECT_TRUE(host.messages.empty());
}

// With no settings.tvn the first map and mod of each list are selected; the map data
// "q2dm2/q2dm1/" comes out with q2dm1 first, and the ctf record's first field, 10, becomes the
// enabled frag limit.
TEST_F(StartupTest, ListsWithoutSettingsSelectTheFirstMapAndModInSingleView) {
  writeDataFolder("q2dm2/q2dm1/", "rocket/ctf/");
  writeRecord("ctf",
              recordLines(ModFields{}, {"10", "0", "8", "0", "0", "0", "0", "0", "0", "", "0"}));
  startUp();
  EXPECT_EQ(state.mapList.currentText(), "q2dm1");
  EXPECT_EQ(state.modList.currentText(), "ctf");
  EXPECT_EQ(state.fragLimit.text, "10");
  EXPECT_TRUE(state.fragLimit.enabled);
  EXPECT_TRUE(state.singleMapView());
  EXPECT_FALSE(state.addMapButton.enabled);
  EXPECT_FALSE(state.removeMapButton.enabled);
  EXPECT_EQ(state.mapTitle, "");
  EXPECT_EQ(state.offeredMapList.items(), (Lines{"q2dm1", "q2dm2"}));
  EXPECT_EQ(state.serverName.text, "");
}

// settings.tvn holds four lines: map index, mod index, server name and view letter. Index 2 of the
// ordered maps q2dm1, q2dm2, q2dm3 is q2dm3, and "C" opens the cycle view.
TEST_F(StartupTest, SettingsRestoreMapModServerNameAndCycleView) {
  writeDataFolder("q2dm3/q2dm1/q2dm2/", "ctf/", "q2dm2/q2dm1/");
  writeRecord("ctf", recordLines(ModFields{}));
  writeCrlfLines("tvnFiles/settings.tvn", {"2", "0", "My Server", "C"});
  startUp();
  EXPECT_EQ(state.mapList.currentText(), "q2dm3");
  EXPECT_EQ(state.modList.currentText(), "ctf");
  // The mod's folder is read from the ctf record, so it need not match the mod's name.
  EXPECT_EQ(state.modFolder, "xatrix");
  EXPECT_EQ(state.serverName.text, "My Server");
  EXPECT_FALSE(state.singleMapView());
  EXPECT_TRUE(state.cyclePanel.visible);
  EXPECT_EQ(state.cycleTab, TabImage::CycleActive);
  EXPECT_EQ(state.offeredMapList.items(), (Lines{"q2dm1", "q2dm2", "q2dm3"}));
  // The cycle list keeps the order of its data line, unlike the offered maps.
  EXPECT_EQ(state.cycleList.items(), (Lines{"q2dm2", "q2dm1"}));
  EXPECT_FALSE(state.addMapButton.enabled || state.removeMapButton.enabled);
  EXPECT_EQ(state.mapTitle, "");
}

// Index 0 picks "mine", the first of the ordered maps; a name outside the title table is shown as
// itself, and the server name keeps its blanks on loading.
TEST_F(StartupTest, SingleViewShowsTheSelectedMapsTitle) {
  writeDataFolder("q2dm1/mine/", "");
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "-1", "  Spaced  ", "S"});
  startUp();
  EXPECT_EQ(state.mapTitle, "mine");
  EXPECT_TRUE(state.addMapButton.enabled);
  EXPECT_TRUE(state.removeMapButton.enabled);
  EXPECT_EQ(state.serverName.text, "  Spaced  ");
  EXPECT_TRUE(state.offeredMapList.items().empty());
}

TEST_F(StartupTest, IndexLinesThatSelectAndThatLeaveTheSelection) {
  const std::pair<const char*, const char*> cases[] = {
      {"-1", ""},  {"7", ""},    {"abc", "a"},  {"", "a"},   {"2.5", "c"},
      {"3.5", ""}, {"1.5", "c"}, {"99999", ""}, {" 1", "b"},
  };
  for (const auto& [line, selected] : cases) {
    Launcher fresh(platform, host);
    writeDataFolder("a/b/c/", "");
    writeCrlfLines("tvnFiles/settings.tvn", {line, "", "", "S"});
    loadSequence(fresh);
    EXPECT_EQ(fresh.state.mapList.currentText(), selected) << '"' << line << '"';
  }
}

// Only an upper-case S means single view; a lower-case s or any other letter stays in the cycle
// view, while a file that ends before the view line opens in single view.
TEST_F(StartupTest, ViewLetterOtherThanSStaysInCycleView) {
  writeDataFolder("", "");
  for (const char* view : {"C", "s", "x"}) {
    Launcher fresh(platform, host);
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", view});
    loadSequence(fresh);
    EXPECT_TRUE(fresh.state.cyclePanel.visible) << view;
  }
  Launcher shortFile(platform, host);
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "0"});
  loadSequence(shortFile);
  EXPECT_TRUE(shortFile.state.singleMapView());
}

// Closing writes back exactly four lines, dropping the fifth, with the server name trimmed and the
// letter of the current view, then has the host close the windows in the listed order, the main
// window last.
TEST_F(StartupTest, CloseWritesTheSettingsThenClosesEveryWindow) {
  writeDataFolder("q2dm1/q2dm2/", "ctf/");
  writeCrlfLines("tvnFiles/settings.tvn", {"1", "-1", "x", "S", "a fifth line"});
  startUp();
  state.setText(TextId::ServerName, "  My Server ");
  unloadSequence(launcher);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), testing::crlf({"1", "-1", "My Server", "S"}));
  EXPECT_EQ(host.closed, (std::vector<Window>{Window::Help, Window::Credits, Window::AddMod,
                                              Window::AddMap, Window::EditMod, Window::Main}));
  showCycleView(state);
  unloadSequence(launcher);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), testing::crlf({"1", "-1", "My Server", "C"}));
}

}  // namespace
}  // namespace tfp
