// Tavrin Fragstart Pro for Windows: run it with the Quake II directory as the current directory.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// These build on windows.h.
#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "win32/win32_program.h"

namespace {

// The start-up probe for the benchmarks: when the environment variable TFP_STARTUP_PROBE names a
// file, the main window's first paint is reported there and the program ends at once, without
// the shut-down that saves the settings. The window's own WM_PAINT only paints the window: its
// controls paint after it, so they are painted too before the line "painted" is appended to the
// file. Without the variable nothing changes.
std::wstring startupProbe() {
  const DWORD size = ::GetEnvironmentVariableW(L"TFP_STARTUP_PROBE", nullptr, 0);
  if (size == 0) return {};
  std::wstring path(size, L'\0');
  path.resize(::GetEnvironmentVariableW(L"TFP_STARTUP_PROBE", path.data(), size));
  return path;
}

LRESULT CALLBACK reportFirstPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR data) {
  const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_PAINT) {
    ::RemoveWindowSubclass(window, &reportFirstPaint, 1);
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto* path = reinterpret_cast<const std::wstring*>(data);
    const HANDLE file = ::CreateFileW(path->c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      static constexpr char kLine[] = "painted\n";
      DWORD written = 0;
      ::WriteFile(file, kLine, sizeof kLine - 1, &written, nullptr);
      ::CloseHandle(file);
    }
    ::PostQuitMessage(0);  // the message loop ends; the settings are not saved
  }
  return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The images are decoded by the Windows Imaging Component, a COM service.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  const std::wstring probe = startupProbe();
  int code = 1;
  {
    tfp::win32::Win32Program program;
    if (program.start()) {  // else another launcher runs in this folder
      if (!probe.empty()) {
        ::SetWindowSubclass(program.mainWindow().hwnd(), &reportFirstPaint, 1,
                            reinterpret_cast<DWORD_PTR>(&probe));
      }
      code = program.run();
    }
  }
  if (SUCCEEDED(com)) ::CoUninitialize();
  return code;
}
