// The program's windows as a host sees them: which dialogs are open, each at most once, and what
// opening one needs. A view implements only how a window is made, brought to the front, and
// destroyed; the rules live here.
#pragma once

#include <set>

#include "host.h"
#include "modrecord.h"

namespace tfp {
class Launcher;
}  // namespace tfp

namespace tfp::logic {

class DialogHost : public Host {
 public:
  void attach(Launcher* launcher) { launcher_ = launcher; }
  bool isOpen(Window window) const { return open_.count(window) != 0; }

  // Shows a dialog modeless: one that is open only comes to the front, as it is; the edit dialog
  // opens only when the selected mod's record could be read (else the missing-record path runs).
  void showWindow(Window window) final;
  // Closes a dialog if it is open, or the main window.
  void closeWindow(Window window) final;
  // The view tells that a dialog has gone by its own close box: it is no longer open.
  void dialogClosed(Window window) { open_.erase(window); }

 protected:
  // Makes and shows the dialog; `fields` are the mod dialogs' initial values.
  virtual void createDialog(Window window, const ModFields& fields) = 0;
  virtual void bringToFront(Window window) = 0;
  virtual void destroyDialog(Window window) = 0;
  virtual void closeMainWindow() = 0;

 private:
  Launcher* launcher_ = nullptr;
  std::set<Window> open_;
};

}  // namespace tfp::logic
