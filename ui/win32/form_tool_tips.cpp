// A window's tool tips: one control for the window, a tool for each control with a tip and an
// area of the client for each painted element with one.
#include "win32/form_window.h"
// After <windows.h>, which it needs.
#include <commctrl.h>

#include <cwchar>

namespace tfp::win32 {
namespace {

// The tool of a painted element: its id is its index plus one (0 is no id).
TTTOOLINFOW elementTool(HWND window, int index) {
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = window;
  tool.uId = static_cast<UINT_PTR>(index) + 1;
  return tool;
}

}  // namespace

void FormWindow::makeToolTips() {
  toolTip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
  if (!toolTip_) return;
  // A tip may have lines of its own (the launch button's: the engine, then the command line); a
  // long line wraps at a width that grows with the scale, as the text does.
  ::SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, logic::toolTipMaxWidth(dpi_));
  for (int i = 0; i < geometry_.count(); ++i) {
    Live& l = element(i);
    if (row(i).toolTip.empty()) continue;
    std::wstring text = widen(row(i).toolTip);
    TTTOOLINFOW tool = elementTool(hwnd_, i);
    tool.lpszText = text.data();
    if (l.control) {
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.uId = reinterpret_cast<UINT_PTR>(l.control);
      ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
      // A disabled control hands the pointer to the window: its tip shows there as well, for a
      // tool tip says what an element is for, whether it is on or off.
      tool.uId = elementTool(hwnd_, i).uId;
    }
    tool.uFlags = TTF_SUBCLASS;
    tool.rect = toolArea(i);
    ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    l.hasToolRect = true;
  }
}

RECT FormWindow::toolArea(int index) const {
  // What cannot be seen (a control of a hidden panel) shows no tip over what is there instead.
  return geometry_.shownVisible(index) ? visibleArea(index) : RECT{};
}

void FormWindow::placeToolTips() {
  if (!toolTip_) return;
  for (int i = 0; i < geometry_.count(); ++i) {
    if (!element(i).hasToolRect) continue;
    TTTOOLINFOW tool = elementTool(hwnd_, i);
    tool.rect = toolArea(i);
    ::SendMessageW(toolTip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void FormWindow::showToolTip(std::string_view name, const std::string& text) {
  const int i = indexOf(name);
  if (i == kNone || !toolTip_) return;
  Live& l = element(i);
  if (l.hasToolRect && l.toolTip == text) return;
  l.toolTip = text;
  std::wstring wide = widen(text);
  TTTOOLINFOW tool = elementTool(hwnd_, i);
  tool.lpszText = wide.data();
  if (l.hasToolRect) {
    ::SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  tool.uFlags = TTF_SUBCLASS;
  tool.rect = toolArea(i);
  l.hasToolRect = ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

std::string FormWindow::toolTipText(std::string_view name) const {
  const int i = indexOf(name);
  if (i == kNone || !toolTip_ || !element(i).hasToolRect) return {};
  std::wstring text(8192, L'\0');
  TTTOOLINFOW tool = elementTool(hwnd_, i);
  tool.lpszText = text.data();
  ::SendMessageW(toolTip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  text.resize(std::wcslen(text.c_str()));
  return narrow(text);
}

}  // namespace tfp::win32
