// The main window's values: initial values, the notifying setters, the mod controls and the views.
#include <gtest/gtest.h>

#include <set>

#include "maptitles.h"
#include "state.h"

namespace tfp {
namespace {

// Logs every notification with the value the state holds when it arrives, so a test sees what a
// setter kept rather than what it was given.
struct Recorder : StateListener {
  std::vector<std::string> events;
  Q2MState* state = nullptr;
  void textChanged(TextId id) override { events.push_back("text " + state->text(id).text); }
  void checkClicked(CheckId id) override {
    events.push_back("check " + std::to_string(checkNumber(state->check(id).value)));
  }
  void listClicked(ListId id) override {
    events.push_back("list " + state->list(id).currentText());
  }
};

// A fresh Q2MState: the six number boxes hold "0" and are disabled, of the buttons checked launch,
// add mod and add map start enabled and the other five disabled, and the single-map tab has no
// image yet.
TEST(StateTest, StartsWithTheInitialValues) {
  const Q2MState s;
  EXPECT_EQ(s.cycleList.items(), std::vector<std::string>{"List4c"});
  EXPECT_TRUE(s.mapList.visible);
  EXPECT_FALSE(s.cyclePanel.visible);
  for (const TextBox* box : {&s.fragLimit, &s.timeLimit, &s.maxClients, &s.option1Value,
                             &s.option2Value, &s.option3Value}) {
    EXPECT_EQ(box->text, "0");
    EXPECT_FALSE(box->enabled);
  }
  EXPECT_FALSE(s.option1Value.visible);
  EXPECT_FALSE(s.option3Caption.visible);
  EXPECT_EQ(s.option2Caption.text, "Option 2");
  EXPECT_EQ(s.configFile.text, "config.cfg");
  EXPECT_EQ(s.serverName.text, "Tavrin Fragstart Server");
  EXPECT_TRUE(s.serverName.enabled);
  EXPECT_FALSE(s.modListHasFocus);
  EXPECT_TRUE(s.launchButton.enabled);
  EXPECT_TRUE(s.addModButton.enabled);
  EXPECT_TRUE(s.addMapButton.enabled);
  for (const Button* b : {&s.removeModButton, &s.editModButton, &s.removeMapButton,
                          &s.addToCycleButton, &s.removeFromCycleButton}) {
    EXPECT_FALSE(b->enabled);
  }
  EXPECT_EQ(s.singleMapTab, TabImage::None);
}

// Frag limit, time limit and max clients keep their first three characters, counted as characters
// rather than bytes: "ab€€" keeps "ab€", five bytes. Other boxes, the server name too, keep every
// character.
TEST(StateTest, LimitBoxesKeepTheirFirstThreeCharacters) {
  Q2MState s;
  const std::pair<const char*, const char*> cases[] = {
      {"1234", "123"},
      {"20", "20"},
      {"", ""},
      {"\u00E9\u00E9\u00E9\u00E9", "\u00E9\u00E9\u00E9"},
      {"ab\u20AC\u20AC", "ab\u20AC"},
  };
  // Every case runs in each limit box on the same state, so each value replaces the one before.
  for (TextId id : {TextId::FragLimit, TextId::TimeLimit, TextId::MaxClients}) {
    for (const auto& [value, kept] : cases) {
      s.setText(id, value);
      EXPECT_EQ(s.text(id).text, kept) << "box " << static_cast<int>(id) << ", \"" << value << '"';
    }
  }
  s.setText(TextId::Option1Value, "12345");
  s.setText(TextId::ServerName, "A long server name");
  EXPECT_EQ(s.option1Value.text, "12345");
  EXPECT_EQ(s.serverName.text, "A long server name");
}

// Setters and select notify the listener as typing or a click would; filling, removing from and
// clearing a list do not. "2000" is logged as "text 200" because the box is cut before the
// listener reads it.
TEST(StateTest, ProgramSetValuesNotifyLikeUserInput) {
  Q2MState s;
  Recorder recorder;
  recorder.state = &s;
  s.listener = &recorder;
  s.modList.addItems({"ctf", "dm"});  // adding is no click
  s.setText(TextId::FragLimit, "2000");
  s.setCheck(CheckId::DedicatedServer, Check::On);
  EXPECT_TRUE(s.select(ListId::ModList, 1));
  EXPECT_FALSE(s.select(ListId::ModList, 2));  // outside the list: nothing
  s.modList.removeItem(1);                     // removing is no click
  s.modList.clear();
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"text 200", "check 1", "list dm"}));
}

