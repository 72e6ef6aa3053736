// Building a window: its class, the window itself at its place, and its controls in the tab order.
#include "win32/form_window.h"
// After <windows.h>, which it needs.
#include <commctrl.h>

#include "win32/pixels.h"

namespace tfp::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"TavrinFragstartWindow";

}  // namespace

bool FormWindow::create(HWND owner) {
  if (hwnd_) return true;
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;  // the second press of a double click is told apart: it starts no click
    wc.lpfnWndProc = &FormWindow::windowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    wc.lpszClassName = kWindowClass;
    return ::RegisterClassExW(&wc) != 0;
  }();
  if (!registered) return false;
  owner_ = owner;
  // The window is made at its size and place for the primary monitor's scale, and its controls
  // at theirs: nothing moves after it is made, unless the window finds itself at another scale.
  dpi_ = systemDpi();
  const UINT assumed = dpi_;
  SIZE size = frameSize();
  POINT corner = centredCorner(size);
  ::CreateWindowExW(kExStyle, kWindowClass, widen(form_.caption).c_str(), kStyle, corner.x,
                    corner.y, size.cx, size.cy, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                    this);
  if (!hwnd_) return false;
  dpi_ = windowDpi(hwnd_);
  makeControls();
  if (dpi_ != assumed) {  // the controls are placed for the window's scale already
    size = frameSize();
    corner = centredCorner(size);
    ::SetWindowPos(hwnd_, nullptr, corner.x, corner.y, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  created();
  return true;
}

void FormWindow::makeControls() {
  // Made in the tab order: the order of child windows is the order Tab moves the focus in.
  std::vector<const forms::Element*> order = forms::tabOrder(form_);
  for (const forms::Element& e : form_.elements) {
    if (isControl(e) && e.tabIndex < 0) order.push_back(&e);
  }
  for (const forms::Element* e : order) {
    if (!isControl(*e)) continue;
    const int i = geometry_.indexOf(*e);
    Live& l = element(i);
    DWORD style = WS_CHILD;
    DWORD exStyle = 0;
    const wchar_t* cls = L"BUTTON";
    std::wstring text;
    switch (e->kind) {
      case forms::Kind::List:
        cls = L"LISTBOX";
        style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
      case forms::Kind::TextBox:
        cls = L"EDIT";
        style |= ES_AUTOHSCROLL | (e->align == forms::Align::Centre ? ES_CENTER : ES_LEFT);
        text = widen(e->text);
        break;
      case forms::Kind::CheckBox:
        style |= BS_3STATE;
        break;
      default:
        style |= BS_PUSHBUTTON;
        text = widen(e->text);
        break;
    }
    if (e->tabIndex >= 0) style |= WS_TABSTOP;
    if (!e->enabled) style |= WS_DISABLED;
    if (geometry_.shownVisible(i)) style |= WS_VISIBLE;
    const RECT r = controlPixels(i);
    l.control = ::CreateWindowExW(
        exStyle, cls, text.c_str(), style, r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
        ::GetModuleHandleW(nullptr), nullptr);
    if (!l.control) continue;
    ::SendMessageW(l.control, WM_SETFONT, reinterpret_cast<WPARAM>(font(e->bold, e->underline)),
                   FALSE);
    if (e->kind == forms::Kind::TextBox && e->maxLength > 0) {
      ::SendMessageW(l.control, EM_LIMITTEXT, static_cast<WPARAM>(e->maxLength), 0);
    }
    l.controlClassProc = subclassChild(l.control);
  }
}

RECT FormWindow::controlPixels(int index) {
  const RECT place = pixels(index);
  if (row(index).kind != forms::Kind::TextBox) return place;
  // A single-line edit writes its line at its top: it is made as high as the line, and the
  // window paints the rest of the place in its colour.
  return toRect(
      logic::centredLine(toPixelRect(place), lineHeight(row(index).bold, row(index).underline)));
}

}  // namespace tfp::win32
