// A window's messages: the window procedure hands each message to its one handler; the controls'
// procedure passes their pointer moves to the window and their messages to the view first.
#include "win32/form_window.h"
// After <windows.h>, which it needs.
#include <commctrl.h>
#include <windowsx.h>

#include "win32/images.h"

namespace tfp::win32 {
namespace {

POINT pointOf(LPARAM lParam) {
  return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

LRESULT CALLBACK FormWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->onFinalDestroy();
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
  self->relayToToolTips(hwnd, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> answer = dispatch(message, wParam, lParam)) return *answer;
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

std::optional<LRESULT> FormWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      return onPaint();
    case WM_PRINTCLIENT:
      return onPrintClient(reinterpret_cast<HDC>(wParam));
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      return onSystemColoursChanged();
    case WM_ERASEBKGND:
      return onEraseBackground();
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
      return onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_MOUSEMOVE:
      return onMouseMove(pointOf(lParam));
    case WM_LBUTTONDOWN:
      return onLeftButtonDown(pointOf(lParam));
    case WM_LBUTTONDBLCLK:
      return onLeftButtonDoubleClick();
    case WM_LBUTTONUP:
      return onLeftButtonUp(pointOf(lParam));
    case WM_SETCURSOR:
      return onSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam));
    case WM_ACTIVATE:
      return onActivate(LOWORD(wParam) != WA_INACTIVE);
    case WM_DPICHANGED:
      return onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    case WM_CONTEXTMENU:
      return onContextMenu(pointOf(lParam), lParam == -1);
    case WM_CLOSE:
      return onClose();
    case WM_QUERYENDSESSION:
      return onQueryEndSession();
    case WM_ENDSESSION:
      return onEndSession(wParam != FALSE);
    case WM_GETOBJECT:
      makeStandIns();
      return std::nullopt;  // the window's own object, as Windows makes it
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> FormWindow::onPaint() {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd_, &ps);
  copyCanvas(dc, ps.rcPaint);
  paintCheckBoxFocus(dc);
  ::EndPaint(hwnd_, &ps);
  return 0;
}

std::optional<LRESULT> FormWindow::onPrintClient(HDC dc) {
  // Also how a control asks for the background behind it, each time it paints: the part the DC
  // lets through is copied.
  RECT area;
  if (::GetClipBox(dc, &area) == NULLREGION || ::IsRectEmpty(&area)) return 0;
  RECT client;
  ::GetClientRect(hwnd_, &client);
  ::IntersectRect(&area, &area, &client);
  copyCanvas(dc, area);
  return 0;
}

std::optional<LRESULT> FormWindow::onSystemColoursChanged() {
  canvasCurrent_ = false;
  ::InvalidateRect(hwnd_, nullptr, FALSE);
  return std::nullopt;  // and what the system does with it
}

std::optional<LRESULT> FormWindow::onEraseBackground() {
  return 1;  // the canvas covers the whole client area
}

std::optional<LRESULT> FormWindow::onControlColour(HDC dc, HWND control) {
  if (const LRESULT b = controlColours(dc, control)) return b;
  return std::nullopt;
}

std::optional<LRESULT> FormWindow::onCommand(int id, int code, HWND control) {
  const int i = indexOfControlId(id);
  if (!control || i == kNone) return 0;
  if (!refreshing()) controlCommand(row(i), control, code);
  return 0;
}

std::optional<LRESULT> FormWindow::onMouseMove(POINT point) {
  pointerAt(point);
  return 0;
}

std::optional<LRESULT> FormWindow::onLeftButtonDown(POINT point) {
  const int i = hitTest(point);
  pressed_ = i != kNone && !element(i).control ? i : kNone;
  // Above and below a text box's line is still the box.
  if (i != kNone && element(i).control && row(i).kind == forms::Kind::TextBox &&
      ::IsWindowEnabled(element(i).control)) {
    ::SetFocus(element(i).control);
  }
  ::SetCapture(hwnd_);
  return 0;
}

std::optional<LRESULT> FormWindow::onLeftButtonDoubleClick() {
  pressed_ = kNone;  // a double click is one click
  return 0;
}

std::optional<LRESULT> FormWindow::onLeftButtonUp(POINT point) {
  if (::GetCapture() == hwnd_) ::ReleaseCapture();
  const int was = pressed_;
  pressed_ = kNone;
  if (was != kNone && hitTest(point) == was) elementClicked(row(was));
  return 0;
}

std::optional<LRESULT> FormWindow::onSetCursor(HWND window, int hitArea) {
  // The pointer of the element under it, if it has one of its own.
  if (window != hwnd_ || hitArea != HTCLIENT) return std::nullopt;
  POINT p;
  ::GetCursorPos(&p);
  ::ScreenToClient(hwnd_, &p);
  const int i = hitTest(p);
  if (i == kNone || row(i).cursor == forms::Image::None) return std::nullopt;
  HCURSOR c = imageCursor(row(i).cursor, dpi_);
  ::SetCursor(c ? c : ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // the hand
  return TRUE;
}

std::optional<LRESULT> FormWindow::onActivate(bool active) {
  // The control that had the focus gets it back when the window is active again.
  if (!active) {
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(hwnd_, focus)) savedFocus_ = focus;
    return std::nullopt;
  }
  if (!savedFocus_ || !::IsWindow(savedFocus_) || !::IsWindowVisible(savedFocus_) ||
      !::IsWindowEnabled(savedFocus_)) {
    return std::nullopt;
  }
  ::SetFocus(savedFocus_);
  return 0;
}

