// The windows as data: every window's elements against its layout, tab order, drawing order,
// looks and images, and the main window's elements against the state they start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "forms/forms.h"
#include "logic/dialog_logic.h"
#include "modrecord.h"
#include "state.h"

namespace tfp::forms {

// Readable failure messages.
static void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
// gtest finds this overload through the type's namespace, so a failed comparison of colours prints
// the source and the three channels as numbers instead of raw bytes.
static void PrintTo(const Colour& c, std::ostream* os) {
  *os << "Colour{source " << static_cast<int>(c.source) << ", " << int{c.r} << ", " << int{c.g}
      << ", " << int{c.b} << "}";
}
// Only the name is printed, so a failed comparison of two elements says which element differs but
// not which field; the traces around such checks name it too.
static void PrintTo(const Element& e, std::ostream* os) {
  *os << "Element " << e.name;
}

namespace {

using Names = std::set<std::string_view>;

// Pairs a trace label with the getter of a window's form; the getter is called only when a test
// reads `window.form()`.
struct NamedForm {
  const char* name;
  const Form& (*form)();
};

// The six windows that every per-window test walks. The labels are only for traces: apart from the
// main window they match the forms' own names, which the tests compare separately.
const NamedForm kWindows[] = {
    {"main window", mainWindowForm}, {"q2map", addMapForm}, {"q2mod", addModForm},
    {"q2edit", editModForm},         {"Help", helpForm},    {"copyright", creditsForm},
};

// A row of a window's layout table: what the element is, where it lies and what it says.
struct Expected {
  const char* name;
  Kind kind;
  const char* parent;  // "" for the window
  Rect place;
  // Compared exactly with the element's text, so an empty entry requires the element to have no
  // text.
  const char* text;
  const char* toolTip;
};

// Holds the form against its table, row by row, and holds that the table lists every element.
void expectLayout(const Form& form, const std::vector<Expected>& rows) {
  // Gathers each table name so that the second pass can flag any element that the form has and the
  // table leaves out.
  Names listed;
  for (const Expected& row : rows) {
    SCOPED_TRACE(std::string(form.name) + " " + row.name);
    listed.insert(row.name);
    // A missing element adds a non-fatal failure and the loop goes on, so one absent row does not
    // hide mistakes in the rows after it.
    const Element* e = findElement(form, row.name);
    if (!e) {
      ADD_FAILURE() << "missing";
      continue;
    }
    EXPECT_EQ(e->kind, row.kind);
    EXPECT_EQ(e->parent, row.parent);
    // Places are in twips as left, top, width and height, and a mismatch is printed through the
    // `Rect` printer above.
    EXPECT_EQ(e->place, row.place);
    EXPECT_EQ(e->text, row.text);
    EXPECT_EQ(e->toolTip, row.toolTip);
  }
  // Counting in a set gives only 0 or 1, so this checks that each of the form's elements has a row
  // in the table.
  for (const Element& e : form.elements) {
    EXPECT_EQ(listed.count(e.name), 1u) << form.name << " has " << e.name << ", not in the table";
  }
}

// The result is an ordered set, so comparing it with a `Names` literal ignores the order of the
// form's elements, and repeated names collapse into one.
Names namesWhere(const Form& form, const std::function<bool(const Element&)>& test) {
  Names names;
  for (const Element& e : form.elements) {
    if (test(e)) names.insert(e.name);
  }
  return names;
}

// Throws instead of returning null so that callers can read fields straight off the result; gtest
// reports an exception escaping a test as that test's failure.
const Element& element(const Form& form, std::string_view name) {
  const Element* e = findElement(form, name);
  if (!e) throw std::runtime_error(std::string(form.name) + " has no " + std::string(name));
  return *e;
}

// True when `a` is drawn below `b`: both lie on the same parent, `a` with the lower z.
::testing::AssertionResult below(const Form& form, std::string_view a, std::string_view b) {
  const Element& lower = element(form, a);
  const Element& upper = element(form, b);
  // Drawing order is only compared between elements on the same parent, so a pair on different
  // parents counts as a failure rather than being compared by z.
  if (lower.parent != upper.parent) {
    return ::testing::AssertionFailure() << a << " and " << b << " lie on different parents";
  }
  // The comparison is strict: two elements with the same z do not count as one below the other.
  if (lower.z < upper.z) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << a << " (z " << lower.z << ") is not below " << b << " (z " << upper.z << ")";
}

// Client sizes are in twips; at 15 twips a pixel the main window's 8745 x 7125 becomes 583 x 475
// pixels, as the last test of this file shows.
TEST(Forms, WindowsHaveTheirCaptionsSizesAndPlaces) {
  const struct {
    tfp::Window window;
    const Form& form;
    const char* name;
    const char* caption;
    int width, height;
    Colour background;
    Image backgroundImage;
    Placement placement;
    const char* focus;
  } rows[] = {
      {tfp::Window::Main, mainWindowForm(), "Q2M", "Tavrin Fragstart Pro for Quake2 V3.20", 8745,
       7125, kBlack, Image::None, Placement::CentreOfScreen, "List2"},
      {tfp::Window::AddMap, addMapForm(), "q2map", "Add map", 4440, 2490, kDefault,
       Image::DialogBackground, Placement::CentreOfScreen, "Text1"},
      {tfp::Window::AddMod, addModForm(), "q2mod", "Add mod", 6150, 3870, kBlack, Image::None,
       Placement::CentreOfMainWindow, "opck3"},
      {tfp::Window::EditMod, editModForm(), "q2edit", "Edit mod", 6150, 3870, kBlack, Image::None,
       Placement::CentreOfMainWindow, "fname"},
      {tfp::Window::Help, helpForm(), "Help", "Help", 4380, 2490, kDefault, Image::DialogBackground,
       Placement::CentreOfScreen, ""},
      {tfp::Window::Credits, creditsForm(), "copyright", "Credits", 4380, 2490, kDefault,
       Image::DialogBackground, Placement::CentreOfScreen, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Compares addresses, so `formOf` must hand back the very object that the window's own getter
    // returns rather than a copy.
    EXPECT_EQ(&formOf(row.window), &row.form);
    EXPECT_EQ(row.form.name, row.name);
    EXPECT_EQ(row.form.caption, row.caption);
    EXPECT_EQ(row.form.clientWidth, row.width);
    EXPECT_EQ(row.form.clientHeight, row.height);
    EXPECT_EQ(row.form.background, row.background);
    EXPECT_EQ(row.form.backgroundImage, row.backgroundImage);
    EXPECT_EQ(row.form.placement, row.placement);
    // Help and Credits name no focus; the tab-order test below then requires them to have no
    // focusable element at all.
    EXPECT_EQ(row.form.focus, row.focus);
  }
}

TEST(Forms, MainWindowElementsAreAtTheirPlaces) {
  const char* editTip = "Click to edit selected mod";
  const char* removeTip = "Click to remove selected mod";
  const char* addModTip = "Click to add a mod";
  const char* addMapTip = "Click to add a map";
  const char* removeMapTip = "Click to remove selected map";
  // The check box and its label share this tip; the check-box label test below requires the two
  // tips to be equal.
  const char* autoexec = "doesn't work if there's an autoexec.cfg";
  const char* cycleTip = "supported only by a few mods like King Of The Hill";
  // clang-format off
  const std::vector<Expected> rows = {
    {"Picture1", Kind::Picture, "", {720, 0, 8775, 1695}, "", ""},
    {"sFoldername", Kind::Label, "Picture1", {-240, 1320, 2415, 375}, "", ""},
    {"m", Kind::Label, "Picture1", {5160, 1320, 2415, 375}, "", ""},
    {"OLE1", Kind::Holder, "Picture1", {-600, -240, 1215, 495}, "launcher.htm", ""},
    {"Command5", Kind::Button, "", {8185, 0, 255, 255}, "?", ""},
    {"Command4", Kind::Button, "", {8435, 0, 255, 255}, "\u00A9", ""},
    {"List2", Kind::List, "", {480, 1920, 2415, 4320}, "", ""},
    {"Command8", Kind::Button, "", {480, 6480, 1215, 255}, "Edit mod", editTip},
    {"Command7", Kind::Button, "", {480, 6720, 1215, 255}, "Remove mod", removeTip},
    {"Command6", Kind::Button, "", {1680, 6480, 1215, 495}, "Add mod to list", addModTip},
    {"Frag", Kind::Label, "", {3240, 2040, 2295, 375}, "Fraglimit (0 = off)", ""},
    {"sfrag", Kind::TextBox, "", {4920, 2040, 495, 255}, "0", ""},
    {"Label1", Kind::Label, "", {3240, 2400, 2295, 375}, "Timelimit (0 = off)", ""},
    {"stime", Kind::TextBox, "", {4920, 2400, 495, 255}, "0", ""},
    {"Label3", Kind::Label, "", {3240, 2760, 2415, 255}, "Max. Clients", ""},
    {"smaxcl", Kind::TextBox, "", {4920, 2760, 495, 255}, "0", ""},
    {"mop1", Kind::Label, "", {3240, 3120, 1575, 255}, "Option 1", ""},
    {"sop1", Kind::TextBox, "", {4920, 3120, 495, 255}, "0", ""},
    {"mop2", Kind::Label, "", {3240, 3480, 1575, 255}, "Option 2", ""},
    {"sop2", Kind::TextBox, "", {4920, 3480, 495, 255}, "0", ""},
    {"mop3", Kind::Label, "", {3240, 3840, 1575, 255}, "Option 3", ""},
    {"sop3", Kind::TextBox, "", {4920, 3840, 495, 255}, "0", ""},
    {"sweapons", Kind::CheckBox, "", {3240, 4320, 200, 200}, "", ""},
    {"Label2", Kind::Label, "", {3510, 4320, 1815, 255}, "Weapons stay on/off", ""},
    {"sded", Kind::CheckBox, "", {3240, 4665, 200, 200}, "", ""},
    {"Label4", Kind::Label, "", {3510, 4665, 1935, 375}, "run dedicated server on/off", ""},
    {"scfg", Kind::CheckBox, "", {3240, 5025, 200, 200}, "", autoexec},
    {"Label5", Kind::Label, "", {3510, 5025, 2055, 255}, "Execute Config-File:", autoexec},
    {"sclose", Kind::CheckBox, "", {3240, 5625, 200, 200}, "", ""},
    {"Label6", Kind::Label, "", {3510, 5625, 1935, 375}, "close when launching Q2", ""},
    {"scfgfile", Kind::TextBox, "", {3510, 5280, 1900, 195}, "config.cfg", ""},
    {"scfgfileStrip", Kind::Strip, "", {3480, 5280, 1950, 255}, "", ""},
    {"Text1", Kind::TextBox, "", {3270, 6000, 2145, 195}, "Tavrin Fragstart Server", ""},
    {"Text1Strip", Kind::Strip, "", {3240, 6000, 2200, 255}, "", ""},
    {"Picture2", Kind::Picture, "", {3000, 6480, 2775, 615}, "", ""},
    {"Picture3", Kind::Picture, "", {3000, 6480, 2775, 615}, "", ""},
    {"List1", Kind::List, "", {5880, 2010, 2415, 4320}, "", ""},
    {"cycle", Kind::Panel, "", {5880, 2040, 2415, 4215}, "", ""},
    {"Label12", Kind::Label, "cycle", {0, 0, 2415, 375}, "Available Maps", ""},
    {"List3c", Kind::List, "cycle", {0, 240, 2415, 1785}, "", ""},
    {"plus", Kind::Button, "cycle", {120, 2160, 615, 375}, "\\/", "Add to cycle list"},
    {"minus", Kind::Button, "cycle", {720, 2160, 615, 375}, "/\\", "Remove from cycle list"},
    {"clear", Kind::Button, "cycle", {1440, 2280, 855, 255}, "Clear", "Clear Cycle List"},
    {"List4c", Kind::List, "cycle", {0, 2640, 2415, 1200}, "", ""},
    {"Label13", Kind::Label, "cycle", {0, 3960, 2415, 495}, "Selected Maps", ""},
    {"Command3", Kind::Button, "", {5880, 6480, 1215, 495}, "Remove map", removeMapTip},
    {"Command2", Kind::Button, "", {7080, 6480, 1215, 495}, "Add map to list", addMapTip},
    {"Picture5", Kind::Picture, "", {8375, 2200, 450, 1275}, "", ""},
    {"Picture4", Kind::Picture, "", {8375, 3400, 450, 1275}, "", cycleTip},
    {"frameLeft", Kind::Picture, "", {225, 1680, 2955, 5040}, "", ""},
    {"frameRight", Kind::Picture, "", {5640, 1680, 2955, 5040}, "", ""},
    {"emblem", Kind::Picture, "", {2640, 2280, 3450, 3300}, "", ""},
    {"ellipse", Kind::Ellipse, "", {0, 6720, 8775, 735}, "", ""},
    {"bar", Kind::Bar, "", {1680, 6720, 5415, 735}, "", ""},
  };
  // clang-format on
  expectLayout(mainWindowForm(), rows);
}

// Only the main window's top-level elements are measured against its client area. Children such as
// the holder inside the banner are placed relative to their parent and are checked separately.
TEST(Forms, FewElementsReachPastTheMainWindow) {
  const Form& form = mainWindowForm();
  // Example: the ellipse starts at 6720 twips and is 735 high, so it ends at 7455, past the client
  // height of 7125.
  const Names outside = namesWhere(form, [&form](const Element& e) {
    return e.parent.empty() && (e.place.left < 0 || e.place.top < 0 ||
                                e.place.left + e.place.width > form.clientWidth ||
                                e.place.top + e.place.height > form.clientHeight);
  });
  // The view tabs, too, reach 80 twips past the right edge.
  EXPECT_EQ(outside, (Names{"Picture1", "ellipse", "bar", "Picture5", "Picture4"}));
  // 7125 − 6720 = 405 twips of each shape lie inside the window; the rest hangs below its edge.
  for (const char* shape : {"ellipse", "bar"}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(form.clientHeight - element(form, shape).place.top, 405) << "the part one sees";
  }
  // Of the carried page's holder only the lower right corner of 615 x 255 lies in the banner.
  const Rect ole = element(form, "OLE1").place;
  EXPECT_EQ(ole.left + ole.width, 615);
  EXPECT_EQ(ole.top + ole.height, 255);
}

TEST(Forms, DialogElementsAreAtTheirPlaces) {
  // The trailing run of spaces after the at-sign is exact: the link test below counts it.
  const char* helpLine =
      "Download the latest versions from the home page @                                  ";
  const char* creditsLine =
      "\u00A9 2026 Tavrin Fragstart team. Visit us for updates @                                  ";
  const char* fillIn = " Please fill in the name of the .bsp file (f.ex. q2dm1):";
  const char* readme = "For further information please consult readme.txt";
  const char* home = "fragstart.example.org";
  const struct {
    const char* window;
    const Form& form;
    std::vector<Expected> rows;  // besides the bar and QUIT
  } windows[] = {
      // clang-format off
      {"q2map", addMapForm(), {
          {"Label2", Kind::Label, "", {120, 600, 4335, 375}, fillIn, ""},
          {"Text1", Kind::TextBox, "", {240, 1200, 3975, 350}, "", ""},
          {"Text1Strip", Kind::Strip, "", {120, 1080, 4215, 495}, "", ""}}},
      {"Help", helpForm(), {
          {"Label3", Kind::Label, "", {960, 240, 2535, 855}, helpLine, ""},
          {"Label2", Kind::Label, "", {1200, 600, 1935, 255}, home, ""},
          {"Label1", Kind::Label, "", {960, 960, 2175, 375}, readme, ""}}},
      {"copyright", creditsForm(), {
          {"Label3", Kind::Label, "", {840, 240, 2535, 855}, creditsLine, ""},
          {"Label2", Kind::Label, "", {1440, 600, 1935, 255}, home, ""},
          {"Label1", Kind::Label, "", {1680, 960, 975, 255}, "Version: 2.0", ""}}},
      // clang-format on
  };
  // The rows that all three dialogs share are added to a copy of each window's table, so the const
  // table stays as written.
  for (const auto& window : windows) {
    SCOPED_TRACE(window.window);
    std::vector<Expected> rows = window.rows;
    // All three dialogs have the same bar and the same image-button pair at the same place.
    rows.push_back({"bar", Kind::Bar, "", {0, 1680, 4455, 855}, "", ""});
    rows.push_back({"Picture2", Kind::Picture, "", {1200, 1800, 1815, 615}, "", ""});
    rows.push_back({"Picture3", Kind::Picture, "", {1200, 1800, 1815, 615}, "", ""});
    expectLayout(window.form, rows);
  }
}

// The option rows are 360 twips apart (1200, 1560, 1920), and each row is a check box, a caption
// field and a command-line field.
TEST(Forms, AddModElementsAreAtTheirPlaces) {
  const char* commandLine = "Commandline (e.g. +set capturelimit)";
  const char* additional = "add. commandline (e.g. +exec hook.cfg)";
  // The labels' widths and heights are ours: each fits its text and reaches no other element.
  // clang-format off
  const std::vector<Expected> rows = {
    {"Label1", Kind::Label, "", {120, 240, 1000, 255}, "Mod name", ""},
    {"mname", Kind::TextBox, "", {1200, 240, 1695, 285}, "Deathmatch", ""},
    {"Label2", Kind::Label, "", {3120, 240, 1000, 255}, "Folder name", ""},
    {"fname", Kind::TextBox, "", {4200, 240, 1695, 285}, "xatrix", ""},
    {"Label9", Kind::Label, "", {120, 840, 1000, 255}, "Option Nr.", ""},
    {"Label10", Kind::Label, "", {1200, 840, 1455, 255}, "Caption", ""},
    {"Label11", Kind::Label, "", {2760, 840, 3135, 255}, commandLine, ""},
    {"opck1", Kind::CheckBox, "", {120, 1200, 200, 200}, "", ""},
    {"Label3", Kind::Label, "", {360, 1200, 800, 255}, "Option 1", ""},
    {"opcpt1", Kind::TextBox, "", {1200, 1200, 1455, 285}, "opcpt1", ""},
    {"opcl1", Kind::TextBox, "", {2760, 1200, 3135, 285}, "+", ""},
    {"opck2", Kind::CheckBox, "", {120, 1560, 200, 200}, "", ""},
    {"Label6", Kind::Label, "", {360, 1560, 800, 255}, "Option 2", ""},
    {"opcpt2", Kind::TextBox, "", {1200, 1560, 1455, 285}, "opcpt2", ""},
    {"opcl2", Kind::TextBox, "", {2760, 1560, 3135, 285}, "+", ""},
    {"opck3", Kind::CheckBox, "", {120, 1920, 200, 200}, "", ""},
    {"Label4", Kind::Label, "", {360, 1920, 800, 255}, "Option 3", ""},
    {"opcpt3", Kind::TextBox, "", {1200, 1920, 1455, 285}, "opcpt3", ""},
    {"opcl3", Kind::TextBox, "", {2760, 1920, 3135, 285}, "+", ""},
    {"cfgck", Kind::CheckBox, "", {120, 2565, 200, 200}, "", ""},
    {"Label5", Kind::Label, "", {360, 2520, 2900, 255}, additional, ""},
    {"cfgfile", Kind::TextBox, "", {3360, 2520, 2535, 285}, "+", ""},
    {"separator1", Kind::Line, "", {120, 675, 5880, 0}, "", ""},
    {"separator2", Kind::Line, "", {120, 2355, 5880, 0}, "", ""},
    {"separator3", Kind::Line, "", {120, 3000, 5880, 0}, "", ""},
    {"namePicture", Kind::Picture, "", {120, 2760, 3735, 1095}, "", ""},
    {"Picture2", Kind::Picture, "", {4080, 3200, 1815, 615}, "", ""},
    {"Picture3", Kind::Picture, "", {4080, 3200, 1815, 615}, "", ""},
  };
  // clang-format on
  expectLayout(addModForm(), rows);
  // All three separators use the 3D highlight colour rather than the window default.
  for (const char* separator : {"separator1", "separator2", "separator3"}) {
    SCOPED_TRACE(separator);
    EXPECT_EQ(element(addModForm(), separator).foreground, kHighlight3D);
  }
}

// The forms are compared element by element by position, so both dialogs must list their elements
// in the same order.
TEST(Forms, EditModIsAddModWithItsFourDifferences) {
  const Form& add = addModForm();
  const Form& edit = editModForm();
  EXPECT_EQ(edit.caption, "Edit mod");
  EXPECT_EQ(edit.focus, "fname");
  EXPECT_EQ(edit.clientWidth, add.clientWidth);
  EXPECT_EQ(edit.clientHeight, add.clientHeight);
  EXPECT_EQ(edit.background, add.background);
  EXPECT_EQ(edit.placement, add.placement);
  ASSERT_EQ(edit.elements.size(), add.elements.size());
  for (std::size_t i = 0; i < add.elements.size(); ++i) {
    SCOPED_TRACE(std::string(add.elements[i].name));
    Element expected = add.elements[i];
    // Checking that the add dialog's name field is enabled before overwriting the copy keeps a
    // change there from being masked by the overwrite.
    if (expected.name == "mname") {
      EXPECT_TRUE(expected.enabled);
      expected.enabled = false;
    }
    // The image buttons sit 5 twips higher in the edit dialog (3195 against 3200); the add
    // dialog's value is asserted first for the same reason as above.
    if (expected.name == "Picture2" || expected.name == "Picture3") {
      EXPECT_EQ(expected.place.top, 3200);
      expected.place.top = 3195;
    }
    // Every other field, including text, colours and tab index, must match the add dialog exactly.
    EXPECT_EQ(edit.elements[i], expected);
  }
}

TEST(Forms, TabOrders) {
  // The same list serves the add and edit dialogs even though the edit dialog's name field is
  // disabled. The tab order follows tab indexes only, and leaving out fields that cannot take
  // focus is up to callers that pass a can-hold test.
  const std::vector<std::string_view> modDialog = {"mname", "fname",  "opck1",  "opcpt1", "opcl1",
                                                   "opck2", "opcpt2", "opcl2",  "opck3",  "opcpt3",
                                                   "opcl3", "cfgck",  "cfgfile"};
  const struct {
    const char* window;
    const Form& form;
    std::vector<std::string_view> order;
  } rows[] = {
      {"main window",
       mainWindowForm(),
       {"List2",  "Command8", "Command7", "Command6", "sfrag",    "stime",    "smaxcl",
        "sop1",   "sop2",     "sop3",     "sweapons", "sded",     "scfg",     "scfgfile",
        "sclose", "List1",    "Command3", "Command2", "Command5", "Command4", "minus",
        "plus",   "clear",    "List3c",   "List4c",   "Text1"}},
      {"q2map", addMapForm(), {"Text1"}},
      {"q2mod", addModForm(), modDialog},
      {"q2edit", editModForm(), modDialog},
      {"Help", helpForm(), {}},
      {"copyright", creditsForm(), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.window);
    std::vector<std::string_view> names;
    // The expected order lists the help and credits buttons after the map buttons, and the minus
    // button before the plus button, so the order does not follow position on the screen.
    for (const Element* e : tabOrder(row.form)) names.push_back(e->name);
    EXPECT_EQ(names, row.order);
  }
}

TEST(Forms, EveryFocusableElementIsInTheTabOrderAndNothingElse) {
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    const Form& form = window.form();
    const std::vector<const Element*> order = tabOrder(form);
    // Requiring the i-th entry to have index i means the indexes run 0, 1, 2 … with no gap or
    // repeat.
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(order[i]->tabIndex, static_cast<int>(i)) << order[i]->name;
    }
    for (const Element& e : form.elements) {
      // Only lists, text boxes, check boxes and buttons are focusable. Each of them must have a
      // tab index of zero or more, and every other kind a negative one.
      const bool focusable = e.kind == Kind::List || e.kind == Kind::TextBox ||
                             e.kind == Kind::CheckBox || e.kind == Kind::Button;
      EXPECT_EQ(e.tabIndex >= 0, focusable) << e.name;
    }
    // A window that names no element to focus has none.
    if (form.focus.empty()) {
      EXPECT_TRUE(order.empty());
    } else {
      const Element& focus = element(form, form.focus);
      EXPECT_GE(focus.tabIndex, 0);
      EXPECT_TRUE(focus.enabled && focus.visible);
    }
  }
}

TEST(Forms, NamesAreUniqueAndParentsHoldTheirElements) {
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    const Form& form = window.form();
    Names seen;
    for (const Element& e : form.elements) {
      // `insert` returns false in `.second` when the name is already in the set, so a repeated
      // name fails here.
      EXPECT_TRUE(seen.insert(e.name).second) << e.name << " twice";
      if (e.parent.empty()) continue;
      const Element* parent = findElement(form, e.parent);
      // `ASSERT_NE` ends the whole test here, because the checks on the next lines would
      // dereference a null parent.
      ASSERT_NE(parent, nullptr) << e.name << " in " << e.parent;
      // Only panels and pictures may hold elements, and a holder may not itself be held, so
      // nesting goes one level deep.
      EXPECT_TRUE(parent->kind == Kind::Panel || parent->kind == Kind::Picture) << e.parent;
      EXPECT_TRUE(parent->parent.empty()) << "one level of nesting: " << e.parent;
    }
    // An unknown name gives null rather than throwing; the `element` helper above is the one that
    // throws.
    EXPECT_EQ(findElement(form, "no such element"), nullptr);
  }
}

