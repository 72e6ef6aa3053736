// The Windows start-up benchmark's baseline: the least a raw Win32 program of this kind can be, a
// tool window with the main window's styles and client size (583 x 475) holding one list box.
// Built like the program (-static -municode -mwindows), it reports its first paint the way the
// program does: when TFP_STARTUP_PROBE names a file, once the window and its list box have been
// painted for the first time, it appends the line "painted" to that file and ends.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace {

std::wstring probe;

void reportPainted() {
  const HANDLE file = ::CreateFileW(probe.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    static constexpr char kLine[] = "painted\n";
    DWORD written = 0;
    ::WriteFile(file, kLine, sizeof kLine - 1, &written, nullptr);
    ::CloseHandle(file);
  }
}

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
        reportPainted();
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

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const DWORD size = ::GetEnvironmentVariableW(L"TFP_STARTUP_PROBE", nullptr, 0);
  if (size > 0) {
    probe.resize(size);
    probe.resize(::GetEnvironmentVariableW(L"TFP_STARTUP_PROBE", probe.data(), size));
  }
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
