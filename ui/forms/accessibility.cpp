/*
 * Tells a screen reader the role and name of each element of each window. A fixed table holds only
 * the exceptions, each tagged with a bitmask of the forms it covers. accessibleOf takes the first
 * table entry whose mask includes the form's bit and whose key equals the element's name;
 * otherwise it uses the usual role for the element's kind. accessibleName turns that role into
 * text: the entry's own name, else the trimmed label texts joined by spaces, else for labels,
 * links and buttons the element's own text. elementsNamedBy runs the same lookup backwards, from a
 * label to the elements it names.
 */
#include "forms/accessibility.h"

#include <algorithm>
#include <cctype>

#include "forms/element_keys.h"

namespace tfp::forms {
namespace {

namespace mainKeys = keys::mainWindow;
namespace mod = keys::modDialog;

// The forms whose rows an entry is for.
enum Forms : unsigned {
  // Each form group gets its own bit, so one entry can cover several groups by OR-ing them.
  kMain = 1,
  kAddMap = 2,
  kModDialogs = 4,  // add mod and edit mod: one layout
  kInfo = 8,        // help and credits: one layout
  // Mask 2 | 4 | 8 = 14, that is, every group except the main window.
  kDialogsWithQuit = kAddMap | kModDialogs | kInfo,
};

// forms is a mask of Forms bits; element is compared with Element::name, and the same key can mean
// different rows in different forms.
struct Entry {
  unsigned forms;
  std::string_view element;
  Accessible accessible;
};

// Each helper leaves labelChanges false; only the three option value rows set it true, by spelling
// out the struct.
Accessible button(std::string_view name) {
  return {AccessibleRole::Button, name, {}, false};
}
Accessible named(AccessibleRole role, std::string_view name) {
  return {role, name, {}, false};
}
Accessible labelled(AccessibleRole role, std::vector<std::string_view> labels) {
  return {role, {}, std::move(labels), false};
}
// A default Accessible has the Decoration role, which accessibleName answers with an empty name.
Accessible decoration() {
  return {};
}

// Only the elements whose role or name differs from their kind's usual ones.
const std::vector<Entry>& entries() {
  using R = AccessibleRole;
  // Built once, on the first call. Lookup stops at the first match, so two entries for one key
  // must not share a form bit; the two QUIT and START SERVER rows have disjoint masks.
  static const std::vector<Entry> kEntries = {
      // Every window's image button: the normal image is the button, named by the words it shows;
      // the hover image is the same button lit.
      {kMain, keys::kImageButton, button("START SERVER")},
      {kDialogsWithQuit, keys::kImageButton, button("QUIT")},
      {kMain | kDialogsWithQuit, keys::kImageButtonHover, decoration()},

      // The main window. The buttons whose captions are signs are named by what they do.
      {kMain, mainKeys::kHelpButton, button("Help")},
      {kMain, mainKeys::kCreditsButton, button("Credits")},
      {kMain, mainKeys::kAddToCycleButton, button("Add to cycle list")},
      {kMain, mainKeys::kRemoveFromCycleButton, button("Remove from cycle list")},
      {kMain, mainKeys::kSingleMapTab, button("SINGLE")},
      {kMain, mainKeys::kCycleTab, button("CYCLE")},
      // The banner holds the mod folder's and the map's names; it shows the words QUAKE 2.
      {kMain, "Picture1", named(R::Panel, "QUAKE 2")},
      {kMain, mainKeys::kCyclePanel, named(R::Panel, "Map cycle")},
      {kMain, mainKeys::kModList, named(R::List, "Mod list")},
      {kMain, mainKeys::kMapList, named(R::List, "Map list")},
      {kMain, mainKeys::kOfferedMapList, labelled(R::List, {"Label12"})},
      {kMain, mainKeys::kCycleList, labelled(R::List, {"Label13"})},
      {kMain, mainKeys::kFragLimit, labelled(R::TextBox, {"Frag"})},
      {kMain, mainKeys::kTimeLimit, labelled(R::TextBox, {"Label1"})},
      {kMain, mainKeys::kMaxClients, labelled(R::TextBox, {"Label3"})},
      {kMain, mainKeys::kOption1Value, {R::TextBox, {}, {mainKeys::kOption1Caption}, true}},
      {kMain, mainKeys::kOption2Value, {R::TextBox, {}, {mainKeys::kOption2Caption}, true}},
      {kMain, mainKeys::kOption3Value, {R::TextBox, {}, {mainKeys::kOption3Caption}, true}},
      {kMain, mainKeys::kWeaponsStay, labelled(R::CheckBox, {"Label2"})},
      {kMain, mainKeys::kDedicatedServer, labelled(R::CheckBox, {"Label4"})},
      {kMain, mainKeys::kExecConfig, labelled(R::CheckBox, {"Label5"})},
      // The configuration file's box lies under the check box that turns it on.
      {kMain, mainKeys::kConfigFile, labelled(R::TextBox, {"Label5"})},
      {kMain, mainKeys::kCloseOnLaunch, labelled(R::CheckBox, {"Label6"})},
      {kMain, mainKeys::kServerName, named(R::TextBox, "Server name")},

      // The add-map dialog.
      {kAddMap, keys::addMap::kTypedMap, labelled(R::TextBox, {"Label2"})},

      // The mod dialogs: two fields in a row, then a table of options, each row's fields named
      // by the row's label and the column's heading.
      {kModDialogs, mod::kModName, labelled(R::TextBox, {"Label1"})},
      {kModDialogs, mod::kFolderName, labelled(R::TextBox, {"Label2"})},
      {kModDialogs, mod::kOption1On, labelled(R::CheckBox, {"Label3"})},
      {kModDialogs, mod::kOption1Caption, labelled(R::TextBox, {"Label3", "Label10"})},
      {kModDialogs, mod::kOption1Prefix, labelled(R::TextBox, {"Label3", "Label11"})},
      {kModDialogs, mod::kOption2On, labelled(R::CheckBox, {"Label6"})},
      {kModDialogs, mod::kOption2Caption, labelled(R::TextBox, {"Label6", "Label10"})},
      {kModDialogs, mod::kOption2Prefix, labelled(R::TextBox, {"Label6", "Label11"})},
      {kModDialogs, mod::kOption3On, labelled(R::CheckBox, {"Label4"})},
      {kModDialogs, mod::kOption3Caption, labelled(R::TextBox, {"Label4", "Label10"})},
      {kModDialogs, mod::kOption3Prefix, labelled(R::TextBox, {"Label4", "Label11"})},
      {kModDialogs, mod::kExtraCommandLineOn, labelled(R::CheckBox, {"Label5"})},
      {kModDialogs, mod::kExtraCommandLine, labelled(R::TextBox, {"Label5"})},

      // Help and credits.
      {kInfo, keys::infoWindow::kLink, named(R::Link, {})},
  };
  return kEntries;
}

// Forms are matched by name. Any form that is not the main, add-map, add-mod or edit-mod form
// counts as help or credits; for example, "q2edit" gives 4.
unsigned formBit(const Form& form) {
  if (form.name == mainWindowForm().name) return kMain;
  if (form.name == addMapForm().name) return kAddMap;
  if (form.name == addModForm().name || form.name == editModForm().name) return kModDialogs;
  return kInfo;
}

// Pictures, strips, ellipses, bars, lines and holders have no screen-reader role, so they fall
// through to Decoration.
AccessibleRole usualRole(Kind kind) {
  switch (kind) {
    case Kind::List:
      return AccessibleRole::List;
    case Kind::TextBox:
      return AccessibleRole::TextBox;
    case Kind::CheckBox:
      return AccessibleRole::CheckBox;
    case Kind::Label:
      return AccessibleRole::Label;
    case Kind::Button:
      return AccessibleRole::Button;
    case Kind::Panel:
      return AccessibleRole::Panel;
    case Kind::Picture:
    case Kind::Strip:
    case Kind::Ellipse:
    case Kind::Bar:
    case Kind::Line:
    case Kind::Holder:
      break;
  }
  return AccessibleRole::Decoration;
}

// Only space, tab, CR and LF are stripped, so "  Option 1\n" becomes "Option 1".
std::string trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

// In the main window the bit is 1. The QUIT entry (mask 14) fails the AND test, so Picture2 reads
// as "START SERVER".
Accessible accessibleOf(const Form& form, const Element& element) {
  const unsigned bit = formBit(form);
  for (const Entry& entry : entries()) {
    if ((entry.forms & bit) != 0 && entry.element == element.name) return entry.accessible;
  }
  return {usualRole(element.kind), {}, {}, false};
}

bool isInteractive(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button:
    case AccessibleRole::CheckBox:
    case AccessibleRole::TextBox:
    case AccessibleRole::List:
    case AccessibleRole::Link:
      return true;
    case AccessibleRole::Label:
    case AccessibleRole::Panel:
    case AccessibleRole::Decoration:
      break;
  }
  return false;
}

std::string accessibleName(const Form& form, const Element& element,
                           const std::function<std::string(std::string_view)>& textOf) {
  const Accessible accessible = accessibleOf(form, element);
  // A decoration stays nameless even when it has text.
  if (accessible.role == AccessibleRole::Decoration) return {};
  if (!accessible.name.empty()) return std::string(accessible.name);
  // This branch also covers the link entry, which has neither a name nor labels, so the link reads
  // its own text.
  if (accessible.labels.empty()) {
    // Labels, links and captioned buttons say what they are; a text box's text is its value.
    const bool ownText = accessible.role == AccessibleRole::Label ||
                         accessible.role == AccessibleRole::Link ||
                         accessible.role == AccessibleRole::Button;
    return ownText ? trimmed(textOf(element.name)) : std::string();
  }
  // For the mod dialogs' kOption2Caption, the labels {"Label6", "Label10"} give "Option 2" and
  // "Caption", so the name is "Option 2 Caption". Empty label texts are skipped, which prevents
  // double spaces; if every label is empty, the result is empty.
  std::string name;
  for (std::string_view label : accessible.labels) {
    const std::string text = trimmed(textOf(label));
    if (text.empty()) continue;
    if (!name.empty()) name += ' ';
    name += text;
  }
  return name;
}

// Uses the texts stored in the form's rows. A label key with no matching element counts as empty
// text.
std::string accessibleName(const Form& form, const Element& element) {
  return accessibleName(form, element, [&form](std::string_view name) {
    const Element* row = findElement(form, name);
    return row ? std::string(row->text) : std::string();
  });
}

// Calls accessibleOf for every element, so the cost is elements × table entries. In the main
// window, "Label5" returns both the scfg check box and the scfgfile text box, in that order.
std::vector<const Element*> elementsNamedBy(const Form& form, std::string_view label) {
  std::vector<const Element*> named;
  for (const Element& element : form.elements) {
    const Accessible accessible = accessibleOf(form, element);
    if (std::find(accessible.labels.begin(), accessible.labels.end(), label) !=
        accessible.labels.end()) {
      named.push_back(&element);
    }
  }
  return named;
}

// Returns true for an empty name as well. Each byte is cast to unsigned char first, because
// std::isalnum is undefined for negative values other than EOF.
bool isBareGlyph(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0;
  });
}

}  // namespace tfp::forms
