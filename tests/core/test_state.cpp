// The main window's values: initial values, the notifying setters, the mod controls and the views.
#include <gtest/gtest.h>

#include <set>

#include "maptitles.h"
#include "state.h"

namespace tfp {
namespace {

struct Recorder : StateListener {
  std::vector<std::string> events;
  Q2MState* state = nullptr;
  void textChanged(TextId id) override { events.push_back("text " + state->text(id).text); }
  void checkClicked(CheckId id) override {
    events.push_back("check " + std::to_string(state->check(id).value));
  }
  void listClicked(ListId id) override {
    events.push_back("list " + state->list(id).currentText());
  }
};

TEST(StateTest, StartsWithTheInitialValues) {
  const Q2MState s;
  EXPECT_EQ(s.List4c.items(), std::vector<std::string>{"List4c"});
  EXPECT_TRUE(s.List1.visible);
  EXPECT_FALSE(s.cycle.visible);
  for (const TextBox* box : {&s.sfrag, &s.stime, &s.smaxcl, &s.sop1, &s.sop2, &s.sop3}) {
    EXPECT_EQ(box->text, "0");
    EXPECT_FALSE(box->enabled);
  }
  EXPECT_FALSE(s.sop1.visible);
  EXPECT_FALSE(s.mop3.visible);
  EXPECT_EQ(s.mop2.text, "Option 2");
  EXPECT_EQ(s.scfgfile.text, "config.cfg");
  EXPECT_EQ(s.Text1.text, "Tavrin Fragstart Server");
  EXPECT_TRUE(s.Text1.enabled);
  EXPECT_FALSE(s.focuscontr);
  EXPECT_EQ(s.qm, "\"");
  EXPECT_TRUE(s.Picture2.enabled);
  EXPECT_TRUE(s.Command6.enabled);
  EXPECT_TRUE(s.Command2.enabled);
  for (const Button* b : {&s.Command7, &s.Command8, &s.Command3, &s.plus, &s.minus}) {
    EXPECT_FALSE(b->enabled);
  }
  EXPECT_EQ(s.Picture5, TabImage::None);
}

TEST(StateTest, LimitBoxesKeepTheirFirstThreeCharacters) {
  Q2MState s;
  const std::pair<const char*, const char*> cases[] = {
      {"1234", "123"},
      {"20", "20"},
      {"", ""},
      {"\u00E9\u00E9\u00E9\u00E9", "\u00E9\u00E9\u00E9"},
      {"ab\u20AC\u20AC", "ab\u20AC"},
  };
  for (TextId id : {TextId::sfrag, TextId::stime, TextId::smaxcl}) {
    for (const auto& [value, kept] : cases) {
      s.setText(id, value);
      EXPECT_EQ(s.text(id).text, kept) << "box " << static_cast<int>(id) << ", \"" << value << '"';
    }
  }
  s.setText(TextId::sop1, "12345");
  s.setText(TextId::Text1, "A long server name");
  EXPECT_EQ(s.sop1.text, "12345");
  EXPECT_EQ(s.Text1.text, "A long server name");
}

TEST(StateTest, ProgramSetValuesNotifyLikeUserInput) {
  Q2MState s;
  Recorder recorder;
  recorder.state = &s;
  s.listener = &recorder;
  s.List2.addItems({"ctf", "dm"});  // adding is no click
  s.setText(TextId::sfrag, "2000");
  s.setCheck(CheckId::sded, 1);
  EXPECT_TRUE(s.select(ListId::List2, 1));
  EXPECT_FALSE(s.select(ListId::List2, 2));  // outside the list: nothing
  s.List2.removeItem(1);                     // removing is no click
  s.List2.clear();
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"text 200", "check 1", "list dm"}));
}

TEST(StateTest, Prod4AndProd5SwitchExactlyTheFourteenModControls) {
  Q2MState s;
  s.setText(TextId::sfrag, "5");
  s.setCheck(CheckId::sclose, 1);
  const auto modControls = [&s] {
    return std::vector<bool>{s.Command7.enabled, s.Command8.enabled, s.sfrag.enabled,
                             s.stime.enabled,    s.sweapons.enabled, s.sded.enabled,
                             s.smaxcl.enabled,   s.scfg.enabled,     s.scfgfile.enabled,
                             s.sclose.enabled,   s.sop1.enabled,     s.sop2.enabled,
                             s.sop3.enabled,     s.Picture2.enabled};
  };
  const auto others = [&s] {
    return std::vector<bool>{s.Command6.enabled, s.Command2.enabled, s.Command3.enabled,
                             s.plus.enabled,     s.minus.enabled,    s.Text1.enabled,
                             s.sop1.visible};
  };
  const auto othersBefore = others();
  prod5(s);
  EXPECT_EQ(modControls(), std::vector<bool>(14, true));
  prod4(s);
  EXPECT_EQ(modControls(), std::vector<bool>(14, false));
  EXPECT_EQ(others(), othersBefore);
  EXPECT_EQ(s.sfrag.text, "5");
  EXPECT_EQ(s.sclose.value, 1);
}

TEST(StateTest, ViewsSwitchVisibilityAndTabImagesOnly) {
  Q2MState s;
  s.List1.addItems({"q2dm1", "q2dm2"});
  s.List1.setSelectedIndex(1);
  ShowCycleView(s);
  EXPECT_FALSE(s.singleMapView());
  EXPECT_TRUE(s.cycle.visible);
  EXPECT_EQ(s.Picture5, TabImage::Picture7);
  EXPECT_EQ(s.Picture4, TabImage::Picture4a);
  EXPECT_EQ(s.List1.count(), 2);
  EXPECT_EQ(s.List1.currentText(), "q2dm2");
  ShowSingleMapView(s);
  EXPECT_TRUE(s.singleMapView());
  EXPECT_FALSE(s.cycle.visible);
  EXPECT_EQ(s.Picture5, TabImage::Picture3a);
  EXPECT_EQ(s.Picture4, TabImage::Picture6);
}

TEST(MapTitlesTest, MapproShowsTheTitleOfKnownMapsAndTheNameOfOthers) {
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
    s.List1.addItem(map);
    s.select(ListId::List1, 0);
    mappro(s);
    EXPECT_EQ(s.m, shown);
    EXPECT_TRUE(s.Command3.enabled) << map;
  }
}

TEST(MapTitlesTest, NoSelectionEmptiesTheTitleAndLeavesRemoveMapAlone) {
  for (bool enabled : {false, true}) {
    Q2MState s;
    s.m = "The Edge";
    s.Command3.enabled = enabled;
    mappro(s);
    EXPECT_EQ(s.m, "");
    EXPECT_EQ(s.Command3.enabled, enabled);
  }
  // An empty map name shows nothing and enables nothing.
  Q2MState s;
  s.List1.addItem("");
  s.select(ListId::List1, 0);
  mappro(s);
  EXPECT_FALSE(s.Command3.enabled);
}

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
