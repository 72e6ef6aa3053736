/*
 * Small Win32 helpers: UTF-8 and UTF-16 conversion, each done in two passes (measure, then fill),
 * a window's text, run-time lookup of system functions, dots per inch with 96 as the fallback,
 * twips scaling delegated to the toolkit-free geometry, and form colours mapped to COLORREF.
 */
#include "win32/util.h"

#include <climits>
#include <vector>

#include "win32/pixels.h"

namespace tfp::win32 {

std::wstring widen(std::string_view utf8) {
  // The API takes int lengths, so a longer view, like an empty one, gives an empty result.
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int size = static_cast<int>(utf8.size());
  // The length is passed explicitly, so no terminator is counted: "héllo" is 6 bytes and gives 5
  // wide characters.
  const int wide = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
  return text;
}

std::string narrow(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string text(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
  return text;
}

std::string windowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  if (length <= 0) return {};
  // One extra slot for the terminator GetWindowTextW writes.
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
  const int got = ::GetWindowTextW(window, buffer.data(), length + 1);
  // Only the characters actually copied are converted; a failure gives empty.
  return narrow(std::wstring_view(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0)));
}

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction getDpiForWindow() {
  // Looked up at run time: systems before Windows 10 do not have it, and the program still starts
  // there.
  static const auto function =
      systemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  return function;
}

}  // namespace

void* systemFunction(const wchar_t* dll, const char* name) {
  HMODULE module = ::GetModuleHandleW(dll);
  if (!module) {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    // 0 means the call failed; a length of MAX_PATH or more means the folder did not fit.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    // The library is kept loaded, so later lookups find it through GetModuleHandleW.
    module = ::LoadLibraryW((std::wstring(folder, length) + L"\\" + dll).c_str());
  }
  return module ? reinterpret_cast<void*>(::GetProcAddress(module, name)) : nullptr;
}

UINT windowDpi(HWND window) {
  if (const auto function = getDpiForWindow()) {
    const UINT dpi = function(window);
    // A 0 from the system falls through to 96.
    if (dpi != 0) return dpi;
  }
  return 96;
}

UINT systemDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

int scaleTwips(int twips, UINT dpi) {
  return logic::scaleTwips(twips, dpi);
}

RECT scaleRect(const forms::Rect& twips, UINT dpi) {
  return toRect(logic::scaleRect(twips, dpi));
}

COLORREF colourRef(const forms::Colour& colour, COLORREF fallback) {
  switch (colour.source) {
    case forms::Colour::Source::Rgb:
      return RGB(colour.r, colour.g, colour.b);
    // The system's current 3D highlight colour, read at each call.
    case forms::Colour::Source::Highlight3D:
      return ::GetSysColor(COLOR_3DHILIGHT);
    case forms::Colour::Source::Default:
    case forms::Colour::Source::Transparent:
      // Both fall through to the caller's fallback.
      break;
  }
  return fallback;
}

bool isRgb(const forms::Colour& colour) {
  // True for the sources that colourRef turns into a definite colour of their own.
  return colour.source == forms::Colour::Source::Rgb ||
         colour.source == forms::Colour::Source::Highlight3D;
}

}  // namespace tfp::win32
