#include "logic/dialog_host.h"

#include "logic/dialog_logic.h"

namespace tfp::logic {

void DialogHost::showWindow(Window window) {
  if (window == Window::Q2M) return;
  if (isOpen(window)) {
    bringToFront(window);
    return;
  }
  if (!q2m_) return;
  ModFields fields;
  if (window == Window::q2edit) {
    const auto loaded = q2editLoad(*q2m_);
    if (!loaded) return;  // the missing-record path has run
    fields = *loaded;
  }
  open_.insert(window);
  createDialog(window, fields);
}

void DialogHost::closeWindow(Window window) {
  if (window == Window::Q2M) {
    closeMainWindow();
  } else if (open_.erase(window) != 0) {
    destroyDialog(window);
  }
}

}  // namespace tfp::logic