TEST(Forms, ParentsComeBeforeTheElementsTheyHold) {
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    Names made;
    // `made` holds the names seen so far in the form's list, so a child listed before its holder
    // fails the check.
    for (const Element& e : window.form().elements) {
      EXPECT_TRUE(e.parent.empty() || made.count(e.parent)) << e.name << " before " << e.parent;
      made.insert(e.name);
    }
  }
}

TEST(Forms, MainWindowCheckBoxLabelsClickTheirBoxes) {
  const Form& form = mainWindowForm();
  // The four labels beside the main window's check boxes; clicking one is routed to the box it
  // names.
  const std::map<std::string_view, std::string_view> labels = {
      {"Label2", "sweapons"}, {"Label4", "sded"}, {"Label5", "scfg"}, {"Label6", "sclose"}};
  for (const auto& [label, box] : labels) {
    SCOPED_TRACE(std::string(label));
    EXPECT_EQ(element(form, label).forCheckBox, box);
    EXPECT_EQ(element(form, label).toolTip, element(form, box).toolTip);
    EXPECT_EQ(element(form, box).kind, Kind::CheckBox);
    // Same top edge: for example, the dedicated-server label and its box both start at 4665 twips.
    EXPECT_EQ(element(form, label).place.top, element(form, box).place.top) << "beside it";
  }
  // No other label of any window clicks a box.
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    for (const Element& e : window.form().elements) {
      // The four labels are exempt only in the main window, which is recognised by its form name
      // "Q2M"; a dialog label with the same name is still checked.
      if (window.form().name == "Q2M" && labels.count(e.name)) continue;
      EXPECT_EQ(e.forCheckBox, "") << e.name;
    }
  }
}

