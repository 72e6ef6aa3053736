#include "win32/program.h"

#include "forms/element_keys.h"
#include "logic/main_events.h"
#include "settings.h"
#include "win32/dialogs.h"

namespace tfp::win32 {

Program::Program(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), launcher_(*platform_, host_), main_(launcher_, host_) {
  host_.attachViews(&launcher_, &main_);
}

Program::~Program() {
  // The dialogs go before the main window.
  for (Window w :
       {Window::Help, Window::Credits, Window::AddMod, Window::AddMap, Window::EditMod}) {
    if (FormWindow* view = host_.dialog(w)) view->destroy();
  }
  host_.collectClosed();
  main_.setQuitOnDestroy(false);
  main_.destroy();
  host_.attachViews(nullptr, nullptr);
}

bool Program::start() {
  if (!acquireDataFolder(launcher_)) return false;
  return main_.start();
}

bool Program::preTranslate(const MSG& message) {
  // Enter in the add-map dialog's text box, before the box's completion (which takes Enter for
  // its drop-down while that is open).
  if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
      message.wParam == VK_RETURN) {
    if (FormWindow* view = host_.dialog(Window::AddMap);
        view && message.hwnd && message.hwnd == view->control(keys::addMap::kTypedMap)) {
      static_cast<AddMapDialog*>(view)->enterKey();
      return true;
    }
  }
  const bool inMain =
      main_.hwnd() && (message.hwnd == main_.hwnd() || ::IsChild(main_.hwnd(), message.hwnd));
  if (!inMain) return dialogKey(message);
  // Ctrl+Return anywhere in the main window: START SERVER, for whoever cannot point at it.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
      ::GetKeyState(VK_CONTROL) < 0) {
    main_.launchKey();
    return true;
  }
  // Enter on a focused button clicks it.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && main_.enterKey()) {
    return true;
  }
  // The menu key or Shift+F10: the launch button's menu, while the button is on (else the
  // focused control's own menu, as usual).
  const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (down &&
      (message.wParam == VK_APPS || (message.wParam == VK_F10 && ::GetKeyState(VK_SHIFT) < 0))) {
    return main_.launchMenuKey();
  }
  // Its release would ask the focused control for its menu as well.
  if (message.message == WM_KEYUP && message.wParam == VK_APPS &&
      logic::launchMenuOffered(launcher_)) {
    return true;
  }
  return false;
}

bool Program::dialogKey(const MSG& message) {
  // Enter and Escape in a dialog: what its click or close box would do, as the dialog decides.
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) return false;
  HWND window = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  for (Window which :
       {Window::AddMap, Window::AddMod, Window::EditMod, Window::Help, Window::Credits}) {
    FormWindow* view = host_.dialog(which);
    if (!view || !window || view->hwnd() != window) continue;
    const auto key =
        message.wParam == VK_RETURN ? logic::DialogKey::Enter : logic::DialogKey::Escape;
    return view->dialogKeyPressed(key, view->elementOf(message.hwnd));
  }
  return false;
}

int Program::run() {
  MSG message;
  while (!main_.closed() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    host_.collectClosed();
    if (preTranslate(message)) continue;
    // Tab and Shift+Tab move the focus through the window's controls in the tab order.
    HWND window = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (window && ::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace tfp::win32
