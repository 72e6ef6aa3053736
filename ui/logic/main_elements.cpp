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
    {"sfrag", TextId::sfrag}, {"stime", TextId::stime},       {"smaxcl", TextId::smaxcl},
    {"sop1", TextId::sop1},   {"sop2", TextId::sop2},         {"sop3", TextId::sop3},
    {"Text1", TextId::Text1}, {"scfgfile", TextId::scfgfile},
};

constexpr Named<CheckId> kCheckBoxes[] = {
    {"sweapons", CheckId::sweapons},
    {"sded", CheckId::sded},
    {"scfg", CheckId::scfg},
    {"sclose", CheckId::sclose},
};

constexpr Named<ListId> kLists[] = {
    {"List1", ListId::List1},
    {"List2", ListId::List2},
    {"List3c", ListId::List3c},
    {"List4c", ListId::List4c},
};

constexpr Named<ClickHandler> kClicks[] = {
    {"Command6", Command6Click},
    {"Command8", Command8Click},
    {"Command7", Command7Click},
    {"Command2", Command2Click},
    {"Command3", Command3Click},
    {"Command5", [](Q2M& q2m) { q2m.host.showWindow(Window::Help); }},
    {"Command4", [](Q2M& q2m) { q2m.host.showWindow(Window::copyright); }},
    {"plus", plusClick},
    {"minus", minusClick},
    {"clear", clearClick},
    {"Picture5", Picture5Click},
    {"Picture4", Picture4Click},
    {"Picture3", Command1},  // the launch button's hover image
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
      {"Command6", &s.Command6}, {"Command7", &s.Command7}, {"Command8", &s.Command8},
      {"Command2", &s.Command2}, {"Command3", &s.Command3}, {"plus", &s.plus},
      {"minus", &s.minus},       {"Picture2", &s.Picture2},
  };
  for (const auto& [name, button] : buttons) {
    if (name == element) return {&button->enabled};
  }
  const std::pair<std::string_view, const Caption*> captions[] = {
      {"mop1", &s.mop1}, {"mop2", &s.mop2}, {"mop3", &s.mop3}};
  for (const auto& [name, caption] : captions) {
    if (name == element) return {nullptr, &caption->visible, &caption->text};
  }
  if (element == "sFoldername") return {nullptr, nullptr, &s.sFoldername};
  if (element == "m") return {nullptr, nullptr, &s.m};
  if (element == "List1") return {nullptr, &s.List1.visible};
  if (element == "cycle") return {nullptr, &s.cycle.visible};
  if (element == "Picture5") return {nullptr, nullptr, nullptr, &s.Picture5};
  if (element == "Picture4") return {nullptr, nullptr, nullptr, &s.Picture4};
  return {};
}

ClickHandler clickHandlerOf(std::string_view element) {
  return find(kClicks, element).value_or(nullptr);
}

void listRowSelected(Q2M& q2m, ListId list, int row) {
  if (list == ListId::List2) {
    q2m.List2SelectedByUser(row);
  } else {
    q2m.state.select(list, row);
  }
}

void listFocusChanged(Q2M& q2m, ListId list, bool gained) {
  if (list != ListId::List2) return;  // only the mod list's focus means something
  if (gained) {
    q2m.List2GotFocus();
  } else {
    q2m.List2LostFocus();
  }
}

void checkBoxClicked(Q2M& q2m, CheckId box) {
  q2m.state.setCheck(box, toggledCheck(q2m.state.check(box).value));
}

void textEdited(Q2M& q2m, TextId box, const std::string& text) {
  q2m.state.setText(box, text);
}

void launchKeyPressed(Q2M& q2m) {
  if (q2m.state.Picture2.enabled) Command1(q2m);
}

}  // namespace tfp::logic
