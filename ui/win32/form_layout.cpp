// Places and scale: where the window and its elements lie at the window's dots per inch, and
// placing everything again when the scale changes.
#include "win32/form_window.h"
// After <windows.h>, which it needs.
#include <commctrl.h>

#include "win32/pixels.h"

namespace tfp::win32 {
namespace {

using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

AdjustForDpiFunction adjustForDpi() {
  static const auto function =
      systemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
  return function;
}

}  // namespace

RECT FormWindow::pixels(int index) const {
  return toRect(geometry_.place(index, dpi_));
}

RECT FormWindow::visibleArea(int index) const {
  return toRect(geometry_.visibleArea(index, dpi_));
}

int FormWindow::hitTest(POINT point) const {
  return geometry_.elementAt(toPixelPoint(point), dpi_);
}

SIZE FormWindow::frameSize() const {
  RECT frame = toRect(geometry_.clientArea(dpi_));
  if (const auto adjust = adjustForDpi()) {
    adjust(&frame, kStyle, FALSE, kExStyle, dpi_);
  } else {
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  }
  return {frame.right - frame.left, frame.bottom - frame.top};
}

POINT FormWindow::centredCorner(SIZE size) const {
  // Centred on the main window, or on the work area of the screen the window is (or will be) on.
  RECT area = {};
  if (form_.placement == forms::Placement::CentreOfMainWindow && owner_ && ::IsWindow(owner_)) {
    ::GetWindowRect(owner_, &area);
  } else {
    HMONITOR monitor = owner_ || hwnd_
                           ? ::MonitorFromWindow(owner_ ? owner_ : hwnd_, MONITOR_DEFAULTTOPRIMARY)
                           : ::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) area = info.rcWork;
  }
  const logic::PixelPoint corner = logic::centredCorner(
      toPixelRect(area), {static_cast<int>(size.cx), static_cast<int>(size.cy)});
  return {corner.x, corner.y};
}

void FormWindow::layout() {
  const SIZE size = frameSize();
  ::SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int i = 0; i < geometry_.count(); ++i) {
    const Live& l = element(i);
    if (!l.control) continue;
    const RECT r = controlPixels(i);
    ::SetWindowPos(l.control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // No redraw for each control: the whole window is invalidated once below.
    ::SendMessageW(l.control, WM_SETFONT,
                   reinterpret_cast<WPARAM>(font(row(i).bold, row(i).underline)), FALSE);
  }
  placeToolTips();
  if (toolTip_) ::SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, logic::toolTipMaxWidth(dpi_));
  canvasCurrent_ = false;
  ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace tfp::win32
