// What screen readers are told of the windows: every element's role and name, and which label
// names which element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/accessibility.h"
#include "forms/element_keys.h"

namespace tfp::forms {
namespace {

struct NamedForm {
  const char* name;
  const Form& (*form)();
};

const NamedForm kWindows[] = {
    {"main window", mainWindowForm}, {"q2map", addMapForm}, {"q2mod", addModForm},
    {"q2edit", editModForm},         {"Help", helpForm},    {"copyright", creditsForm},
};

// The controls, the image buttons, the mode tabs (pictures that start-up gives their image) and
// the link (a label with a pointer of its own).
bool takesInput(const Element& e) {
  return e.kind == Kind::List || e.kind == Kind::TextBox || e.kind == Kind::CheckBox ||
         e.kind == Kind::Button || e.hoverRole == HoverRole::NormalImage ||
         (e.kind == Kind::Picture && e.image == Image::None) || e.cursor != Image::None;
}

// Every element that takes input is an interactive element with a name a screen reader can say;
// nothing that takes input is hidden as a decoration, and nothing that only decorates is named.
TEST(Accessibility, EveryElementThatTakesInputHasARoleAndASpokenName) {
  for (const NamedForm& window : kWindows) {
    const Form& form = window.form();
    for (const Element& e : form.elements) {
      SCOPED_TRACE(std::string(window.name) + " " + std::string(e.name));
      const Accessible a = accessibleOf(form, e);
      const std::string name = accessibleName(form, e);
      EXPECT_EQ(isInteractive(a.role), takesInput(e));
      if (isInteractive(a.role)) {
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(isBareGlyph(name)) << name;
      }
      if (a.role == AccessibleRole::Decoration) {
        EXPECT_TRUE(name.empty());
        EXPECT_LT(e.tabIndex, 0);
        EXPECT_TRUE(e.toolTip.empty());
      }
    }
  }
}

// A label names the element it lies beside: on the same line, or above or below it in the same
// column.
TEST(Accessibility, EachLabelNamesAnElementBesideIt) {
  int relations = 0;
  for (const NamedForm& window : kWindows) {
    const Form& form = window.form();
    for (const Element& e : form.elements) {
      for (std::string_view labelName : accessibleOf(form, e).labels) {
        SCOPED_TRACE(std::string(window.name) + " " + std::string(e.name) + " by " +
                     std::string(labelName));
        const Element* label = findElement(form, labelName);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->kind, Kind::Label);
        EXPECT_EQ(label->parent, e.parent);
        const Rect& l = label->place;
        const Rect& p = e.place;
        const bool sameLine = l.top < p.top + p.height && p.top < l.top + l.height;
        const int gap = std::max(p.top - (l.top + l.height), l.top - (p.top + p.height));
        const bool sameColumn =
            l.left < p.left + p.width && p.left < l.left + l.width && gap <= 900;
        EXPECT_TRUE(sameLine || sameColumn);
        const auto named = elementsNamedBy(form, labelName);
        EXPECT_NE(std::find(named.begin(), named.end(), &e), named.end());
        ++relations;
      }
    }
  }
  // The main window's, the add-map dialog's and each mod dialog's.
  EXPECT_EQ(relations, 13 + 1 + 2 * 19);
}

struct NameCase {
  const char* window;
  const Form& (*form)();
  std::string_view element;
  AccessibleRole role;
  const char* name;
};

// The names read for the elements that show a sign or an image, or sit in a table of fields.
TEST(Accessibility, NamesOfImagesSignsAndFieldsInTables) {
  using R = AccessibleRole;
  namespace m = keys::mainWindow;
  namespace d = keys::modDialog;
  const NameCase cases[] = {
      {"main", mainWindowForm, keys::kImageButton, R::Button, "START SERVER"},
      {"main", mainWindowForm, keys::kImageButtonHover, R::Decoration, ""},
      {"main", mainWindowForm, m::kSingleMapTab, R::Button, "SINGLE"},
      {"main", mainWindowForm, m::kCycleTab, R::Button, "CYCLE"},
      {"main", mainWindowForm, m::kHelpButton, R::Button, "Help"},
      {"main", mainWindowForm, m::kCreditsButton, R::Button, "Credits"},
      {"main", mainWindowForm, m::kAddToCycleButton, R::Button, "Add to cycle list"},
      {"main", mainWindowForm, m::kEditModButton, R::Button, "Edit mod"},
      {"main", mainWindowForm, m::kFragLimit, R::TextBox, "Fraglimit (0 = off)"},
      {"main", mainWindowForm, m::kOption2Value, R::TextBox, "Option 2"},
      {"main", mainWindowForm, m::kDedicatedServer, R::CheckBox, "run dedicated server on/off"},
      {"main", mainWindowForm, m::kCycleList, R::List, "Selected Maps"},
      {"main", mainWindowForm, "emblem", R::Decoration, ""},
      {"main", mainWindowForm, "Text1Strip", R::Decoration, ""},
      {"main", mainWindowForm, "Label4", R::Label, "run dedicated server on/off"},
      {"q2map", addMapForm, keys::addMap::kTypedMap, R::TextBox,
       "Please fill in the name of the .bsp file (f.ex. q2dm1):"},
      {"q2map", addMapForm, keys::kImageButton, R::Button, "QUIT"},
      {"q2edit", editModForm, d::kOption3Caption, R::TextBox, "Option 3 Caption"},
      {"q2mod", addModForm, d::kOption1Prefix, R::TextBox,
       "Option 1 Commandline (e.g. +set capturelimit)"},
      {"q2mod", addModForm, d::kOption2On, R::CheckBox, "Option 2"},
      {"q2mod", addModForm, "namePicture", R::Decoration, ""},
      {"Help", helpForm, keys::infoWindow::kLink, R::Link, "fragstart.example.org"},
      {"copyright", creditsForm, keys::kImageButton, R::Button, "QUIT"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::string(c.element));
    const Form& form = c.form();
    const Element* e = findElement(form, c.element);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(accessibleOf(form, *e).role, c.role);
    EXPECT_EQ(accessibleName(form, *e), c.name);
  }
}

// A label's text as the window shows it now names its element: the options' captions come from
// the mod's record.
TEST(Accessibility, ANameFollowsTheLabelsTextShownNow) {
  const Form& form = mainWindowForm();
  const Element* value = findElement(form, keys::mainWindow::kOption1Value);
  ASSERT_NE(value, nullptr);
  EXPECT_TRUE(accessibleOf(form, *value).labelChanges);
  const auto shown = [](std::string_view name) {
    return name == keys::mainWindow::kOption1Caption ? std::string("  Rounds  ") : std::string();
  };
  EXPECT_EQ(accessibleName(form, *value, shown), "Rounds");
}

TEST(Accessibility, BareGlyphs) {
  const struct {
    const char* name;
    bool glyph;
  } cases[] = {{"?", true},     {"\xC2\xA9", true},  {"\\/", true}, {"", true},
               {"Help", false}, {"Option 1", false}, {"2", false}};
  for (const auto& c : cases) EXPECT_EQ(isBareGlyph(c.name), c.glyph) << c.name;
}

}  // namespace
}  // namespace tfp::forms
