/*
 * Shows the program state on the main window and turns the user's actions there into calls on the
 * program's handlers. refresh() copies text boxes, check boxes, lists and per-element mirrors from
 * the state into the form. Notifications, clicks and menu choices go through handle, which runs
 * the handler and then refreshes every window. Closing by the close box or at session end runs the
 * unload sequence once, while closeForProgram closes without it.
 */
#include "win32/main_view.h"

#include "launch.h"
#include "main/launch_menu.h"
#include "main/main_elements.h"
#include "main/main_events.h"
#include "settings.h"
#include "win32/win32_host.h"

namespace tfp::win32 {

MainView::MainView(Q2M& q2m, Win32Host& host)
    : FormWindow(forms::mainWindowForm()), q2m_(q2m), s_(q2m.state), host_(host) {}

// Each window is refreshed after the handler, so all of them show the state it left, not only this
// one.
template <typename Handler>
void MainView::handle(Handler handler) {
  handler();
  host_.refreshAll();
}

bool MainView::start() {
  // When create fails, nothing is loaded. The load runs before the first refresh, so the first
  // refresh shows the loaded state.
  if (!create(nullptr)) return false;
  loadSequence(q2m_);
  refresh();
  show();  // the mod list takes the focus: its focus-gained handler runs
  host_.refreshAll();
  return true;
}

void MainView::refresh() {
  if (!hwnd()) return;
  // While the guard lives, refreshing() is true, so notifications raised by the setters below
  // count as the program's own and not the user's.
  RefreshGuard guard(*this);
  for (const forms::Element& e : form().elements) {
    if (const auto id = textBoxOf(e.name)) {
      const TextBox& box = s_.text(*id);
      showText(e.name, box.text);
      showEnabled(e.name, box.enabled);
      showVisible(e.name, box.visible);
    } else if (const auto check = checkBoxOf(e.name)) {
      showCheck(e.name, s_.check(*check).value);
      showEnabled(e.name, s_.check(*check).enabled);
    } else if (const auto list = listOf(e.name)) {
      const ListBox& l = s_.list(*list);
      showList(e.name, l.items(), l.revision(), l.selectedIndex());
    }
    // The mirror comes after the kind-specific values, so for the same element its enabled,
    // visible and text win.
    const Mirror mirror = mirrorOf(s_, e.name);
    if (mirror.enabled) showEnabled(e.name, *mirror.enabled);
    if (mirror.visible) showVisible(e.name, *mirror.visible);
    if (mirror.text) showText(e.name, *mirror.text);
    if (mirror.tab) showImage(e.name, forms::tabImage(*mirror.tab));
  }
  // START SERVER's tool tip: the engine, and the command line a click would run now.
  const std::string command = launchToolTip(q2m_);
  // Both launch pictures carry the same tip. showToolTip returns at once when the text is
  // unchanged, so repeated refreshes do not touch the tool tip control.
  showToolTip("Picture2", command);
  showToolTip("Picture3", command);
}

void MainView::controlCommand(const forms::Element& element, HWND control, int code) {
  if (const auto id = textBoxOf(element.name)) {
    if (code != EN_CHANGE) return;
    // nullopt when the kept text equals the state's, as for an edit the box refused: no handler
    // runs then.
    if (const auto kept = editedText(control, s_.text(*id).text)) {
      handle([&] { textEdited(q2m_, *id, *kept); });
    }
  } else if (const auto check = checkBoxOf(element.name)) {
    if (code == BN_CLICKED) handle([&] { checkBoxClicked(q2m_, *check); });
  } else if (const auto list = listOf(element.name)) {
    if (code == LBN_SELCHANGE) {
      // With no row selected, LB_GETCURSEL gives LB_ERR, which is passed on as the row.
      const int row = static_cast<int>(::SendMessageW(control, LB_GETCURSEL, 0, 0));
      handle([&] { listRowSelected(q2m_, *list, row); });
    } else if (code == LBN_SETFOCUS || code == LBN_KILLFOCUS) {
      handle([&] { listFocusChanged(q2m_, *list, code == LBN_SETFOCUS); });
    }
  } else if (const ClickHandler click = clickHandlerOf(element.name)) {
    if (code == BN_CLICKED) handle([&] { click(q2m_); });
  }
}

void MainView::elementClicked(const forms::Element& element) {
  // A painted element tied to a check box acts on that check box; only otherwise does its own
  // click handler run.
  if (const auto check = checkBoxOf(element.forCheckBox)) {
    handle([&] { q2m_.labelClicked(*check); });
  } else if (const ClickHandler click = clickHandlerOf(element.name)) {
    handle([&] { click(q2m_); });
  }
}

void MainView::launchKey() {
  if (hwnd()) handle([&] { launchKeyPressed(q2m_); });
}

bool MainView::launchMenuKey() {
  // False leaves the key to others when there is no window or the menu is not offered. The menu
  // opens at the bottom-left corner of Picture2, turned into screen coordinates.
  if (!hwnd() || !launchMenuOffered(q2m_)) return false;
  const RECT place = placeOf("Picture2");
  POINT corner = {place.left, place.bottom};
  ::ClientToScreen(hwnd(), &corner);
  launchMenu(corner);
  return true;
}

void MainView::contextMenuAt(const forms::Element* element, POINT screen) {
  const bool launchImage = element && (element->name == "Picture2" || element->name == "Picture3");
  if (launchImage && launchMenuOffered(q2m_)) launchMenu(screen);
}

void MainView::launchMenu(POINT screen) {
  const int chosen = host_.chooseMenuItem(hwnd(), screen, launchMenuItems(q2m_));
  // A negative choice means the menu was dismissed. The two fixed items are checked first, and any
  // other index is an engine item. The start script is saved only when a file was chosen.
  if (chosen < 0) return;
  const auto item = static_cast<std::size_t>(chosen);
  if (item == kCopyCommandLineItem) {
    handle([&] { copyCommandLine(q2m_); });
  } else if (item == kSaveStartScriptItem) {
    const std::string suffix = startScriptSuffix(q2m_);
    if (const auto path = host_.chooseSaveFile(hwnd(), suffix, startScriptName(q2m_))) {
      handle([&] { saveStartScript(q2m_, *path); });
    }
  } else {
    handle([&] { engineItemChosen(q2m_, item); });
  }
}

void MainView::closeBoxClicked() {
  // The unload sequence saves the settings and closes every window, this one last.
  if (!closedForProgram_) {
    closedForProgram_ = true;
    unloadSequence(q2m_);
  }
  destroy();
}

void MainView::sessionEnding() {
  // The system ends the session: the same shut-down as the close box, so nothing is lost.
  closeBoxClicked();
}

void MainView::closeForProgram() {
  // Marking the window as closed for the program keeps a later close box from starting the unload
  // sequence.
  closedForProgram_ = true;
  destroy();
}

void MainView::destroyed() {
  closed_ = true;
  // The message loop is told to quit only when quitOnDestroy_ is set; otherwise only closed_
  // records the end.
  if (quitOnDestroy_) ::PostQuitMessage(0);
}

}  // namespace tfp::win32