TEST(Forms, EachParentDrawsItsElementsInOneOrder) {
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    const Form& form = window.form();
    std::size_t drawn = 0;
    // The window itself (an empty parent), the banner and the cycle panel are the only parents any
    // window uses.
    for (std::string_view parent :
         {std::string_view{}, std::string_view{"Picture1"}, std::string_view{"cycle"}}) {
      const std::vector<const Element*> order = drawingOrder(form, parent);
      drawn += order.size();
      for (std::size_t i = 0; i < order.size(); ++i) {
        // Within each parent, z must equal the element's position in the drawing order, so z runs
        // 0, 1, 2 … per parent.
        EXPECT_EQ(order[i]->z, static_cast<int>(i)) << order[i]->name << " in " << parent;
      }
    }
    // The counts add up to every element only if every element lies on one of these three parents.
    EXPECT_EQ(drawn, form.elements.size()) << "on the window, the banner or the cycle panel";
  }
}

TEST(Forms, DecorationLiesBehindEverythingElseInTheMainWindow) {
  const Form& form = mainWindowForm();
  const Names decoration = {"ellipse", "bar",           "frameLeft", "frameRight",
                            "emblem",  "scfgfileStrip", "Text1Strip"};
  // Each decoration must be below every element that is not decoration. Because `below` needs a
  // shared parent, this also requires the elements in this order to lie on the window itself.
  for (const Element* e : drawingOrder(form)) {
    if (decoration.count(e->name)) continue;
    for (std::string_view d : decoration) {
      EXPECT_TRUE(below(form, d, e->name));
    }
  }
  // Within the decoration the layers are: ellipse under bar, frames under emblem, emblem under the
  // strips, and each strip under its text box.
  EXPECT_TRUE(below(form, "ellipse", "bar"));
  for (const char* frame : {"frameLeft", "frameRight"}) EXPECT_TRUE(below(form, frame, "emblem"));
  // The strips lie on the emblem, under their boxes.
  EXPECT_TRUE(below(form, "emblem", "scfgfileStrip"));
  EXPECT_TRUE(below(form, "scfgfileStrip", "scfgfile"));
  EXPECT_TRUE(below(form, "Text1Strip", "Text1"));
  // The captions are drawn over the middle picture, and under the boxes their lower edges reach.
  for (const char* caption : {"Frag", "Label1", "Label3", "mop1", "mop2", "mop3", "Label2",
                              "Label4", "Label5", "Label6"}) {
    EXPECT_TRUE(below(form, "emblem", caption));
    // Each caption is checked against the fraglimit box. The timelimit caption, 375 twips high
    // from 2400, reaches 2775 and so overlaps the max-clients box, which starts at 2760; the next
    // line checks that pair too.
    EXPECT_TRUE(below(form, caption, "sfrag"));
  }
  EXPECT_TRUE(below(form, "Label1", "smaxcl"));
  // The help and credits buttons, at 8185 and 8435 twips across and 0 down, lie inside the
  // banner's area, so they must be drawn over it.
  EXPECT_TRUE(below(form, "Picture1", "Command5"));
  EXPECT_TRUE(below(form, "Picture1", "Command4"));
  // The caption at the top of the cycle panel is 375 twips high and the list below starts at 240,
  // so the list covers its lower 135 twips.
  EXPECT_TRUE(below(form, "Label12", "List3c"));
}

