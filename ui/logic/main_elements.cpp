#include "logic/main_elements.h"

#include "launch.h"
#include "logic/main_events.h"
#include "q2m.h"

namespace tfp::logic {
namespace {

template <typename Id>
struct Named {
  std::string_view element;
  Id id;
};

constexpr Named<TextId> kTextBoxes[] = {
    {"sfrag", TextId::FragLimit},   {"stime", TextId::TimeLimit},
    {"smaxcl", TextId::MaxClients}, {"sop1", TextId::Option1Value},
    {"sop2", TextId::Option2Value}, {"sop3", TextId::Option3Value},
    {"Text1", TextId::ServerName},  {"scfgfile", TextId::ConfigFile},
};

constexpr Named<CheckId> kCheckBoxes[] = {
    {"sweapons", CheckId::WeaponsStay},
    {"sded", CheckId::DedicatedServer},
    {"scfg", CheckId::ExecConfig},
    {"sclose", CheckId::CloseOnLaunch},
};

constexpr Named<ListId> kLists[] = {
    {"List1", ListId::MapList},
    {"List2", ListId::ModList},
    {"List3c", ListId::OfferedMapList},
    {"List4c", ListId::CycleList},
};

constexpr Named<ClickHandler> kClicks[] = {
    {"Command6", addModClicked},
    {"Command8", editModClicked},
    {"Command7", removeModClicked},
    {"Command2", addMapClicked},
    {"Command3", removeMapClicked},
    {"Command5", [](Launcher& launcher) { launcher.host.showWindow(Window::Help); }},
    {"Command4", [](Launcher& launcher) { launcher.host.showWindow(Window::Credits); }},
    {"plus", addToCycleClicked},
    {"minus", removeFromCycleClicked},
    {"clear", clearCycleClicked},
    {"Picture5", singleTabClicked},
    {"Picture4", cycleTabClicked},
    {"Picture3", launch},  // the launch button's hover image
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
      {"Command6", &s.addModButton},       {"Command7", &s.removeModButton},
      {"Command8", &s.editModButton},      {"Command2", &s.addMapButton},
      {"Command3", &s.removeMapButton},    {"plus", &s.addToCycleButton},
      {"minus", &s.removeFromCycleButton}, {"Picture2", &s.launchButton},
  };
  for (const auto& [name, button] : buttons) {
    if (name == element) return {&button->enabled};
  }
  const std::pair<std::string_view, const Caption*> captions[] = {
      {"mop1", &s.option1Caption}, {"mop2", &s.option2Caption}, {"mop3", &s.option3Caption}};
  for (const auto& [name, caption] : captions) {
    if (name == element) return {nullptr, &caption->visible, &caption->text};
  }
  if (element == "sFoldername") return {nullptr, nullptr, &s.modFolder};
  if (element == "m") return {nullptr, nullptr, &s.mapTitle};
  if (element == "List1") return {nullptr, &s.mapList.visible};
  if (element == "cycle") return {nullptr, &s.cyclePanel.visible};
  if (element == "Picture5") return {nullptr, nullptr, nullptr, &s.singleMapTab};
  if (element == "Picture4") return {nullptr, nullptr, nullptr, &s.cycleTab};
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