std::optional<LRESULT> FormWindow::onDpiChanged(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  dropFonts();
  ::SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  layout();
  return 0;
}

std::optional<LRESULT> FormWindow::onContextMenu(POINT screen, bool fromKeyboard) {
  const forms::Element* element = nullptr;
  if (fromKeyboard) {
    screen = {0, 0};  // the window's corner
    ::ClientToScreen(hwnd_, &screen);
  } else {
    POINT client = screen;
    ::ScreenToClient(hwnd_, &client);
    element = elementAt(client);
  }
  contextMenuAt(element, screen);
  return 0;
}

std::optional<LRESULT> FormWindow::onClose() {
  closeBoxClicked();
  return 0;
}

std::optional<LRESULT> FormWindow::onQueryEndSession() {
  return TRUE;
}

std::optional<LRESULT> FormWindow::onEndSession(bool ending) {
  if (ending) sessionEnding();
  return 0;
}

void FormWindow::onFinalDestroy() {
  hwnd_ = nullptr;
  dropCanvas();
  toolTip_ = nullptr;
  savedFocus_ = nullptr;
  for (Live& l : elements_) {
    l.control = nullptr;
    l.standIn = nullptr;
    l.listRevision = ~0ULL;
    l.hasToolRect = false;
  }
  destroyed();
}

void FormWindow::pointerAt(POINT point) {
  const int i = hitTest(point);
  const forms::Element* e = i == kNone ? nullptr : &row(i);
  if (indexOf(keys::kImageButtonHover) != kNone) {
    const forms::HoverRole role =
        e ? logic::effectiveRole(e->hoverRole, element(i).enabled, geometry_.parentOf(i) == kNone)
          : forms::HoverRole::Background;
    showVisible(keys::kImageButtonHover, logic::hoverVisibleAfterMove(hoverVisible(), role));
  }
  pointerMoved(e);
}

WNDPROC FormWindow::subclassChild(HWND child) {
  ::SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::controlProc)));
}

LRESULT FormWindow::classProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) const {
  const int i = indexOfControlId(::GetWindowLongPtrW(child, GWLP_ID));
  WNDPROC proc = nullptr;
  if (i != kNone) {
    proc = child == element(i).control ? element(i).controlClassProc : element(i).standInClassProc;
  }
  return proc ? ::CallWindowProcW(proc, child, message, wParam, lParam)
              : ::DefWindowProcW(child, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::controlProc(HWND c, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(c, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(c, message, wParam, lParam);
  if (message == WM_NCDESTROY) {  // the child's last message: it is the window's no longer
    const LRESULT result = self->classProc(c, message, wParam, lParam);
    ::SetWindowLongPtrW(c, GWLP_USERDATA, 0);
    return result;
  }
  self->relayToToolTips(c, message, wParam, lParam);
  if (message == WM_MOUSEMOVE && self->hwnd_) {
    POINT p = pointOf(lParam);
    ::MapWindowPoints(c, self->hwnd_, &p, 1);
    self->pointerAt(p);
  }
  const int i = self->indexOfControlId(::GetWindowLongPtrW(c, GWLP_ID));
  if (i == kNone) return self->classProc(c, message, wParam, lParam);
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    self->makeStandIns();
    return self->accessibleObject(i, c, wParam);
  }
  // A painted element's stand-in is no control: nothing else of it is the view's.
  if (c != self->element(i).control) return self->classProc(c, message, wParam, lParam);
  if (const auto handled = self->controlMessage(self->row(i), c, message, wParam, lParam)) {
    return *handled;
  }
  switch (self->row(i).kind) {
    case forms::Kind::CheckBox:
      return self->checkBoxMessage(i, c, message, wParam, lParam);
    case forms::Kind::Button:
      return self->buttonMessage(c, message, wParam, lParam);
    default:
      return self->classProc(c, message, wParam, lParam);
  }
}

LRESULT FormWindow::checkBoxMessage(int index, HWND c, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = classProc(c, message, wParam, lParam);
  if ((message == WM_SETFOCUS || message == WM_KILLFOCUS) && hwnd_) {
    // The window draws the box's focus around it.
    const RECT frame = checkBoxFocusFrame(index);
    ::InvalidateRect(hwnd_, &frame, FALSE);
  }
  return result;
}

LRESULT FormWindow::buttonMessage(HWND c, UINT message, WPARAM wParam, LPARAM lParam) {
  // The button's own focus frame runs through a line of text in a button of 17 pixels. The
  // button is not told that it has the focus (the focus is its window's all the same: keys reach
  // it and Space clicks it), so it draws none, and the window draws one after each time the
  // button draws itself, just inside its edge.
  if (message == WM_SETFOCUS) {
    ::InvalidateRect(c, nullptr, FALSE);
    return 0;
  }
  const LRESULT result = classProc(c, message, wParam, lParam);
  switch (message) {
    case WM_KILLFOCUS:
      ::InvalidateRect(c, nullptr, FALSE);
      break;
    case WM_PAINT:
    case WM_ENABLE:
    case BM_SETSTATE:
    case WM_UPDATEUISTATE:
    case WM_SETTEXT:
    case WM_KEYUP:
    case WM_LBUTTONUP:
      if (::GetFocus() == c) paintButtonFocus(c);
      break;
    default:
      break;
  }
  return result;
}

}  // namespace tfp::win32