TEST(Forms, DialogsDrawTheirBarAndLinesBelowTheRest) {
  for (const Form* form : {&addMapForm(), &helpForm(), &creditsForm()}) {
    SCOPED_TRACE(std::string(form->name));
    // The bar is the first element drawn in these dialogs, so everything else lies over it.
    EXPECT_EQ(drawingOrder(*form).front()->name, "bar");
  }
  EXPECT_TRUE(below(addMapForm(), "Text1Strip", "Text1"));
  for (const Form* form : {&helpForm(), &creditsForm()}) {
    SCOPED_TRACE(std::string(form->name));
    // The link, 600 to 855 twips down, lies inside the line above it, which spans 240 to 1095 and
    // ends in spaces, so it must be drawn on top.
    EXPECT_TRUE(below(*form, "Label3", "Label2")) << "the link lies over the blank lines";
  }
  for (const Form* form : {&addModForm(), &editModForm()}) {
    SCOPED_TRACE(std::string(form->name));
    for (const char* line : {"separator1", "separator2", "separator3"}) {
      // The name picture starts at 2760 twips down and is 1095 high, so it covers the third
      // separator at 3000.
      EXPECT_TRUE(below(*form, line, "namePicture"));
    }
    // The command-line label, 255 high from 2520, ends at 2775 and overlaps the picture's top at
    // 2760.
    EXPECT_TRUE(below(*form, "namePicture", "Label5"));
  }
}

