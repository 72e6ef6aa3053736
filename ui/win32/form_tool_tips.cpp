// A window's tool tips: one control for the window, a tool for each control with a tip and an
// area of the client for each painted element with one. They are made when the pointer first
// reaches the window (or when asked for), and the window hands them its mouse messages.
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

HWND FormWindow::toolTips() {
  makeToolTips();
  return toolTip_;
}

void FormWindow::makeToolTips() {
  if (toolTip_ || !hwnd_) return;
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
      tool.uFlags = TTF_IDISHWND;
      tool.uId = reinterpret_cast<UINT_PTR>(l.control);
      ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
      // A disabled control hands the pointer to the window: its tip shows there as well, for a
      // tool tip says what an element is for, whether it is on or off.
      tool.uId = elementTool(hwnd_, i).uId;
    }
    tool.uFlags = 0;
    tool.rect = toolArea(i);
    ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    l.hasToolRect = true;
  }
  // The tips the view gave before the control was made.
  for (int i = 0; i < geometry_.count(); ++i) {
    if (element(i).toolTipGiven) applyToolTip(i);
  }
}

void FormWindow::relayToToolTips(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      break;
    default:
      return;
  }
  makeToolTips();
  if (!toolTip_) return;
  MSG relayed = {};
  relayed.hwnd = from;
  relayed.message = message;
  relayed.wParam = wParam;
  relayed.lParam = lParam;
  ::SendMessageW(toolTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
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
  if (i == kNone) return;
  Live& l = element(i);
  if (l.toolTipGiven && l.toolTip == text) return;
  l.toolTip = text;
  l.toolTipGiven = true;
  applyToolTip(i);
}

void FormWindow::applyToolTip(int index) {
  Live& l = element(index);
  if (!toolTip_) return;  // given to the control when it is made
  std::wstring wide = widen(l.toolTip);
  TTTOOLINFOW tool = elementTool(hwnd_, index);
  tool.lpszText = wide.data();
  if (l.hasToolRect) {
    ::SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  tool.rect = toolArea(index);
  l.hasToolRect = ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

std::string FormWindow::toolTipText(std::string_view name) {
  const int i = indexOf(name);
  makeToolTips();
  if (i == kNone || !toolTip_ || !element(i).hasToolRect) return {};
  std::wstring text(8192, L'\0');
  TTTOOLINFOW tool = elementTool(hwnd_, i);
  tool.lpszText = text.data();
  ::SendMessageW(toolTip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  text.resize(std::wcslen(text.c_str()));
  return narrow(text);
}

}  // namespace tfp::win32
