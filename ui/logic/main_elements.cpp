#include "logic/main_elements.h"

#include "forms/element_keys.h"
#include "launch.h"
#include "logic/main_events.h"
#include "launcher.h"

namespace tfp::logic {
namespace {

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

template <typename Id, std::size_t N>
std::optional<Id> find(const Named<Id> (&table)[N], std::string_view element) {
  for (const Named<Id>& row : table) {
    if (row.element == element) return row.id;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TextId> textBoxOf(std::string_view element) {
  return find(kTextBoxes, element);
}

std::optional<CheckId> checkBoxOf(std::string_view element) {
  return find(kCheckBoxes, element);
}

std::optional<ListId> listOf(std::string_view element) {
  return find(kLists, element);
}

Mirror mirrorOf(const Q2MState& s, std::string_view element) {
  const std::pair<std::string_view, const Button*> buttons[] = {
      {keys::mainWindow::kAddModButton, &s.addModButton},
      {keys::mainWindow::kRemoveModButton, &s.removeModButton},
      {keys::mainWindow::kEditModButton, &s.editModButton},
      {keys::mainWindow::kAddMapButton, &s.addMapButton},
      {keys::mainWindow::kRemoveMapButton, &s.removeMapButton},
      {keys::mainWindow::kAddToCycleButton, &s.addToCycleButton},
      {keys::mainWindow::kRemoveFromCycleButton, &s.removeFromCycleButton},
      {keys::kImageButton, &s.launchButton},
  };
  for (const auto& [name, button] : buttons) {
    if (name == element) return {&button->enabled};
  }
  const std::pair<std::string_view, const Caption*> captions[] = {
      {keys::mainWindow::kOption1Caption, &s.option1Caption},
      {keys::mainWindow::kOption2Caption, &s.option2Caption},
      {keys::mainWindow::kOption3Caption, &s.option3Caption}};
  for (const auto& [name, caption] : captions) {
    if (name == element) return {nullptr, &caption->visible, &caption->text};
  }
  if (element == keys::mainWindow::kModFolder) return {nullptr, nullptr, &s.modFolder};
  if (element == keys::mainWindow::kMapTitle) return {nullptr, nullptr, &s.mapTitle};
  if (element == keys::mainWindow::kMapList) return {nullptr, &s.mapList.visible};
  if (element == keys::mainWindow::kCyclePanel) return {nullptr, &s.cyclePanel.visible};
  if (element == keys::mainWindow::kSingleMapTab)
    return {nullptr, nullptr, nullptr, &s.singleMapTab};
  if (element == keys::mainWindow::kCycleTab) return {nullptr, nullptr, nullptr, &s.cycleTab};
  return {};
}

ClickHandler clickHandlerOf(std::string_view element) {
  return find(kClicks, element).value_or(nullptr);
}

void listRowSelected(Launcher& launcher, ListId list, int row) {
  if (list == ListId::ModList) {
    launcher.modListRowSelected(row);
  } else {
    launcher.state.select(list, row);
  }
}

void listFocusChanged(Launcher& launcher, ListId list, bool gained) {
  if (list != ListId::ModList) return;  // only the mod list's focus means something
  if (gained) {
    launcher.modListFocusGained();
  } else {
    launcher.modListFocusLost();
  }
}

void checkBoxClicked(Launcher& launcher, CheckId box) {
  launcher.state.setCheck(box, toggledCheck(launcher.state.check(box).value));
}

void textEdited(Launcher& launcher, TextId box, const std::string& text) {
  launcher.state.setText(box, text);
}

void launchKeyPressed(Launcher& launcher) {
  if (launcher.state.launchButton.enabled) launch(launcher);
}

}  // namespace tfp::logic