TEST(Forms, EveryWindowHasOneImageButtonWithItsHoverImageOnTop) {
  // Only the main window has leave elements; every other window is expected to have none.
  const std::map<std::string_view, Names> leaveElements = {
      {"Q2M", {"List1", "List2", "Command3", "Command6"}}};
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    const Form& form = window.form();
    const Names normal =
        namesWhere(form, [](const Element& e) { return e.hoverRole == HoverRole::NormalImage; });
    const Names hover =
        namesWhere(form, [](const Element& e) { return e.hoverRole == HoverRole::HoverImage; });
    // Each window has exactly one normal image and one hover image, with the same names in every
    // window.
    EXPECT_EQ(normal, Names{"Picture2"});
    EXPECT_EQ(hover, Names{"Picture3"});
    const Element& picture2 = element(form, "Picture2");
    const Element& picture3 = element(form, "Picture3");
    // The hover image has exactly the normal one's place and is drawn over it, so showing it
    // replaces the normal image pixel for pixel.
    EXPECT_EQ(picture2.place, picture3.place);
    EXPECT_TRUE(below(form, "Picture2", "Picture3"));
    EXPECT_TRUE(picture2.visible && picture2.enabled);
    EXPECT_FALSE(picture3.visible) << "hidden at rest";
    const Names leave =
        namesWhere(form, [](const Element& e) { return e.hoverRole == HoverRole::LeaveElement; });
    const auto found = leaveElements.find(form.name);
    // A window that is missing from the map is expected to have an empty set.
    EXPECT_EQ(leave, found == leaveElements.end() ? Names{} : found->second);
    // The shapes are the window's background; everything else keeps the hover image as it is.
    for (const Element& e : form.elements) {
      // The check runs both ways: every shape must have the background role, and nothing but a
      // shape may have it.
      if (isShape(e.kind)) {
        EXPECT_EQ(e.hoverRole, HoverRole::Background) << e.name;
      } else if (e.hoverRole == HoverRole::Background) {
        ADD_FAILURE() << e.name << " is no shape";
      }
    }
  }
}

