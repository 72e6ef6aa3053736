// Where the focus goes when its element can no longer hold it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "logic/focus_order.h"

namespace tfp::logic {
namespace {

// The main window's elements that cannot hold the focus in each case; the rest can.
struct Case {
  const char* what;
  std::string_view from;
  std::set<std::string_view> cannotHold;
  std::string_view expected;
};

TEST(FocusOrderTest, TheFocusGoesToTheNextElementOfTheTabOrderThatCanHoldIt) {
  const std::set<std::string_view> modControlsOff = {
      "Command8", "Command7", "sfrag", "stime", "smaxcl",   "sop1",  "sop2",
      "sop3",     "sweapons", "sded",  "scfg",  "scfgfile", "sclose"};
  std::set<std::string_view> nothingButRemoveMod;
  for (const forms::Element* e : forms::tabOrder(forms::mainWindowForm())) {
    if (e->name != "Command7") nothingButRemoveMod.insert(e->name);
  }
  std::set<std::string_view> nothing = nothingButRemoveMod;
  nothing.insert("Command7");
  const Case cases[] = {
      {"Remove mod turned the mod controls off", "Command7", modControlsOff, "Command6"},
      {"skips what is off", "Command6", modControlsOff, "List1"},
      {"the map list hidden by the cycle view", "List1", {"List1"}, "Command3"},
      {"goes round past the last", "Text1", {}, "List2"},
      {"an element outside the tab order", "Picture2", {}, "List2"},
      {"only the element itself", "Command7", nothingButRemoveMod, "Command7"},
      {"nothing can", "Command7", nothing, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto canHold = [&](const forms::Element& e) { return c.cannotHold.count(e.name) == 0; };
    EXPECT_EQ(nextInTabOrder(forms::mainWindowForm(), c.from, canHold), c.expected);
  }
}

}  // namespace
}  // namespace tfp::logic
