/*
 * Opens each dialog at most once, keeping the open ones in a set, and leaves making, raising and
 * destroying windows to the view's virtual methods.
 */
#include "logic/dialog_host.h"

#include "logic/dialog_logic.h"

namespace tfp::logic {

void DialogHost::showWindow(Window window) {
  if (window == Window::Main) return;
  if (isOpen(window)) {
    bringToFront(window);
    return;
  }
  if (!launcher_) return;
  ModFields fields;
  if (window == Window::EditMod) {
    const auto loaded = editModLoad(*launcher_);
    if (!loaded) return;  // the missing-record path has run
    fields = *loaded;
  }
  // Marked open before createDialog runs, so a second show of the same dialog during its creation
  // only brings it to the front.
  open_.insert(window);
  createDialog(window, fields);
}

void DialogHost::closeWindow(Window window) {
  if (window == Window::Main) {
    closeMainWindow();
  } else if (open_.erase(window) != 0) {
    destroyDialog(window);
  }
}

}  // namespace tfp::logic
