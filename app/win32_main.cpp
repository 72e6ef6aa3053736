// Tavrin Fragstart Pro for Windows: run it with the Quake II directory as the current directory.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// These build on windows.h.
#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host.h"
#include "options.h"
#include "platform/platform.h"
#include "win32/program.h"
#include "win32_startup_probe.h"

namespace {

// The program's arguments after its name, in UTF-8, as the C runtime split the command line.
std::vector<std::string> arguments() {
  std::vector<std::string> result;
  for (int i = 1; i < __argc && __wargv; ++i) result.push_back(tfp::win32::narrow(__wargv[i]));
  return result;
}

// Text to a standard handle: to the console as UTF-16 when the handle is one, else the UTF-8
// bytes as they are (a pipe or a file the caller redirected to).
void writeTo(HANDLE handle, const std::string& text) {
  if (text.empty() || !handle || handle == INVALID_HANDLE_VALUE) return;
  DWORD mode = 0;
  DWORD written = 0;
  if (::GetConsoleMode(handle, &mode)) {
    const std::wstring wide = tfp::win32::widen(text);
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

// A standard handle the caller gave (redirected), else the console of the parent, attached.
HANDLE standardHandle(DWORD which, HANDLE given, bool attached) {
  if (given && given != INVALID_HANDLE_VALUE) return given;
  if (!attached) return nullptr;
  const HANDLE console = ::GetStdHandle(which);
  if (console && console != INVALID_HANDLE_VALUE) return console;
  return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

// The options that need no window: their output to the parent's console when there is one, or
// to the handles the caller redirected.
int runWithoutWindow(const tfp::Options& options) {
  const HANDLE givenOut = ::GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE givenErr = ::GetStdHandle(STD_ERROR_HANDLE);
  const bool attached = ::AttachConsole(ATTACH_PARENT_PROCESS) != FALSE;
  const HANDLE out = standardHandle(STD_OUTPUT_HANDLE, givenOut, attached);
  const HANDLE err = standardHandle(STD_ERROR_HANDLE, givenErr, attached);
  const auto platform = tfp::makeSystemPlatform();
  return tfp::runWithoutWindow(
      options, *platform, "Tavrin Fragstart Pro.exe",
      [out](const std::string& text) { writeTo(out, text); },
      [err](const std::string& text) { writeTo(err, text); });
}

// The start-up probe for the benchmarks (win32_startup_probe.h): the main window's first paint is
// reported and the program ends at once, without the shut-down that saves the settings. The
// window's own WM_PAINT only paints the window: its controls paint after it, so they are painted
// too before the report. Without the probe's variable nothing changes.
// The probe is put in front of the window's procedure by hand: SetWindowSubclass looks its chain
// up in a window property for each message, a call to the wine server each time under wine,
// which the measurement would count against the program.
const std::wstring* probePath = nullptr;
WNDPROC mainWindowProc = nullptr;

LRESULT CALLBACK reportFirstPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = ::CallWindowProcW(mainWindowProc, window, message, wParam, lParam);
  if (message == WM_PAINT && probePath) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    tfp::win32::reportPainted(*probePath);
    probePath = nullptr;
    ::PostQuitMessage(0);  // the message loop ends; the settings are not saved
  }
  return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const tfp::Options options = tfp::parseOptions(arguments());
  if (options.action != tfp::Options::Action::Window) return runWithoutWindow(options);
  // The add-map dialog completes map names with the system's autocompletion, a COM service.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  const std::wstring probe = tfp::win32::startupProbePath();
  int code = 1;
  // --game-dir with the window: the directory is entered first; a window program has no console
  // to tell it on, so a box tells it.
  std::string why;
  if (!tfp::enterGameDirectory(options, *tfp::makeSystemPlatform(),
                               [&why](const std::string& text) { why += text; })) {
    ::MessageBoxW(nullptr, tfp::win32::widen(why).c_str(),
                  tfp::win32::widen(tfp::kProgramTitle).c_str(), MB_OK);
    if (SUCCEEDED(com)) ::CoUninitialize();
    return 1;
  }
  {
    tfp::win32::Program program;
    if (program.start()) {  // else another launcher runs in this folder
      if (!probe.empty()) {
        probePath = &probe;
        mainWindowProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(program.mainWindow().hwnd(), GWLP_WNDPROC,
                                reinterpret_cast<LONG_PTR>(&reportFirstPaint)));
      }
      code = program.run();
    }
  }
  if (SUCCEEDED(com)) ::CoUninitialize();
  return code;
}
