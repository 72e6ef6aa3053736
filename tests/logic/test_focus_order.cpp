// Where the focus goes when its element can no longer hold it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/element_keys.h"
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

TEST(FocusOrderTest, ShiftTabGoesBackTheSameWay) {
  const std::set<std::string_view> optionFieldsOff = {"opcpt1", "opcpt2", "opcpt3", "opcl1",
                                                      "opcl2",  "opcl3",  "cfgfile"};
  const Case cases[] = {
      {"the box before", "opck3", optionFieldsOff, "opck2"},
      {"skips what is off", "opck2", optionFieldsOff, "opck1"},
      {"goes round past the first", "mname", optionFieldsOff, "cfgck"},
      {"an element outside the tab order", "Picture2", optionFieldsOff, "cfgck"},
      {"a field that is on", "opck2", {}, "opcl1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto canHold = [&](const forms::Element& e) { return c.cannotHold.count(e.name) == 0; };
    EXPECT_EQ(previousInTabOrder(forms::addModForm(), c.from, canHold), c.expected);
  }
}

// Every dialog's Tab goes round all of its fields that are on, in the order they are read: row by
// row, left to right, from the first field at the top.
TEST(FocusOrderTest, EveryDialogsTabRingVisitsItsFieldsInReadingOrder) {
  using Ring = std::vector<std::string_view>;
  const auto asMade = [](const forms::Element& e) { return e.enabled && e.visible; };
  const auto everythingOn = [](const forms::Element& e) { return e.visible; };
  struct RingCase {
    const char* what;
    const forms::Form& form;
    CanHoldFocus canHold;
    Ring expected;
  };
  const RingCase cases[] = {
      {"add map", forms::addMapForm(), asMade, {"Text1"}},
      {"add mod as it opens: the option fields are off",
       forms::addModForm(),
       asMade,
       {"mname", "fname", "opck1", "opck2", "opck3", "cfgck"}},
      {"add mod with every option on",
       forms::addModForm(),
       everythingOn,
       {"mname", "fname", "opck1", "opcpt1", "opcl1", "opck2", "opcpt2", "opcl2", "opck3", "opcpt3",
        "opcl3", "cfgck", "cfgfile"}},
      {"edit mod: the mod's name is locked",
       forms::editModForm(),
       asMade,
       {"fname", "opck1", "opck2", "opck3", "cfgck"}},
      // Enter and Escape are their keys (dialogKeyAction): nothing there takes the focus.
      {"help", forms::helpForm(), asMade, {}},
      {"credits", forms::creditsForm(), asMade, {}},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tabRing(c.form, c.canHold), c.expected);
    // The element that has the focus when the dialog opens is on the ring.
    if (!c.form.focus.empty() && c.form.name != "q2mod") {
      EXPECT_EQ(c.expected.front(), c.form.focus);
    }
  }
  // The add-mod dialog opens on the third option's box, which is on its ring.
  const Ring addMod = tabRing(forms::addModForm(), asMade);
  EXPECT_NE(std::find(addMod.begin(), addMod.end(), forms::addModForm().focus), addMod.end());
}

}  // namespace
}  // namespace tfp::logic
