// The main window's elements as the state sees them: every element of the form that takes input
// or shows a value is wired, and the keyboard launch keeps to the launch button's state.
#include <gtest/gtest.h>

#include "forms/element_keys.h"
#include "forms/forms.h"
#include "logic/dialog_logic.h"
#include "logic/main_elements.h"
#include "support/launcher_fixture.h"

namespace tfp::logic {
namespace {

TEST(MainElementsTest, EveryInputElementOfTheFormIsWired) {
  for (const forms::Element& e : forms::mainWindowForm().elements) {
    SCOPED_TRACE(std::string(e.name));
    switch (e.kind) {
      case forms::Kind::TextBox:
        EXPECT_TRUE(textBoxOf(e.name));
        break;
      case forms::Kind::CheckBox:
        EXPECT_TRUE(checkBoxOf(e.name));
        break;
      case forms::Kind::List:
        EXPECT_TRUE(listOf(e.name));
        break;
      case forms::Kind::Button:
        EXPECT_NE(clickHandlerOf(e.name), nullptr);
        break;
      default:
        EXPECT_FALSE(textBoxOf(e.name) || checkBoxOf(e.name) || listOf(e.name));
    }
  }
  EXPECT_NE(clickHandlerOf(keys::kImageButtonHover), nullptr) << "the launch button's hover image";
  EXPECT_EQ(clickHandlerOf(keys::kImageButton), nullptr)
      << "the normal image only shows the hover one";
}

TEST(MainElementsTest, MirrorsFollowTheState) {
  Q2MState s;
  s.modFolder = "ctf";
  s.option2Caption = {"Rounds", true};
  enableModControls(s);
  showCycleView(s);
  EXPECT_EQ(*mirrorOf(s, keys::mainWindow::kModFolder).text, "ctf");
  EXPECT_EQ(*mirrorOf(s, keys::mainWindow::kOption2Caption).text, "Rounds");
  EXPECT_TRUE(*mirrorOf(s, keys::mainWindow::kOption2Caption).visible);
  EXPECT_TRUE(*mirrorOf(s, keys::mainWindow::kRemoveModButton).enabled);
  EXPECT_FALSE(*mirrorOf(s, keys::mainWindow::kMapList).visible);
  EXPECT_TRUE(*mirrorOf(s, keys::mainWindow::kCyclePanel).visible);
  EXPECT_EQ(*mirrorOf(s, keys::mainWindow::kCycleTab).tab, TabImage::CycleActive);
  const Mirror none = mirrorOf(s, "Label12");  // a fixed caption keeps its row
  EXPECT_FALSE(none.enabled || none.visible || none.text || none.tab);
}

class MainElementsLaunchTest : public testing::LauncherTest {};

TEST_F(MainElementsLaunchTest, TheLaunchKeyWorksOnlyWhileTheLaunchButtonIsOn) {
  installStandIn();
  startUp();
  const auto starts = [this] {
    return std::count_if(platform.log.begin(), platform.log.end(),
                         [](const std::string& entry) { return entry.rfind("start ", 0) == 0; });
  };
  disableModControls(state);  // the add-mod dialog turned the mod controls off
  launchKeyPressed(launcher);
  EXPECT_EQ(starts(), 0);
  launcher.modListFocusGained();  // the launch button is on again
  launchKeyPressed(launcher);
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
