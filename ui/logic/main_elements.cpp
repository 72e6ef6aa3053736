/*
 * Ties the main window's element names to the launcher's state: fixed tables map names to text
 * box, check box, list and click-handler ids, mainWindowShown copies the state into one Shown
 * entry per element for a view to apply, and the event functions route edits, clicks, row picks,
 * focus changes and keys back to the launcher. focusAfter uses the same Shown entries, falling
 * back to the window table, to move the focus off an element that can no longer hold it.
 */
#include "logic/main_elements.h"

#include "forms/element_keys.h"
#include "launch.h"
#include "launcher.h"
#include "logic/focus_order.h"
#include "logic/main_events.h"

namespace tfp::logic {
namespace {

// One row of a lookup table: an element name and what it stands for.
template <typename Id>
struct Named {
  std::string_view element;
  Id id;
};

constexpr Named<TextId> kTextBoxes[] = {
    {keys::mainWindow::kFragLimit, TextId::FragLimit},
    {keys::mainWindow::kTimeLimit, TextId::TimeLimit},
    {keys::mainWindow::kMaxClients, TextId::MaxClients},
    {keys::mainWindow::kOption1Value, TextId::Option1Value},
    {keys::mainWindow::kOption2Value, TextId::Option2Value},
    {keys::mainWindow::kOption3Value, TextId::Option3Value},
    {keys::mainWindow::kServerName, TextId::ServerName},
    {keys::mainWindow::kConfigFile, TextId::ConfigFile},
};

constexpr Named<CheckId> kCheckBoxes[] = {
    {keys::mainWindow::kWeaponsStay, CheckId::WeaponsStay},
    {keys::mainWindow::kDedicatedServer, CheckId::DedicatedServer},
    {keys::mainWindow::kExecConfig, CheckId::ExecConfig},
    {keys::mainWindow::kCloseOnLaunch, CheckId::CloseOnLaunch},
};

constexpr Named<ListId> kLists[] = {
    {keys::mainWindow::kMapList, ListId::MapList},
    {keys::mainWindow::kModList, ListId::ModList},
    {keys::mainWindow::kOfferedMapList, ListId::OfferedMapList},
    {keys::mainWindow::kCycleList, ListId::CycleList},
};

// What a click on a button or an image does.
using ClickHandler = void (*)(Launcher& launcher);
// The hover image, not the launch button's own image, carries the launch click.
constexpr Named<ClickHandler> kClicks[] = {
    {keys::mainWindow::kAddModButton, addModClicked},
    {keys::mainWindow::kEditModButton, editModClicked},
    {keys::mainWindow::kRemoveModButton, removeModClicked},
    {keys::mainWindow::kAddMapButton, addMapClicked},
    {keys::mainWindow::kRemoveMapButton, removeMapClicked},
    {keys::mainWindow::kHelpButton,
     [](Launcher& launcher) { launcher.host.showWindow(Window::Help); }},
    {keys::mainWindow::kCreditsButton,
     [](Launcher& launcher) { launcher.host.showWindow(Window::Credits); }},
    {keys::mainWindow::kAddToCycleButton, addToCycleClicked},
    {keys::mainWindow::kRemoveFromCycleButton, removeFromCycleClicked},
    {keys::mainWindow::kClearCycleButton, clearCycleClicked},
    {keys::mainWindow::kSingleMapTab, singleTabClicked},
    {keys::mainWindow::kCycleTab, cycleTabClicked},
    {keys::kImageButtonHover, launch},  // the launch button's hover image
};

// A linear scan; the first row with that name wins, and a name absent from the table gives
// nullopt.
template <typename Id, std::size_t N>
std::optional<Id> find(const Named<Id> (&table)[N], std::string_view element) {
  for (const Named<Id>& row : table) {
    if (row.element == element) return row.id;
  }
  return std::nullopt;
}

std::optional<TextId> textBoxOf(std::string_view element) {
  return find(kTextBoxes, element);
}

std::optional<CheckId> checkBoxOf(std::string_view element) {
  return find(kCheckBoxes, element);
}

std::optional<ListId> listOf(std::string_view element) {
  return find(kLists, element);
}

// Null for names that are not elements of the main window's form.
const forms::Element* rowOf(std::string_view element) {
  return forms::findElement(forms::mainWindowForm(), element);
}

}  // namespace

std::vector<Shown> mainWindowShown(Launcher& launcher) {
  namespace main = keys::mainWindow;
  const Q2MState& s = launcher.state;
  std::vector<Shown> shown;
  shown.reserve(40);
  // Each entry names one element; fields left unset leave that property to the window table.
  const auto add = [&shown](std::string_view element) -> Shown& {
    shown.emplace_back();
    shown.back().element = element;
    return shown.back();
  };
  for (const auto& [element, id] : kTextBoxes) {
    const TextBox& box = s.text(id);
    Shown& text = add(element);
    text.visible = box.visible;
    text.enabled = box.enabled;
    text.text = box.text;
  }
  for (const auto& [element, id] : kCheckBoxes) {
    Shown& check = add(element);
    check.enabled = s.check(id).enabled;
    check.check = s.check(id).value;
  }
  for (const auto& [element, id] : kLists) {
    Shown& list = add(element);
    list.list = &s.list(id);
    // Only the map list's visibility is tracked; the other lists keep the table's.
    if (id == ListId::MapList) list.visible = s.mapList.visible;  // the single-map view's
  }
  const std::pair<std::string_view, const Button*> buttons[] = {
      {main::kAddModButton, &s.addModButton},
      {main::kRemoveModButton, &s.removeModButton},
      {main::kEditModButton, &s.editModButton},
      {main::kAddMapButton, &s.addMapButton},
      {main::kRemoveMapButton, &s.removeMapButton},
      {main::kAddToCycleButton, &s.addToCycleButton},
      {main::kRemoveFromCycleButton, &s.removeFromCycleButton},
  };
  // Buttons carry only whether they are enabled.
  for (const auto& [element, button] : buttons) add(element).enabled = button->enabled;
  const std::pair<std::string_view, const Caption*> captions[] = {
      {main::kOption1Caption, &s.option1Caption},
      {main::kOption2Caption, &s.option2Caption},
      {main::kOption3Caption, &s.option3Caption},
  };
  for (const auto& [element, caption] : captions) {
    Shown& label = add(element);
    label.visible = caption->visible;
    label.text = caption->text;
  }
  add(main::kModFolder).text = s.modFolder;
  add(main::kMapTitle).text = s.mapTitle;
  add(main::kCyclePanel).visible = s.cyclePanel.visible;
  add(main::kSingleMapTab).image = forms::tabImage(s.singleMapTab);
  add(main::kCycleTab).image = forms::tabImage(s.cycleTab);
  // START SERVER: its image is the button; its hover image shows the same tool tip.
  Shown& launchImage = add(main::kLaunchButton);
  launchImage.enabled = s.launchButton.enabled;
  launchImage.launchToolTip = true;
  add(main::kLaunchButtonHover).launchToolTip = true;
  return shown;
}

std::string_view focusAfter(const std::vector<Shown>& shown, std::string_view focused) {
  const auto find = [&shown](std::string_view element) -> const Shown* {
    for (const Shown& s : shown) {
      if (s.element == element) return &s;
    }
    return nullptr;
  };
  const forms::Form& form = forms::mainWindowForm();
  // An element can hold the focus when it is enabled and it and every holder up to the window are
  // visible, each value taken from its Shown entry where that sets it and from the table
  // otherwise.
  const auto canHold = [&](const forms::Element& element) {
    const Shown* s = find(element.name);
    if (!(s && s->enabled ? *s->enabled : element.enabled)) return false;
    for (const forms::Element* e = &element; e;
         e = e->parent.empty() ? nullptr : forms::findElement(form, e->parent)) {
      const Shown* holder = find(e->name);
      if (!(holder && holder->visible ? *holder->visible : e->visible)) return false;
    }
    return true;
  };
  const forms::Element* row = rowOf(focused);
  // A name unknown to the form, or a focused element that still qualifies, keeps the focus;
  // otherwise it moves to the next in tab order, or to nothing when none qualifies.
  if (!row || canHold(*row)) return focused;
  return nextInTabOrder(form, focused, canHold);
}

void textEdited(Launcher& launcher, std::string_view element, const std::string& text) {
  // Names that are not text boxes are ignored.
  if (const auto id = textBoxOf(element)) launcher.state.setText(*id, text);
}

void elementClicked(Launcher& launcher, std::string_view element) {
  if (const auto box = checkBoxOf(element)) {
    // A check box flips its value through toggledCheck.
    launcher.state.setCheck(*box, toggledCheck(launcher.state.check(*box).value));
    return;
  }
  const forms::Element* row = rowOf(element);
  // A label tied to a check box through forCheckBox hands the click to the launcher; otherwise a
  // button or image with a handler runs it, and anything else does nothing.
  if (const auto box = row ? checkBoxOf(row->forCheckBox) : std::nullopt) {
    launcher.labelClicked(*box);
  } else if (const auto click = find(kClicks, element)) {
    (*click)(launcher);
  }
}

void rowClicked(Launcher& launcher, std::string_view element, int row) {
  const auto list = listOf(element);
  // A click on the row already selected, or on an element that is not a list, changes nothing.
  if (!list || launcher.state.list(*list).selectedIndex() == row) return;
  // The mod list goes through the launcher; the other lists are selected in the state directly.
  if (*list == ListId::ModList) {
    launcher.modListRowSelected(row);
  } else {
    launcher.state.select(*list, row);
  }
}

void focusChanged(Launcher& launcher, std::string_view element, bool gained) {
  // Only the mod list reacts to focus.
  if (listOf(element) != ListId::ModList) return;
  if (gained) {
    launcher.modListFocusGained();
  } else {
    launcher.modListFocusLost();
  }
}

bool keyPressed(Launcher& launcher, std::string_view element, Key key) {
  // Ctrl+Return is consumed on any element, starting the server only while the launch button is
  // enabled.
  if (key == Key::ControlEnter) {
    if (launcher.state.launchButton.enabled) launch(launcher);
    return true;
  }
  const forms::Element* row = rowOf(element);
  // On a button any other key acts as a click; elsewhere the key is left unhandled.
  if (!row || row->kind != forms::Kind::Button) return false;
  elementClicked(launcher, element);
  return true;
}

}  // namespace tfp::logic
