#include "win32/win32_program.h"

#include "main/main_events.h"
#include "settings.h"
#include "win32/dialog_views.h"

namespace tfp::win32 {

Win32Program::Win32Program(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), q2m_(*platform_, host_), main_(q2m_, host_) {
  host_.attachViews(&q2m_, &main_);
}

Win32Program::~Win32Program() {
  // The dialogs go before the main window.
  for (Window w : {Window::Help, Window::copyright, Window::q2mod, Window::q2map, Window::q2edit}) {
    if (FormWindow* view = host_.dialog(w)) view->destroy();
  }
  host_.collectClosed();
  main_.setQuitOnDestroy(false);
  main_.destroy();
  host_.attachViews(nullptr, nullptr);
}

bool Win32Program::start() {
  if (!acquireDataFolder(q2m_)) return false;
  return main_.start();
}

bool Win32Program::preTranslate(const MSG& message) {
  // Enter in the add-map dialog's text box, before the box's completion (which takes Enter for
  // its drop-down while that is open).
  if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
      message.wParam == VK_RETURN) {
    if (FormWindow* view = host_.dialog(Window::q2map);
        view && message.hwnd && message.hwnd == view->control("Text1")) {
      static_cast<AddMapView*>(view)->enterKey();
      return true;
    }
  }
  const bool inMain =
      main_.hwnd() && (message.hwnd == main_.hwnd() || ::IsChild(main_.hwnd(), message.hwnd));
  if (!inMain) return false;
  // Ctrl+Return anywhere in the main window: START SERVER, for whoever cannot point at it.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
      ::GetKeyState(VK_CONTROL) < 0) {
    main_.launchKey();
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
  if (message.message == WM_KEYUP && message.wParam == VK_APPS && launchMenuOffered(q2m_)) {
    return true;
  }
  return false;
}

int Win32Program::run() {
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