// enableModControls and disableModControls switch the enabled flag of the fourteen listed controls
// and nothing else: other buttons, the server name and option 1's visibility stay as they were.
TEST(StateTest, ModControlsSwitchExactlyTheFourteenControls) {
  Q2MState s;
  s.setText(TextId::FragLimit, "5");
  s.setCheck(CheckId::CloseOnLaunch, Check::On);
  // The lambdas read the flags afresh on each call, so snapshots taken before and after can be
  // compared.
  const auto modControls = [&s] {
    return std::vector<bool>{
        s.removeModButton.enabled, s.editModButton.enabled, s.fragLimit.enabled,
        s.timeLimit.enabled,       s.weaponsStay.enabled,   s.dedicatedServer.enabled,
        s.maxClients.enabled,      s.execConfig.enabled,    s.configFile.enabled,
        s.closeOnLaunch.enabled,   s.option1Value.enabled,  s.option2Value.enabled,
        s.option3Value.enabled,    s.launchButton.enabled};
  };
  const auto others = [&s] {
    return std::vector<bool>{s.addModButton.enabled,          s.addMapButton.enabled,
                             s.removeMapButton.enabled,       s.addToCycleButton.enabled,
                             s.removeFromCycleButton.enabled, s.serverName.enabled,
                             s.option1Value.visible};
  };
  const auto othersBefore = others();
  enableModControls(s);
  EXPECT_EQ(modControls(), std::vector<bool>(14, true));
  disableModControls(s);
  EXPECT_EQ(modControls(), std::vector<bool>(14, false));
  EXPECT_EQ(others(), othersBefore);
  // Disabling leaves values alone: the frag limit and close-on-launch check set earlier keep
  // theirs.
  EXPECT_EQ(s.fragLimit.text, "5");
  EXPECT_EQ(s.closeOnLaunch.value, Check::On);
}

// Switching views changes the cycle panel's visibility and the two tab images; the map list keeps
// its items and its selection.
TEST(StateTest, ViewsSwitchVisibilityAndTabImagesOnly) {
  Q2MState s;
  s.mapList.addItems({"q2dm1", "q2dm2"});
  s.mapList.setSelectedIndex(1);
  showCycleView(s);
  EXPECT_FALSE(s.singleMapView());
  EXPECT_TRUE(s.cyclePanel.visible);
  EXPECT_EQ(s.singleMapTab, TabImage::SingleInactive);
  EXPECT_EQ(s.cycleTab, TabImage::CycleActive);
  EXPECT_EQ(s.mapList.count(), 2);
  EXPECT_EQ(s.mapList.currentText(), "q2dm2");
  showSingleMapView(s);
  EXPECT_TRUE(s.singleMapView());
  EXPECT_FALSE(s.cyclePanel.visible);
  EXPECT_EQ(s.singleMapTab, TabImage::SingleActive);
  EXPECT_EQ(s.cycleTab, TabImage::CycleInactive);
}

// Titles are found by exact name, so "Q2DM1" finds no title and is shown as it is; each selected
// map here enables remove map.
TEST(MapTitlesTest, MapTitleShowsTheTitleOfKnownMapsAndTheNameOfOthers) {
  const std::pair<const char*, const char*> cases[] = {
      {"q2dm1", "The Edge"},
      {"Q2DM1", "Q2DM1"},
      {"kqp", "kodiak qpong"},
      {"koth11", "Strogg Training Chamber 27B-6"},
      {"vanpong", "Arena of Four Deaths"},
      {"mymap", "mymap"},
  };
  for (const auto& [map, shown] : cases) {
    Q2MState s;
    s.mapList.addItem(map);
    s.select(ListId::MapList, 0);
    showSelectedMapTitle(s);
    EXPECT_EQ(s.mapTitle, shown);
    EXPECT_TRUE(s.removeMapButton.enabled) << map;
  }
}

// With nothing selected the title is emptied and remove map keeps whichever state it had.
TEST(MapTitlesTest, NoSelectionEmptiesTheTitleAndLeavesRemoveMapAlone) {
  for (bool enabled : {false, true}) {
    Q2MState s;
    s.mapTitle = "The Edge";
    s.removeMapButton.enabled = enabled;
    showSelectedMapTitle(s);
    EXPECT_EQ(s.mapTitle, "");
    EXPECT_EQ(s.removeMapButton.enabled, enabled);
  }
  // An empty map name shows nothing and enables nothing.
  Q2MState s;
  s.mapList.addItem("");
  s.select(ListId::MapList, 0);
  showSelectedMapTitle(s);
  EXPECT_FALSE(s.removeMapButton.enabled);
}

// Names go into a set, so a duplicate would bring the count below 55; each name must also be free
// of upper-case letters.
TEST(MapTitlesTest, TableHoldsFiftyFiveDistinctLowerCaseMaps) {
  std::set<std::string_view> names;
  for (const auto& entry : MapTitles) {
    names.insert(entry.map);
    for (char c : entry.map) EXPECT_FALSE(c >= 'A' && c <= 'Z') << entry.map;
  }
  EXPECT_EQ(names.size(), 55u);
  EXPECT_EQ(MapTitles.front().map, "q2dm1");
  EXPECT_EQ(MapTitles[7].title, "The XEdge");
  EXPECT_EQ(MapTitles.back().map, "vanpong");
}

}  // namespace
}  // namespace tfp
