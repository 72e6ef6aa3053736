// The main window as the logic answers it: what each element shows, and what each kind of input
// does, the same for both views.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/element_keys.h"
#include "forms/forms.h"
#include "logic/dialog_logic.h"
#include "logic/launch_menu.h"
#include "logic/main_elements.h"
#include "logic/main_events.h"
#include "support/launcher_fixture.h"

namespace tfp::logic {
namespace {

namespace main = keys::mainWindow;
using testing::recordLines;

class MainElementsTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm1/q2dm2/", "ctf/dm/");
    ModFields ctf;
    ctf.folderName = "ctf";
    ctf.option2Caption = "Rounds";
    ctf.option2On = Check::On;
    writeRecord("ctf", recordLines(ctf));
    writeRecord("dm", recordLines(ModFields{}));
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});
    installStandIn();
    makeDir("ctf");  // where the launch writes maps.txt
    startUp();
  }
  std::vector<Shown> shown() { return mainWindowShown(launcher); }
  Shown shownOf(std::string_view element) {
    const std::vector<Shown> all = shown();
    const auto at = std::find_if(all.begin(), all.end(),
                                 [element](const Shown& s) { return s.element == element; });
    EXPECT_NE(at, all.end()) << element;
    return at == all.end() ? Shown{} : *at;
  }
  int starts() const {
    return static_cast<int>(std::count_if(platform.log.begin(), platform.log.end(),
                                          [](const auto& e) { return e.rfind("start ", 0) == 0; }));
  }
};

TEST_F(MainElementsTest, EveryElementThatShowsTheStateIsListed) {
  for (const forms::Element& e : forms::mainWindowForm().elements) {
    SCOPED_TRACE(std::string(e.name));
    const bool takesInput = e.kind == forms::Kind::TextBox || e.kind == forms::Kind::CheckBox ||
                            e.kind == forms::Kind::List;
    if (!takesInput) continue;
    const Shown s = shownOf(e.name);
    EXPECT_EQ(s.text.has_value(), e.kind == forms::Kind::TextBox);
    EXPECT_EQ(s.check.has_value(), e.kind == forms::Kind::CheckBox);
    EXPECT_EQ(s.list != nullptr, e.kind == forms::Kind::List);
  }
}

TEST_F(MainElementsTest, WhatIsShownFollowsTheState) {
  cycleTabClicked(launcher);
  EXPECT_EQ(shownOf(main::kModFolder).text, "ctf");
  EXPECT_EQ(shownOf(main::kOption2Caption).text, "Rounds");
  EXPECT_EQ(shownOf(main::kOption2Caption).visible, true);
  EXPECT_EQ(shownOf(main::kOption1Caption).visible, false);
  EXPECT_EQ(shownOf(main::kRemoveModButton).enabled, true);
  EXPECT_EQ(shownOf(main::kMapList).visible, false);
  EXPECT_EQ(shownOf(main::kCyclePanel).visible, true);
  EXPECT_EQ(shownOf(main::kCycleTab).image, forms::Image::TabCycleActive);
  EXPECT_EQ(shownOf(main::kFragLimit).text, "0");
  // START SERVER's tool tip, on its image and its hover image alike, and on nothing else.
  for (const Shown& s : mainWindowShown(launcher)) {
    const bool launchImage =
        s.element == main::kLaunchButton || s.element == main::kLaunchButtonHover;
    EXPECT_EQ(s.launchToolTip, launchImage) << s.element;
  }
}

TEST_F(MainElementsTest, InputReachesTheStateByElementName) {
  textEdited(launcher, main::kServerName, "LAN party");
  EXPECT_EQ(state.serverName.text, "LAN party");
  elementClicked(launcher, main::kWeaponsStay);
  EXPECT_EQ(state.weaponsStay.value, Check::On);
  elementClicked(launcher, "Label2");  // "Weapons stay on/off", the label, clicks its box
  EXPECT_EQ(state.weaponsStay.value, Check::Off);
  elementClicked(launcher, main::kCycleTab);
  EXPECT_TRUE(state.cyclePanel.visible);
  elementClicked(launcher, main::kLaunchButton);  // only its hover image takes the click
  EXPECT_EQ(starts(), 0);
  textEdited(launcher, main::kModFolder, "not a text box");  // input it does not take
  EXPECT_EQ(state.modFolder, "ctf");
}

// The already-selected mod clicked again (here after Add mod turned the mod controls off) is no
// change of the selection, so its record is not loaded again; another mod is.
TEST_F(MainElementsTest, OnlyAChangeOfTheSelectionIsARowClick) {
  const int ctf = state.modList.selectedIndex();
  addModClicked(launcher);
  ASSERT_FALSE(state.removeModButton.enabled);
  rowClicked(launcher, main::kModList, ctf);
  EXPECT_FALSE(state.removeModButton.enabled);
  rowClicked(launcher, main::kModList, 1 - ctf);
  EXPECT_TRUE(state.removeModButton.enabled);
  EXPECT_EQ(state.modList.currentText(), "dm");
}

// Remove mod turns itself off with the mod controls: the focus goes on to the next element of the
// tab order that is still on, "Add mod to list".
TEST_F(MainElementsTest, TheFocusLeavesAnElementThatTurnedOff) {
  EXPECT_EQ(focusAfter(shown(), main::kRemoveModButton), main::kRemoveModButton);
  removeModClicked(launcher);
  EXPECT_EQ(focusAfter(shown(), main::kRemoveModButton), main::kAddModButton);
  EXPECT_EQ(focusAfter(shown(), main::kModList), main::kModList);
  cycleTabClicked(launcher);  // the map list goes with the single-map view
  EXPECT_EQ(focusAfter(shown(), main::kMapList), main::kHelpButton)
      << "Remove map and Add map are off in the cycle view";
}

TEST_F(MainElementsTest, EnterOnAButtonClicksItAndCtrlEnterLaunches) {
  EXPECT_TRUE(keyPressed(launcher, main::kAddMapButton, Key::Enter));
  EXPECT_EQ(host.shown, std::vector<Window>{Window::AddMap});
  EXPECT_FALSE(keyPressed(launcher, main::kServerName, Key::Enter)) << "a text box's Enter";
  EXPECT_FALSE(keyPressed(launcher, "", Key::Enter)) << "no focus";
  disableModControls(state);  // the launch button is off
  EXPECT_TRUE(keyPressed(launcher, main::kServerName, Key::ControlEnter));
  EXPECT_EQ(starts(), 0);
  launcher.modListFocusGained();  // and on again
  EXPECT_TRUE(keyPressed(launcher, main::kServerName, Key::ControlEnter));
  EXPECT_EQ(starts(), 1);
}

TEST(InfoPointerTest, WhatEachElementOfTheInfoWindowsIsToTheLink) {
  for (const forms::Form* form : {&forms::helpForm(), &forms::creditsForm()}) {
    const struct {
      std::string_view element;
      InfoPointer over;
    } cases[] = {{keys::infoWindow::kLink, InfoPointer::Link},
                 {keys::infoWindow::kInvitation, InfoPointer::Invitation},
                 {"Label1", InfoPointer::Other},
                 {keys::kImageButton, InfoPointer::Other},
                 {"bar", InfoPointer::Background}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(form->name) + " " + std::string(c.element));
      const forms::Element* element = forms::findElement(*form, c.element);
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(infoPointerOver(element), c.over);
    }
    EXPECT_EQ(infoPointerOver(nullptr), InfoPointer::Background);
  }
}

}  // namespace
}  // namespace tfp::logic