TEST(Forms, LabelsAreWhiteOnWhatLiesBelowAndTextBoxesBlackOnTeal) {
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    for (const Element& e : window.form().elements) {
      // Labels have a transparent background, so whatever lies below them shows through, and their
      // text wraps.
      if (e.kind == Kind::Label) {
        EXPECT_EQ(e.foreground, kWhite) << e.name;
        EXPECT_EQ(e.background, kTransparent) << e.name;
        EXPECT_TRUE(e.wordWrap) << e.name;
      }
      // Text boxes keep to one line: the main window's boxes sit on teal strips of their own
      // height or a little more.
      if (e.kind == Kind::TextBox) {
        EXPECT_EQ(e.background, kTeal) << e.name;
        EXPECT_EQ(e.foreground, kBlack) << e.name;
        EXPECT_FALSE(e.wordWrap) << e.name;
      }
    }
  }
}

TEST(Forms, BoldUnderlinedAndCentredTexts) {
  const struct {
    const char* window;
    const Form& form;
    Names bold, underlined, centred;
  } rows[] = {
      {"main window",
       mainWindowForm(),
       {"sFoldername", "m", "Label12", "Label13"},
       {},
       {"sFoldername", "m", "Label12", "Label13", "sfrag", "stime", "smaxcl", "sop1", "sop2",
        "sop3"}},
      {"q2map", addMapForm(), {}, {}, {}},
      {"q2mod",
       addModForm(),
       {"Label9", "Label10", "Label11"},
       {"Label9", "Label10", "Label11"},
       {}},
      {"Help", helpForm(), {}, {"Label2"}, {"Label3", "Label1"}},
      {"copyright", creditsForm(), {}, {"Label2"}, {"Label3", "Label1"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.window);
    // Each set is compared whole, so an element that is bold, underlined or centred without being
    // listed fails as well.
    EXPECT_EQ(namesWhere(row.form, [](const Element& e) { return e.bold; }), row.bold);
    EXPECT_EQ(namesWhere(row.form, [](const Element& e) { return e.underline; }), row.underlined);
    EXPECT_EQ(namesWhere(row.form, [](const Element& e) { return e.align == Align::Centre; }),
              row.centred);
  }
}

TEST(Forms, MainWindowColours) {
  const Form& form = mainWindowForm();
  const struct {
    const char* name;
    Colour background, foreground;
  } rows[] = {
      {"List2", kBlack, kWhite},       {"List1", kBlack, kWhite},
      {"List3c", kLightTeal, kBlack},  {"List4c", kLightTeal, kBlack},
      {"cycle", kBlack, kDefault},     {"Picture5", kBlack, kDefault},
      {"ellipse", kTeal, kDefault},    {"bar", kBlack, kDefault},
      {"Text1Strip", kTeal, kDefault}, {"scfgfileStrip", kTeal, kDefault},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(element(form, row.name).background, row.background);
    EXPECT_EQ(element(form, row.name).foreground, row.foreground);
  }
  // The two teals differ by 20 in each channel.
  EXPECT_EQ(kTeal, rgb(53, 168, 134));
  EXPECT_EQ(kLightTeal, rgb(73, 188, 156));
  EXPECT_NE(kTeal, kTransparent);
  EXPECT_NE(kHighlight3D, kDefault);
}

// The main window's elements start as the state they mirror.
TEST(Forms, MainWindowStartsAsItsState) {
  const Form& form = mainWindowForm();
  // A default-built state is the state the main window starts from.
  const Q2MState state;
  const std::pair<const char*, TextId> texts[] = {
      {"sfrag", TextId::FragLimit},   {"stime", TextId::TimeLimit},
      {"smaxcl", TextId::MaxClients}, {"sop1", TextId::Option1Value},
      {"sop2", TextId::Option2Value}, {"sop3", TextId::Option3Value},
      {"Text1", TextId::ServerName},  {"scfgfile", TextId::ConfigFile},
  };
  for (const auto& [name, id] : texts) {
    SCOPED_TRACE(name);
    const Element& e = element(form, name);
    // The text, maximum length, enabled flag and visible flag of each field must all match its
    // state entry; the maximum length is cast because the two sides use different integer types.
    EXPECT_EQ(e.text, state.text(id).text);
    EXPECT_EQ(e.maxLength, static_cast<int>(state.text(id).maxLength));
    EXPECT_EQ(e.enabled, state.text(id).enabled);
    EXPECT_EQ(e.visible, state.text(id).visible);
  }
  const std::pair<const char*, CheckId> checks[] = {{"sweapons", CheckId::WeaponsStay},
                                                    {"sded", CheckId::DedicatedServer},
                                                    {"scfg", CheckId::ExecConfig},
                                                    {"sclose", CheckId::CloseOnLaunch}};
  for (const auto& [name, id] : checks) {
    SCOPED_TRACE(name);
    // For check boxes only the enabled flag is compared with the state.
    EXPECT_EQ(element(form, name).enabled, state.check(id).enabled);
  }
  // The start-server image, not a push button, mirrors the state's launch button.
  const std::pair<const char*, const Button*> buttons[] = {
      {"Command6", &state.addModButton},       {"Command7", &state.removeModButton},
      {"Command8", &state.editModButton},      {"Command2", &state.addMapButton},
      {"Command3", &state.removeMapButton},    {"plus", &state.addToCycleButton},
      {"minus", &state.removeFromCycleButton}, {"Picture2", &state.launchButton},
  };
  for (const auto& [name, button] : buttons) {
    SCOPED_TRACE(name);
    EXPECT_EQ(element(form, name).enabled, button->enabled);
  }
  const std::pair<const char*, const Caption*> captions[] = {{"mop1", &state.option1Caption},
                                                             {"mop2", &state.option2Caption},
                                                             {"mop3", &state.option3Caption}};
  for (const auto& [name, caption] : captions) {
    SCOPED_TRACE(name);
    EXPECT_EQ(element(form, name).text, caption->text);
    EXPECT_EQ(element(form, name).visible, caption->visible);
  }
  const std::pair<const char*, ListId> lists[] = {{"List1", ListId::MapList},
                                                  {"List2", ListId::ModList},
                                                  {"List3c", ListId::OfferedMapList},
                                                  {"List4c", ListId::CycleList}};
  for (const auto& [name, id] : lists) {
    SCOPED_TRACE(name);
    // A list is sorted in the form exactly when the state's list sorts its entries.
    EXPECT_EQ(element(form, name).sorted, state.list(id).isSorted());
    EXPECT_EQ(element(form, name).visible, state.list(id).visible);
  }
  EXPECT_EQ(element(form, "cycle").visible, state.cyclePanel.visible);
  // Both tab pictures carry no image in the form (see the picture test below), and in the tab
  // table below only the state's none value maps to no image, so both tabs must start as none.
  EXPECT_EQ(element(form, "Picture5").image, tabImage(state.singleMapTab));
  EXPECT_EQ(element(form, "Picture4").image, tabImage(state.cycleTab));
}

TEST(Forms, ModDialogsStartAsANewMod) {
  // A default-built set of mod fields stands for a new mod.
  const ModFields fields;
  const struct {
    const char* name;
    const std::string& text;
    std::optional<Check> check;  // the check box that turns the field on; none: always on
  } rows[] = {
      {"mname", fields.modName, std::nullopt},
      {"fname", fields.folderName, std::nullopt},
      {"opcpt1", fields.option1Caption, fields.option1On},
      {"opcl1", fields.option1Prefix, fields.option1On},
      {"opcpt2", fields.option2Caption, fields.option2On},
      {"opcl2", fields.option2Prefix, fields.option2On},
      {"opcpt3", fields.option3Caption, fields.option3On},
      {"opcl3", fields.option3Prefix, fields.option3On},
      {"cfgfile", fields.extraCommandLine, fields.extraCommandLineOn},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Element& e = element(addModForm(), row.name);
    EXPECT_EQ(e.text, row.text);
    // A field with no check box must be enabled. The others must be enabled exactly as the dialog
    // logic derives from their box's default, which leaves the option fields off when the dialog
    // opens.
    EXPECT_EQ(e.enabled, !row.check || logic::optionFieldsEnabled(*row.check));
  }
}

TEST(Forms, TheLinkLeadsHome) {
  for (const Form* form : {&helpForm(), &creditsForm()}) {
    SCOPED_TRACE(std::string(form->name));
    const Element& link = element(*form, "Label2");
    EXPECT_EQ(link.text, kHomePage);
    EXPECT_EQ(link.cursor, Image::HandCursor);
    EXPECT_EQ(link.foreground, kWhite);
    // While the pointer is over the link, its text turns to this red; at rest it is white.
    EXPECT_EQ(link.litForeground, rgb(240, 15, 0));
    EXPECT_FALSE(link.bold);
    EXPECT_EQ(link.align, Align::Left);
    // The line above the link ends in a space, an at-sign and 34 spaces, and holds no other.
    const std::string_view line = element(*form, "Label3").text;
    ASSERT_GT(line.size(), 36u);
    EXPECT_EQ(line.substr(line.size() - 36), std::string(" @") + std::string(34, ' '));
    // `find` returns the first at-sign, so placing it at the end also rules out any earlier
    // at-sign in the line.
    EXPECT_EQ(line.find('@'), line.size() - 35);
    EXPECT_NE(line[line.size() - 37], ' ');
  }
  // An element counts as a link when it has a lit colour or its own cursor; the main window must
  // have neither.
  const Names lit = namesWhere(mainWindowForm(), [](const Element& e) {
    return e.litForeground != kDefault || e.cursor != Image::None;
  });
  EXPECT_TRUE(lit.empty()) << "the main window has no link";
}

TEST(Forms, PicturesShowTheirImages) {
  const struct {
    const char* window;
    const Form& form;
    const char* name;
    Image image;
    Fit fit;
  } rows[] = {
      {"main window", mainWindowForm(), "Picture1", Image::Banner, Fit::NaturalSize},
      {"main window", mainWindowForm(), "frameLeft", Image::Frame, Fit::Stretch},
      {"main window", mainWindowForm(), "frameRight", Image::Frame, Fit::Stretch},
      {"main window", mainWindowForm(), "emblem", Image::Emblem, Fit::Stretch},
      {"main window", mainWindowForm(), "Picture2", Image::StartServerDark, Fit::KeepAspectCentred},
      {"main window", mainWindowForm(), "Picture3", Image::StartServerLit, Fit::KeepAspectCentred},
      {"main window", mainWindowForm(), "Picture5", Image::None, Fit::KeepAspectCentred},
      {"main window", mainWindowForm(), "Picture4", Image::None, Fit::KeepAspectCentred},
      {"q2mod", addModForm(), "namePicture", Image::NamePicture, Fit::Stretch},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.window) + " " + row.name);
    EXPECT_EQ(element(row.form, row.name).image, row.image);
    EXPECT_EQ(element(row.form, row.name).fit, row.fit);
  }
  // Every dialog's image button is the quit pair, where the main window's is the start-server
  // pair.
  for (const NamedForm& window : kWindows) {
    if (std::string_view(window.name) == "main window") continue;
    SCOPED_TRACE(window.name);
    EXPECT_EQ(element(window.form(), "Picture2").image, Image::QuitDark);
    EXPECT_EQ(element(window.form(), "Picture3").image, Image::QuitLit);
  }
  // Only pictures show images.
  for (const NamedForm& window : kWindows) {
    SCOPED_TRACE(window.name);
    // Any element that is not a picture must carry no image.
    for (const Element& e : window.form().elements) {
      if (e.kind != Kind::Picture) {
        EXPECT_EQ(e.image, Image::None) << e.name;
      }
    }
  }
}

