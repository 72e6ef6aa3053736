// The Windows start-up benchmark's baseline: the least a raw Win32 program of this kind can be, a
// tool window with the main window's styles and client size (583 x 475) holding one list box.
// Built like the program (-static -municode -mwindows), it reports its first paint the way the
// program does: when TFP_STARTUP_PROBE names a file, once the window and its list box have been
// painted for the first time, it appends the line "painted" to that file and ends.
// Built with TFP_BARE_WITH_CONTROLS (win32_controls_window), it is the least a window with the
// main window's controls can be: the program's manifest (common controls 6), and every list, text
// box, check box and button of the main window's table as a child window at its place, shown or
// hidden as the table starts it, and a tool tip window; no data, no text drawn, no images.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include "win32_startup_probe.h"

#ifdef TFP_BARE_WITH_CONTROLS
#include <commctrl.h>

#include "forms/forms.h"
#endif

namespace {

std::wstring probe;

bool painted = false;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(window, &ps);
      ::FillRect(dc, &ps.rcPaint, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
      ::EndPaint(window, &ps);
      if (!painted && !probe.empty()) {
        painted = true;
        // The list box paints after its parent: it is painted too before the report.
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        tfp::win32::reportPainted(probe);
        ::PostQuitMessage(0);
      }
      return 0;
    }
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

#ifdef TFP_BARE_WITH_CONTROLS
// The main window's controls, made as the program makes them (in tab order, at their places in
// pixels at 96 dpi), and its tool tip window.
void addControls(HWND window, HINSTANCE instance) {
  namespace forms = tfp::forms;
  const forms::Form& form = forms::mainWindowForm();
  for (const forms::Element* e : forms::tabOrder(form)) {
    const wchar_t* cls = e->kind == forms::Kind::List      ? L"LISTBOX"
                         : e->kind == forms::Kind::TextBox ? L"EDIT"
                                                           : L"BUTTON";
    DWORD style = WS_CHILD | WS_TABSTOP;
    if (e->kind == forms::Kind::List) style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (e->kind == forms::Kind::CheckBox) style |= BS_3STATE;
    forms::Rect place = e->place;
    bool visible = e->visible;
    if (const forms::Element* holder = forms::findElement(form, e->parent)) {
      place.left += holder->place.left;
      place.top += holder->place.top;
      visible = visible && holder->visible;
    }
    if (visible) style |= WS_VISIBLE;
    ::CreateWindowExW(e->kind == forms::Kind::List ? WS_EX_CLIENTEDGE : 0, cls, L"", style,
                      place.left / 15, place.top / 15, place.width / 15, place.height / 15, window,
                      nullptr, instance, nullptr);
  }
  ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                    instance, nullptr);
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  probe = tfp::win32::startupProbePath();
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  wc.lpszClassName = L"BareWindow";
  ::RegisterClassExW(&wc);
  constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
  RECT frame = {0, 0, 583, 475};
  ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  HWND window = ::CreateWindowExW(kExStyle, L"BareWindow", L"Bare window", kStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
#ifdef TFP_BARE_WITH_CONTROLS
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  addControls(window, instance);
#endif
  HWND list = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 8, 8,
                                160, 300, window, nullptr, instance, nullptr);
  ::SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
  ::ShowWindow(window, SW_SHOW);
  ::SetFocus(list);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
