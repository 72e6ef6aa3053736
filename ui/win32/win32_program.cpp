#include "win32/win32_program.h"

#include "settings.h"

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
  // Ctrl+Return anywhere in the main window: START SERVER, for whoever cannot point at it.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
      ::GetKeyState(VK_CONTROL) < 0 && main_.hwnd() &&
      (message.hwnd == main_.hwnd() || ::IsChild(main_.hwnd(), message.hwnd))) {
    main_.launchKey();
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