TEST(Forms, TheTabsShowTheImageTheStateChooses) {
  const struct {
    TabImage state;
    Image image;
  } rows[] = {
      {TabImage::None, Image::None},
      {TabImage::SingleActive, Image::TabSingleActive},
      {TabImage::SingleInactive, Image::TabSingleInactive},
      {TabImage::CycleActive, Image::TabCycleActive},
      {TabImage::CycleInactive, Image::TabCycleInactive},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.state));
    // The mapping is one to one, so each image shows exactly one state of a tab.
    EXPECT_EQ(tabImage(row.state), row.image);
  }
}

// The width and height attributes of an SVG file's root element.
std::pair<int, int> svgSize(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  const std::size_t start = svg.find("<svg");
  if (start == std::string::npos) return {-1, -1};
  // The root tag runs up to its first `>`. If there is none, the length wraps to a huge value and
  // `substr` stops at the end of the text.
  const std::string root = svg.substr(start, svg.find('>', start) - start);
  std::smatch width, height;
  // The leading space keeps a hyphenated attribute ending in "width" from matching, and the
  // closing quote right after the digits rejects sizes with units.
  if (!std::regex_search(root, width, std::regex(" width=\"([0-9]+)\"")) ||
      !std::regex_search(root, height, std::regex(" height=\"([0-9]+)\""))) {
    return {-1, -1};
  }
  return {std::stoi(width[1]), std::stoi(height[1])};
}

