#include "q2m.h"

#include "maptitles.h"
#include "modrecord.h"

namespace tfp {

Q2M::Q2M(Platform& platform, Host& host) : platform(platform), host(host) {
  state.listener = this;
}

Q2M::~Q2M() {
  state.listener = nullptr;
}

void Q2M::List2GotFocus() {
  state.focuscontr = true;
  // Nothing ever holds the launch button back here: the flag that could is never cleared.
  state.Picture2.enabled = true;
}

void Q2M::List2LostFocus() {
  state.focuscontr = false;
}

void Q2M::List2SelectedByUser(int row) {
  if (!state.focuscontr) List2GotFocus();
  state.select(ListId::List2, row);
}

void Q2M::labelClicked(CheckId id) {
  state.setCheck(id, toggledCheck(state.check(id).value));
  savesettings(*this);
}

void Q2M::textChanged(TextId id) {
  // The server name belongs to no mod; the settings are saved only when the user changed them.
  if (id != TextId::Text1 && !state.focuscontr) savesettings(*this);
}

void Q2M::checkClicked(CheckId) {
  if (!state.focuscontr) savesettings(*this);
}

void Q2M::listClicked(ListId id) {
  switch (id) {
    case ListId::List2:
      modpro(*this);
      break;
    case ListId::List1:
      mappro(state);
      break;
    case ListId::List3c:
      if (state.List3c.selectedIndex() >= 0) state.plus.enabled = true;
      break;
    case ListId::List4c:
      if (state.List4c.selectedIndex() >= 0) state.minus.enabled = true;
      break;
  }
}

}  // namespace tfp
