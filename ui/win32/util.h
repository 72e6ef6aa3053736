// Small pieces the Win32 windows share: UTF-8 and UTF-16, the window's dots per inch, twips to
// pixels at those dots per inch, and colours.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "forms/forms.h"

namespace tfp::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);

// The text of a window, in UTF-8.
std::string windowText(HWND window);

// A function of a DLL of the system, looked up at run time: in the DLL when the program has it
// loaded already, else in the DLL loaded from the system folder (never from the game directory)
// on first use. Null when the system has no such function. The DLLs that only a few commands need
// are loaded this way, so that the program starts without them.
void* systemFunction(const wchar_t* dll, const char* name);
template <typename Function>
Function systemFunction(const wchar_t* dll, const char* name) {
  return reinterpret_cast<Function>(systemFunction(dll, name));
}

// The dots per inch of the monitor the window is on, when the system can tell (Windows 10 and
// later); 96 otherwise.
UINT windowDpi(HWND window);
// The dots per inch of the primary monitor's system setting, for a window not made yet.
UINT systemDpi();

// Twips to pixels at `dpi` (1440 twips are one inch), rounded to the nearest pixel.
int scaleTwips(int twips, UINT dpi);
// A place in twips to pixels at `dpi`. The edges are rounded, not the sizes, so that neighbouring
// elements stay neighbours.
RECT scaleRect(const forms::Rect& twips, UINT dpi);

// A colour of the tables; `fallback` stands for the toolkit's own (Default).
COLORREF colourRef(const forms::Colour& colour, COLORREF fallback);
bool isRgb(const forms::Colour& colour);

}  // namespace tfp::win32
