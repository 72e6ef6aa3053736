#include "launcher.h"

#include "listfiles.h"

#include "maptitles.h"
#include "modrecord.h"

namespace tfp {

Launcher::Launcher(Platform& platform, Host& host) : platform(platform), host(host) {
  state.listener = this;
}

Launcher::~Launcher() {
  state.listener = nullptr;
}

void Launcher::modListFocusGained() {
  state.modListHasFocus = true;
  // Nothing ever holds the launch button back here: the flag that could is never cleared.
  state.launchButton.enabled = true;
}

void Launcher::modListFocusLost() {
  state.modListHasFocus = false;
}

void Launcher::modListRowSelected(int row) {
  if (!state.modListHasFocus) modListFocusGained();
  state.select(ListId::ModList, row);
}

void Launcher::labelClicked(CheckId id) {
  state.setCheck(id, toggledCheck(state.check(id).value));
  saveModSettings(*this);
}

void Launcher::textChanged(TextId id) {
  // The server name belongs to no mod; the settings are saved only when the user changed them.
  if (id != TextId::ServerName && !state.modListHasFocus) saveModSettings(*this);
}

void Launcher::checkClicked(CheckId) {
  if (!state.modListHasFocus) saveModSettings(*this);
}

void Launcher::listClicked(ListId id) {
  switch (id) {
    case ListId::ModList:
      loadSelectedModRecord(*this);
      break;
    case ListId::MapList:
      showSelectedMapTitle(state);
      break;
    case ListId::OfferedMapList:
      if (state.offeredMapList.selectedIndex() >= 0) state.addToCycleButton.enabled = true;
      break;
    case ListId::CycleList:
      if (state.cycleList.selectedIndex() >= 0) state.removeFromCycleButton.enabled = true;
      break;
  }
}

}  // namespace tfp