TEST(Forms, ImagesNameTheirFilesAndSizes) {
  const struct {
    Image image;
    const char* stem;
    int width, height;
  } rows[] = {
      {Image::Banner, "banner", 484, 116},
      {Image::Frame, "frame", 197, 336},
      {Image::Emblem, "emblem", 230, 220},
      {Image::StartServerDark, "start_server_dark", 185, 38},
      {Image::StartServerLit, "start_server_lit", 185, 38},
      {Image::QuitDark, "quit_dark", 121, 39},
      {Image::QuitLit, "quit_lit", 121, 39},
      {Image::TabSingleActive, "tab_single_active", 23, 85},
      {Image::TabSingleInactive, "tab_single_inactive", 23, 85},
      {Image::TabCycleActive, "tab_cycle_active", 23, 85},
      {Image::TabCycleInactive, "tab_cycle_inactive", 23, 85},
      {Image::DialogBackground, "dialog_background", 299, 244},
      {Image::NamePicture, "name_picture", 249, 73},
      {Image::HandCursor, "hand_cursor", 32, 32},
  };
  // `ASSETS_PATH` is a macro given at build time that points at the assets folder.
  const std::filesystem::path images = std::filesystem::path(ASSETS_PATH) / "images";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stem);
    const ImageInfo& info = imageInfo(row.image);
    EXPECT_EQ(info.stem, row.stem);
    EXPECT_EQ(info.width, row.width);
    EXPECT_EQ(info.height, row.height);
    const std::filesystem::path file = images / (std::string(info.stem) + ".svg");
    // Keeps the declared sizes in step with the drawn files: a file resized without changing the
    // table fails here.
    EXPECT_EQ(svgSize(file), std::make_pair(row.width, row.height)) << file;
  }
  EXPECT_EQ(imageInfo(Image::None).stem, "");
  // The hot spot sits 6 pixels from the left on the top row of the 32 x 32 cursor.
  EXPECT_EQ(imageInfo(Image::HandCursor).hotX, 6) << "the hot spot at the fingertip";
  EXPECT_EQ(imageInfo(Image::HandCursor).hotY, 0);
}

TEST(Forms, TwipsBecomePixelsWithRoundedEdges) {
  const struct {
    const char* what;
    // Both sides are left, top, width and height; each edge is turned to pixels on its own and the
    // size is then taken from the edges.
    Rect twips, pixels;
  } rows[] = {
      {"the main window", {0, 0, 8745, 7125}, {0, 0, 583, 475}},
      {"START SERVER", {3000, 6480, 2775, 615}, {200, 432, 185, 41}},
      {"the carried page's holder", {-600, -240, 1215, 495}, {-40, -16, 81, 33}},
      {"the edges, not the size, are rounded", {8, 8, 15, 15}, {1, 1, 1, 1}},
      {"a sliver across a pixel's edge", {7, 22, 7, 0}, {0, 1, 1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // At 15 twips a pixel, START SERVER's right edge is 3000 + 2775 = 5775 → 385, so its width is
    // 385 − 200 = 185. In the sliver, 22 twips gives a top of 1.47 → 1, and the bottom is the same
    // pixel, so the height is 0.
    EXPECT_EQ(toPixels(row.twips), row.pixels);
  }
  // Elements that meet in twips meet in pixels: Edit mod above Remove mod, which overlaps it by
  // one pixel.
  const Rect edit = toPixels(element(mainWindowForm(), "Command8").place);
  const Rect remove = toPixels(element(mainWindowForm(), "Command7").place);
  EXPECT_EQ(edit.top + edit.height, remove.top + 1);
}

}  // namespace
}  // namespace tfp::forms
