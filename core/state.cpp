/*
 * Each id accessor maps an enum value to its member, and the non-const overloads reuse the const
 * switch, so each mapping lives in one place. The setters store a value and then call the
 * listener, if one is set. The free functions flip the two views and switch the mod controls on or
 * off as a group.
 */
#include "state.h"

#include "utf8.h"

namespace tfp {

// Each decodeUtf8 call moves i past one whole character, so the cut never splits a multi-byte
// sequence: "héllo" with maxLength 2 stops at i = 3 and keeps "hé".
std::string limitCharacters(const std::string& text, std::size_t maxLength) {
  if (maxLength == 0) return text;
  std::size_t i = 0;
  for (std::size_t characters = 0; characters < maxLength && i < text.size(); ++characters) {
    decodeUtf8(text, i);
  }
  return text.substr(0, i);
}

// This placeholder item is cleared by removeCyclePlaceholder at start-up, before mapcycle.tvn is
// loaded.
Q2MState::Q2MState() {
  cycleList.addItem("List4c");
}

TextBox& Q2MState::text(TextId id) {
  return const_cast<TextBox&>(static_cast<const Q2MState&>(*this).text(id));
}

const TextBox& Q2MState::text(TextId id) const {
  // ServerName breaks out to the return below, so every path returns a reference; any unlisted
  // value also yields serverName.
  switch (id) {
    case TextId::FragLimit:
      return fragLimit;
    case TextId::TimeLimit:
      return timeLimit;
    case TextId::MaxClients:
      return maxClients;
    case TextId::Option1Value:
      return option1Value;
    case TextId::Option2Value:
      return option2Value;
    case TextId::Option3Value:
      return option3Value;
    case TextId::ConfigFile:
      return configFile;
    case TextId::ServerName:
      break;
  }
  return serverName;
}

CheckBox& Q2MState::check(CheckId id) {
  return const_cast<CheckBox&>(static_cast<const Q2MState&>(*this).check(id));
}

const CheckBox& Q2MState::check(CheckId id) const {
  switch (id) {
    case CheckId::WeaponsStay:
      return weaponsStay;
    case CheckId::DedicatedServer:
      return dedicatedServer;
    case CheckId::ExecConfig:
      return execConfig;
    case CheckId::CloseOnLaunch:
      break;
  }
  return closeOnLaunch;
}

ListBox& Q2MState::list(ListId id) {
  return const_cast<ListBox&>(static_cast<const Q2MState&>(*this).list(id));
}

const ListBox& Q2MState::list(ListId id) const {
  switch (id) {
    case ListId::MapList:
      return mapList;
    case ListId::ModList:
      return modList;
    case ListId::OfferedMapList:
      return offeredMapList;
    case ListId::CycleList:
      break;
  }
  return cycleList;
}

void Q2MState::setText(TextId id, const std::string& value) {
  TextBox& box = text(id);
  // The text is trimmed before the listener is called, so a handler sees only what the box holds.
  box.text = limitCharacters(value, box.maxLength);
  if (listener) listener->textChanged(id);
}

void Q2MState::setCheck(CheckId id, Check value) {
  check(id).value = value;
  if (listener) listener->checkClicked(id);
}

bool Q2MState::select(ListId id, int index) {
  if (!list(id).setSelectedIndex(index)) return false;
  // With no listener set, for example before Q2M registers itself, the selection still changes but
  // no handler runs.
  if (listener) listener->listClicked(id);
  return true;
}

namespace {

void setModControls(Q2MState& s, bool enabled) {
  // The lists below cover 3 buttons, 7 text boxes and 4 check boxes, which are the 14 mod
  // controls.
  for (Button* b : {&s.removeModButton, &s.editModButton, &s.launchButton}) b->enabled = enabled;
  for (TextBox* t : {&s.fragLimit, &s.timeLimit, &s.maxClients, &s.configFile, &s.option1Value,
                     &s.option2Value, &s.option3Value}) {
    t->enabled = enabled;
  }
  for (CheckBox* c : {&s.weaponsStay, &s.dedicatedServer, &s.execConfig, &s.closeOnLaunch})
    c->enabled = enabled;
}

}  // namespace

void disableModControls(Q2MState& state) {
  setModControls(state, false);
}

void enableModControls(Q2MState& state) {
  setModControls(state, true);
}

void showSingleMapView(Q2MState& state) {
  state.mapList.visible = true;
  state.cyclePanel.visible = false;
  state.singleMapTab = TabImage::SingleActive;
  state.cycleTab = TabImage::CycleInactive;
}

void showCycleView(Q2MState& state) {
  state.mapList.visible = false;
  state.cyclePanel.visible = true;
  state.singleMapTab = TabImage::SingleInactive;
  state.cycleTab = TabImage::CycleActive;
}

void removeCyclePlaceholder(Q2MState& state) {
  if (state.cycleList.count() > 0 && state.cycleList.item(0) == "List4c") state.cycleList.clear();
}

void enterCycleView(Q2MState& state) {
  // The list is cleared first, so entering the cycle view again does not add the maps twice.
  state.offeredMapList.clear();
  if (state.mapList.count() > 0) state.offeredMapList.addItems(state.mapList.items());
  showCycleView(state);
  state.addMapButton.enabled = false;
  state.removeMapButton.enabled = false;
  state.mapTitle.clear();
}

}  // namespace tfp
