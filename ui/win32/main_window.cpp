/*
 * MainWindow shows the launcher's state in the main form's controls and hands the user's input to
 * the logic handlers. Every handler runs through handle(), which then has the host refresh all
 * windows, so a change made from one window shows everywhere. refresh() asks the logic for each
 * element's shown state, applies it under a RefreshGuard, and only afterwards moves the focus.
 * start() must run create, load, refresh, show, in that order. Closing runs the unload sequence at
 * most once, guarded by closedForProgram_, and destroyed() sets closed_, which ends the message
 * loop.
 */
#include "win32/main_window.h"

#include <optional>
#include <string>

#include "forms/element_keys.h"
#include "launch.h"
#include "logic/launch_menu.h"
#include "logic/main_elements.h"
#include "logic/main_events.h"
#include "settings.h"
#include "win32/window_host.h"

namespace tfp::win32 {

MainWindow::MainWindow(Launcher& launcher, WindowHost& host)
    : FormWindow(forms::mainWindowForm()), launcher_(launcher), host_(host) {}

template <typename Handler>
void MainWindow::handle(Handler handler) {
  handler();
  // After the handler, so that what it changed is what gets shown.
  host_.refreshAll();
}

bool MainWindow::start() {
  if (!create(nullptr)) return false;
  // Loaded before the first refresh, so the window first appears with the loaded state.
  loadSequence(launcher_);
  refresh();
  show();  // the mod list takes the focus: its focus-gained handler runs
  // show() runs the mod list's focus handler, so its changes are shown here.
  host_.refreshAll();
  return true;
}

void MainWindow::refresh() {
  // Before create() or after destroy() there are no controls to update.
  if (!hwnd()) return;
  const std::vector<logic::Shown> shown = logic::mainWindowShown(launcher_);
  // Taken before the updates so that it can be compared with where the focus belongs afterwards.
  const std::string_view focused = focusedElement();
  {
    RefreshGuard guard(*this);
    // The tool tip control keeps its texts: the launch button's is made once a refresh.
    std::optional<std::string> launchToolTip;
    for (const logic::Shown& e : shown) {
      if (e.text) showText(e.element, *e.text);
      if (e.check) showCheck(e.element, *e.check);
      if (e.list) {
        showList(e.element, e.list->items(), e.list->revision(), e.list->selectedIndex());
      }
      if (e.image) showImage(e.element, *e.image);
      if (e.launchToolTip) {
        // Stays empty while no element asks for it, so logic::launchToolTip runs at most once and
        // only when needed.
        if (!launchToolTip) launchToolTip = logic::launchToolTip(launcher_);
        showToolTip(e.element, *launchToolTip);
      }
      if (e.visible) showVisible(e.element, *e.visible);
      if (e.enabled) showEnabled(e.element, *e.enabled);
    }
  }
  // A control that went or turned off has lost the focus: it moves on, outside the refresh, so
  // that its notifications reach the handlers.
  const std::string_view focus = logic::focusAfter(shown, focused);
  // An empty result means no element to move to, and the focus then stays where it is.
  if (focus != focused && !focus.empty()) ::SetFocus(control(focus));
}

std::string_view MainWindow::focusedElement() const {
  const HWND focused = ::GetFocus();
  if (!focused) return {};
  // A linear scan of the form; a focus in another window or on a control outside the form gives
  // empty.
  for (const forms::Element& e : form().elements) {
    if (control(e.name) == focused) return e.name;
  }
  return {};
}

void MainWindow::controlCommand(const forms::Element& element, HWND control, int code) {
  const std::string_view name = element.name;
  switch (element.kind) {
    case forms::Kind::TextBox:
      if (code != EN_CHANGE) return;
      // The handler runs only when editedText, given the control and the text last shown, yields a
      // text.
      if (const auto kept = editedText(control, shownText(name))) {
        handle([&] { logic::textEdited(launcher_, name, *kept); });
      }
      return;
    case forms::Kind::List:
      if (code == LBN_SELCHANGE) {
        // LB_GETCURSEL gives LB_ERR (-1) when no row is selected, and that -1 is passed on as the
        // row.
        const int row = static_cast<int>(::SendMessageW(control, LB_GETCURSEL, 0, 0));
        handle([&] { logic::rowClicked(launcher_, name, row); });
      } else if (code == LBN_SETFOCUS || code == LBN_KILLFOCUS) {
        // SETFOCUS passes true and KILLFOCUS passes false.
        handle([&] { logic::focusChanged(launcher_, name, code == LBN_SETFOCUS); });
      }
      return;
    default:  // buttons and check boxes
      if (code == BN_CLICKED) handle([&] { logic::elementClicked(launcher_, name); });
  }
}

void MainWindow::elementClicked(const forms::Element& element) {
  handle([&] { logic::elementClicked(launcher_, element.name); });
}

bool MainWindow::enterKey() {
  // Stays false when there is no window; otherwise the handler's answer sets it.
  bool taken = false;
  if (hwnd()) {
    handle([&] { taken = logic::keyPressed(launcher_, focusedElement(), logic::Key::Enter); });
  }
  return taken;
}

void MainWindow::launchKey() {
  if (hwnd()) {
    handle([&] { logic::keyPressed(launcher_, focusedElement(), logic::Key::ControlEnter); });
  }
}

bool MainWindow::launchMenuKey() {
  // False lets the caller leave the key to the focused control.
  if (!hwnd() || !logic::launchMenuOffered(launcher_)) return false;
  const RECT place = placeOf(keys::kImageButton);
  // The bottom-left corner of the image button in client pixels, e.g. place {10, 20, 110, 60}
  // gives (10, 60), then converted to screen coordinates.
  POINT corner = {place.left, place.bottom};
  ::ClientToScreen(hwnd(), &corner);
  launchMenu(corner);
  return true;
}

void MainWindow::contextMenuAt(const forms::Element* element, POINT screen) {
  const bool launchImage =
      element && (element->name == keys::kImageButton || element->name == keys::kImageButtonHover);
  if (launchImage && logic::launchMenuOffered(launcher_)) launchMenu(screen);
}

void MainWindow::launchMenu(POINT screen) {
  const int chosen = host_.chooseMenuItem(hwnd(), screen, logic::launchMenuItems(launcher_));
  // A negative result means no item was chosen, and nothing changes.
  if (chosen < 0) return;
  const auto item = static_cast<std::size_t>(chosen);
  if (item == logic::kCopyCommandLineItem) {
    handle([&] { logic::copyCommandLine(launcher_); });
  } else if (item == logic::kSaveStartScriptItem) {
    const std::string suffix = logic::startScriptSuffix(launcher_);
    // No path chosen means nothing is saved.
    if (const auto path = host_.chooseSaveFile(hwnd(), suffix, logic::startScriptName(launcher_))) {
      handle([&] { logic::saveStartScript(launcher_, *path); });
    }
  } else {
    // Every other index goes to the engine items.
    handle([&] { logic::engineItemChosen(launcher_, item); });
  }
}

void MainWindow::closeBoxClicked() {
  // The unload sequence saves the settings and closes every window, this one last.
  if (!closedForProgram_) {
    // Set before the sequence runs, so reaching here again (a second click, or sessionEnding) does
    // not run it twice.
    closedForProgram_ = true;
    unloadSequence(launcher_);
  }
  destroy();
}

void MainWindow::sessionEnding() {
  // The system ends the session: the same shut-down as the close box, so nothing is lost.
  closeBoxClicked();
}

void MainWindow::closeForProgram() {
  // Marks the unload as done, so a later closeBoxClicked does not start it.
  closedForProgram_ = true;
  destroy();
}

void MainWindow::destroyed() {
  closed_ = true;
  // ~Program turns this off, so destroying the window there posts no quit.
  if (quitOnDestroy_) ::PostQuitMessage(0);
}

}  // namespace tfp::win32
