#include "win32/main_window.h"

#include "forms/element_keys.h"
#include "launch.h"
#include "logic/launch_menu.h"
#include "logic/main_elements.h"
#include "logic/main_events.h"
#include "settings.h"
#include "win32/window_host.h"

namespace tfp::win32 {

MainWindow::MainWindow(Launcher& launcher, WindowHost& host)
    : FormWindow(forms::mainWindowForm()), launcher_(launcher), s_(launcher.state), host_(host) {}

template <typename Handler>
void MainWindow::handle(Handler handler) {
  handler();
  host_.refreshAll();
}

bool MainWindow::start() {
  if (!create(nullptr)) return false;
  loadSequence(launcher_);
  refresh();
  show();  // the mod list takes the focus: its focus-gained handler runs
  host_.refreshAll();
  return true;
}

void MainWindow::refresh() {
  if (!hwnd()) return;
  RefreshGuard guard(*this);
  for (const forms::Element& e : form().elements) {
    if (const auto id = logic::textBoxOf(e.name)) {
      const TextBox& box = s_.text(*id);
      showText(e.name, box.text);
      showEnabled(e.name, box.enabled);
      showVisible(e.name, box.visible);
    } else if (const auto check = logic::checkBoxOf(e.name)) {
      showCheck(e.name, s_.check(*check).value);
      showEnabled(e.name, s_.check(*check).enabled);
    } else if (const auto list = logic::listOf(e.name)) {
      const ListBox& l = s_.list(*list);
      showList(e.name, l.items(), l.revision(), l.selectedIndex());
    }
    const logic::Mirror mirror = logic::mirrorOf(s_, e.name);
    if (mirror.enabled) showEnabled(e.name, *mirror.enabled);
    if (mirror.visible) showVisible(e.name, *mirror.visible);
    if (mirror.text) showText(e.name, *mirror.text);
    if (mirror.tab) showImage(e.name, forms::tabImage(*mirror.tab));
  }
  // START SERVER's tool tip: the engine, and the command line a click would run now.
  const std::string command = logic::launchToolTip(launcher_);
  showToolTip(keys::kImageButton, command);
  showToolTip(keys::kImageButtonHover, command);
}

void MainWindow::controlCommand(const forms::Element& element, HWND control, int code) {
  if (const auto id = logic::textBoxOf(element.name)) {
    if (code != EN_CHANGE) return;
    if (const auto kept = editedText(control, s_.text(*id).text)) {
      handle([&] { logic::textEdited(launcher_, *id, *kept); });
    }
  } else if (const auto check = logic::checkBoxOf(element.name)) {
    if (code == BN_CLICKED) handle([&] { logic::checkBoxClicked(launcher_, *check); });
  } else if (const auto list = logic::listOf(element.name)) {
    if (code == LBN_SELCHANGE) {
      const int row = static_cast<int>(::SendMessageW(control, LB_GETCURSEL, 0, 0));
      handle([&] { logic::listRowSelected(launcher_, *list, row); });
    } else if (code == LBN_SETFOCUS || code == LBN_KILLFOCUS) {
      handle([&] { logic::listFocusChanged(launcher_, *list, code == LBN_SETFOCUS); });
    }
  } else if (const logic::ClickHandler click = logic::clickHandlerOf(element.name)) {
    if (code == BN_CLICKED) handle([&] { click(launcher_); });
  }
}

void MainWindow::elementClicked(const forms::Element& element) {
  if (const auto check = logic::checkBoxOf(element.forCheckBox)) {
    handle([&] { launcher_.labelClicked(*check); });
  } else if (const logic::ClickHandler click = logic::clickHandlerOf(element.name)) {
    handle([&] { click(launcher_); });
  }
}

void MainWindow::launchKey() {
  if (hwnd()) handle([&] { logic::launchKeyPressed(launcher_); });
}

bool MainWindow::launchMenuKey() {
  if (!hwnd() || !logic::launchMenuOffered(launcher_)) return false;
  const RECT place = placeOf(keys::kImageButton);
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
  if (chosen < 0) return;
  const auto item = static_cast<std::size_t>(chosen);
  if (item == logic::kCopyCommandLineItem) {
    handle([&] { logic::copyCommandLine(launcher_); });
  } else if (item == logic::kSaveStartScriptItem) {
    const std::string suffix = logic::startScriptSuffix(launcher_);
    if (const auto path = host_.chooseSaveFile(hwnd(), suffix, logic::startScriptName(launcher_))) {
      handle([&] { logic::saveStartScript(launcher_, *path); });
    }
  } else {
    handle([&] { logic::engineItemChosen(launcher_, item); });
  }
}

void MainWindow::closeBoxClicked() {
  // The unload sequence saves the settings and closes every window, this one last.
  if (!closedForProgram_) {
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
  closedForProgram_ = true;
  destroy();
}

void MainWindow::destroyed() {
  closed_ = true;
  if (quitOnDestroy_) ::PostQuitMessage(0);
}

}  // namespace tfp::win32
