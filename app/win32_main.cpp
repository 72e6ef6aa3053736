// Tavrin Fragstart Pro for Windows: run it with the Quake II directory as the current directory.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// These build on windows.h.
#include <commctrl.h>
#include <objbase.h>

#include "win32/win32_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The images are decoded by the Windows Imaging Component, a COM service.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  int code = 1;
  {
    tfp::win32::Win32Program program;
    if (program.start()) code = program.run();  // else another launcher runs in this folder
  }
  if (SUCCEEDED(com)) ::CoUninitialize();
  return code;
}
