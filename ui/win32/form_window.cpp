#include "win32/form_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "forms/element_keys.h"
#include "text.h"
#include "win32/images.h"

namespace tfp::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"TavrinFragstartWindow";
constexpr int kFirstControlId = 1000;
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
// A disabled teal box's text: darker teal, still readable on the teal.
constexpr COLORREF kDisabledFieldText = RGB(30, 94, 75);

using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

AdjustForDpiFunction adjustForDpi() {
  static const auto function =
      systemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
  return function;
}

int percentOf(double part, double whole) {
  return whole > 0 ? static_cast<int>(std::lround(part / whole)) : 0;
}

}  // namespace

FormWindow::FormWindow(const forms::Form& form) : form_(form) {
  elements_.resize(form_.elements.size());
  for (std::size_t i = 0; i < form_.elements.size(); ++i) {
    const forms::Element& row = form_.elements[i];
    Live& l = elements_[i];
    l.row = &row;
    l.visible = row.visible;
    l.enabled = row.enabled;
    l.text = std::string(row.text);
    l.image = row.image;
    if (!row.parent.empty()) l.parent = indexOf(row.parent);
  }
}

FormWindow::~FormWindow() {
  destroy();
  dropCanvas();
  dropFonts();
  for (auto& [colour, b] : brushes_) ::DeleteObject(b);
}

int FormWindow::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < form_.elements.size(); ++i) {
    if (form_.elements[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const FormWindow::Live* FormWindow::live(std::string_view name) const {
  const int i = indexOf(name);
  return i < 0 ? nullptr : &elements_[static_cast<std::size_t>(i)];
}

FormWindow::Live* FormWindow::live(std::string_view name) {
  const int i = indexOf(name);
  return i < 0 ? nullptr : &elements_[static_cast<std::size_t>(i)];
}

bool FormWindow::isControl(const forms::Element& e) const {
  return e.kind == forms::Kind::List || e.kind == forms::Kind::TextBox ||
         e.kind == forms::Kind::CheckBox || e.kind == forms::Kind::Button;
}

forms::Rect FormWindow::windowTwips(int index) const {
  const Live& l = elements_[static_cast<std::size_t>(index)];
  forms::Rect r = l.row->place;
  if (l.parent >= 0) {
    const forms::Rect holder = windowTwips(l.parent);
    r.left += holder.left;
    r.top += holder.top;
  }
  return r;
}

RECT FormWindow::pixels(int index) const {
  return scaleRect(windowTwips(index), dpi_);
}

bool FormWindow::effectivelyVisible(int index) const {
  for (int i = index; i >= 0; i = elements_[static_cast<std::size_t>(i)].parent) {
    if (!elements_[static_cast<std::size_t>(i)].visible) return false;
  }
  return true;
}

RECT FormWindow::visibleArea(int index) const {
  RECT area = pixels(index);
  for (int i = elements_[static_cast<std::size_t>(index)].parent; i >= 0;
       i = elements_[static_cast<std::size_t>(i)].parent) {
    const RECT holder = pixels(i);
    ::IntersectRect(&area, &area, &holder);
  }
  const RECT client = {0, 0, scaleTwips(form_.clientWidth, dpi_),
                       scaleTwips(form_.clientHeight, dpi_)};
  ::IntersectRect(&area, &area, &client);
  return area;
}

int FormWindow::hitTest(POINT point) const {
  // Topmost first; inside a holder its own elements come before the holder itself.
  struct Search {
    const FormWindow& w;
    POINT p;
    int in(std::string_view holder) const {
      const std::vector<const forms::Element*> order = forms::drawingOrder(w.form_, holder);
      for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int i = static_cast<int>(*it - w.form_.elements.data());
        const forms::Kind kind = (*it)->kind;
        if (kind == forms::Kind::Holder || !w.effectivelyVisible(i)) continue;
        const RECT area = w.visibleArea(i);
        if (!::PtInRect(&area, p)) continue;
        if (kind == forms::Kind::Panel || kind == forms::Kind::Picture) {
          const int inner = in((*it)->name);
          if (inner >= 0) return inner;
        }
        return i;
      }
      return -1;
    }
  };
  return Search{*this, point}.in({});
}

const forms::Element* FormWindow::elementAt(POINT point) const {
  const int i = hitTest(point);
  return i < 0 ? nullptr : elements_[static_cast<std::size_t>(i)].row;
}

HWND FormWindow::control(std::string_view name) const {
  const Live* l = live(name);
  return l ? l->control : nullptr;
}

RECT FormWindow::placeOf(std::string_view name) const {
  const int i = indexOf(name);
  return i < 0 ? RECT{} : pixels(i);
}

bool FormWindow::shownVisible(std::string_view name) const {
  const int i = indexOf(name);
  return i >= 0 && effectivelyVisible(i);
}

bool FormWindow::shownEnabled(std::string_view name) const {
  const Live* l = live(name);
  return l && l->enabled;
}

const std::string& FormWindow::shownText(std::string_view name) const {
  static const std::string kNone;
  const Live* l = live(name);
  return l ? l->text : kNone;
}

forms::Image FormWindow::shownImage(std::string_view name) const {
  const Live* l = live(name);
  return l ? l->image : forms::Image::None;
}

bool FormWindow::shownLit(std::string_view name) const {
  const Live* l = live(name);
  return l && l->lit;
}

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
  makeToolTips();
  if (dpi_ != assumed) {  // the controls are placed for the window's scale already
    size = frameSize();
    corner = centredCorner(size);
    ::SetWindowPos(hwnd_, nullptr, corner.x, corner.y, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  created();
  return true;
}

SIZE FormWindow::frameSize() const {
  RECT frame = {0, 0, scaleTwips(form_.clientWidth, dpi_), scaleTwips(form_.clientHeight, dpi_)};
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
  return {area.left + (area.right - area.left - size.cx) / 2,
          area.top + (area.bottom - area.top - size.cy) / 2};
}

void FormWindow::makeControls() {
  // Made in the tab order: the order of child windows is the order Tab moves the focus in.
  std::vector<const forms::Element*> order = forms::tabOrder(form_);
  for (const forms::Element& e : form_.elements) {
    if (isControl(e) && e.tabIndex < 0) order.push_back(&e);
  }
  for (const forms::Element* e : order) {
    if (!isControl(*e)) continue;
    const int i = static_cast<int>(e - form_.elements.data());
    Live& l = elements_[static_cast<std::size_t>(i)];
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
    if (effectivelyVisible(i)) style |= WS_VISIBLE;
    const RECT r = pixels(i);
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
    ::SetWindowSubclass(l.control, &FormWindow::controlProc, 1, reinterpret_cast<DWORD_PTR>(this));
  }
}

void FormWindow::makeToolTips() {
  toolTip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
  if (!toolTip_) return;
  // A tip may have lines of its own (the launch button's: the engine, then the command line); a
  // long line wraps.
  ::SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 600);
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const Live& l = elements_[i];
    if (l.row->toolTip.empty()) continue;
    std::wstring text = widen(l.row->toolTip);
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = hwnd_;
    tool.lpszText = text.data();
    if (l.control) {
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.uId = reinterpret_cast<UINT_PTR>(l.control);
      ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
      // A disabled control on the window hands the pointer to the window: the tip is shown there.
      if (l.parent >= 0) continue;
    }
    tool.uFlags = TTF_SUBCLASS;
    tool.uId = i + 1;
    tool.rect = pixels(static_cast<int>(i));
    ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    elements_[i].hasToolRect = true;
  }
}

void FormWindow::showToolTip(std::string_view name, const std::string& text) {
  const int i = indexOf(name);
  if (i < 0 || !toolTip_) return;
  Live& l = elements_[static_cast<std::size_t>(i)];
  if (l.hasToolRect && l.toolTip == text) return;
  l.toolTip = text;
  std::wstring wide = widen(text);
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = hwnd_;
  tool.uId = static_cast<UINT_PTR>(i) + 1;
  tool.lpszText = wide.data();
  if (l.hasToolRect) {
    ::SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  tool.uFlags = TTF_SUBCLASS;
  tool.rect = pixels(i);
  l.hasToolRect = ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

std::string FormWindow::toolTipText(std::string_view name) const {
  const int i = indexOf(name);
  if (i < 0 || !toolTip_ || !elements_[static_cast<std::size_t>(i)].hasToolRect) return {};
  std::wstring text(8192, L'\0');
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = hwnd_;
  tool.uId = static_cast<UINT_PTR>(i) + 1;
  tool.lpszText = text.data();
  ::SendMessageW(toolTip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  text.resize(std::wcslen(text.c_str()));
  return narrow(text);
}

void FormWindow::layout() {
  const SIZE size = frameSize();
  ::SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const Live& l = elements_[i];
    if (l.control) {
      const RECT r = pixels(static_cast<int>(i));
      ::SetWindowPos(l.control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      // No redraw for each control: the whole window is invalidated once below.
      ::SendMessageW(l.control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(font(l.row->bold, l.row->underline)), FALSE);
    } else if (toolTip_ && l.hasToolRect) {
      TTTOOLINFOW tool = {};
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      tool.hwnd = hwnd_;
      tool.uId = i + 1;
      tool.rect = pixels(static_cast<int>(i));
      ::SendMessageW(toolTip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
  canvasCurrent_ = false;
  ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FormWindow::applyVisibility() {
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    HWND c = elements_[i].control;
    if (!c) continue;
    const bool visible = effectivelyVisible(static_cast<int>(i));
    if ((::IsWindowVisible(c) != FALSE) != visible ||
        (::GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE) != (visible ? WS_VISIBLE : 0)) {
      ::ShowWindow(c, visible ? SW_SHOWNA : SW_HIDE);
    }
  }
}

void FormWindow::show() {
  if (!hwnd_) return;
  ::ShowWindow(hwnd_, SW_SHOW);
  ::SetForegroundWindow(hwnd_);
  HWND focus = control(form_.focus);
  if (focus && ::IsWindowVisible(focus) && ::IsWindowEnabled(focus)) ::SetFocus(focus);
}

void FormWindow::bringToFront() {
  if (!hwnd_) return;
  ::ShowWindow(hwnd_, SW_SHOW);
  ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(hwnd_);
  ::SetActiveWindow(hwnd_);
}

void FormWindow::destroy() {
  if (hwnd_) ::DestroyWindow(hwnd_);
}

void FormWindow::invalidate(int index) {
  if (!hwnd_) return;
  const RECT area = visibleArea(index);
  canvasCurrent_ = false;
  ::InvalidateRect(hwnd_, &area, FALSE);
}

void FormWindow::showVisible(std::string_view name, bool visible) {
  const int i = indexOf(name);
  if (i < 0 || elements_[static_cast<std::size_t>(i)].visible == visible) return;
  elements_[static_cast<std::size_t>(i)].visible = visible;
  RefreshGuard guard(*this);
  applyVisibility();
  invalidate(i);
}

void FormWindow::showEnabled(std::string_view name, bool enabled) {
  Live* l = live(name);
  if (!l || l->enabled == enabled) return;
  l->enabled = enabled;
  RefreshGuard guard(*this);
  if (l->control) {
    ::EnableWindow(l->control, enabled);
  } else {
    invalidate(indexOf(name));
  }
}

void FormWindow::showText(std::string_view name, const std::string& text) {
  Live* l = live(name);
  if (!l) return;
  if (l->control) {
    if (windowText(l->control) == text) return;
    RefreshGuard guard(*this);
    ::SetWindowTextW(l->control, widen(text).c_str());
    l->text = text;
    return;
  }
  if (l->text == text) return;
  l->text = text;
  invalidate(indexOf(name));
}

void FormWindow::showImage(std::string_view name, forms::Image image) {
  Live* l = live(name);
  if (!l || l->image == image) return;
  l->image = image;
  invalidate(indexOf(name));
}

void FormWindow::showLit(std::string_view name, bool lit) {
  Live* l = live(name);
  if (!l || l->lit == lit) return;
  l->lit = lit;
  invalidate(indexOf(name));
}

void FormWindow::showCheck(std::string_view name, Check value) {
  HWND c = control(name);
  if (!c) return;
  const WPARAM state = value == Check::Greyed ? BST_INDETERMINATE
                       : value == Check::On   ? BST_CHECKED
                                              : BST_UNCHECKED;
  if (static_cast<WPARAM>(::SendMessageW(c, BM_GETCHECK, 0, 0)) == state) return;
  RefreshGuard guard(*this);
  ::SendMessageW(c, BM_SETCHECK, state, 0);
}

void FormWindow::showList(std::string_view name, const std::vector<std::string>& items,
                          unsigned long long revision, int selected) {
  Live* l = live(name);
  if (!l || !l->control) return;
  RefreshGuard guard(*this);
  // A new list is filled anew, unless it and the box are both empty.
  if (l->listRevision != revision &&
      (!items.empty() || ::SendMessageW(l->control, LB_GETCOUNT, 0, 0) != 0)) {
    ::SendMessageW(l->control, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(l->control, LB_RESETCONTENT, 0, 0);
    std::size_t bytes = 0;
    for (const std::string& item : items) bytes += (item.size() + 1) * sizeof(wchar_t);
    ::SendMessageW(l->control, LB_INITSTORAGE, items.size(), static_cast<LPARAM>(bytes));
    for (const std::string& item : items) {
      ::SendMessageW(l->control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    ::SendMessageW(l->control, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(l->control, nullptr, TRUE);
  }
  l->listRevision = revision;
  if (static_cast<int>(::SendMessageW(l->control, LB_GETCURSEL, 0, 0)) != selected) {
    ::SendMessageW(l->control, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  }
}

std::optional<std::string> FormWindow::editedText(HWND edit, const std::string& before) {
  const int length = ::GetWindowTextLengthW(edit);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int got = ::GetWindowTextW(edit, wide.data(), length + 1);
  wide.resize(static_cast<std::size_t>(std::max(got, 0)));
  const std::string now = narrow(wide);
  if (now == before) return std::nullopt;
  DWORD end = 0;
  ::SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
  std::size_t cursor =
      narrow(std::wstring_view(wide).substr(0, std::min<std::size_t>(end, wide.size()))).size();
  const std::string kept = singleLineEdit(now, cursor);
  if (kept != now) {
    RefreshGuard guard(*this);
    ::SetWindowTextW(edit, widen(kept).c_str());
    const auto caret = static_cast<WPARAM>(widen(kept.substr(0, cursor)).size());
    ::SendMessageW(edit, EM_SETSEL, caret, static_cast<LPARAM>(caret));
  }
  if (kept == before) return std::nullopt;
  return kept;
}

HFONT FormWindow::font(bool bold, bool underline) {
  const int key = (bold ? 2 : 0) + (underline ? 1 : 0);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // The classic face at 96 dpi; a TrueType sans serif of the same proportions where it is scaled.
  const wchar_t* face = dpi_ <= 96 ? L"MS Sans Serif" : L"Tahoma";
  const int height = -static_cast<int>(std::lround(forms::kFontPointSize * dpi_ / 72.0));
  HFONT made = ::CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
  fonts_[key] = made;
  return made;
}

void FormWindow::dropFonts() {
  for (auto& [key, f] : fonts_) ::DeleteObject(f);
  fonts_.clear();
}

HBRUSH FormWindow::brush(COLORREF colour) {
  const auto found = brushes_.find(colour);
  if (found != brushes_.end()) return found->second;
  HBRUSH made = ::CreateSolidBrush(colour);
  brushes_[colour] = made;
  return made;
}

void FormWindow::paint(HDC dc, const RECT& client) {
  ::FillRect(dc, &client, brush(colourRef(form_.background, ::GetSysColor(COLOR_3DFACE))));
  if (form_.backgroundImage != forms::Image::None) {
    const forms::ImageInfo& info = forms::imageInfo(form_.backgroundImage);
    const RECT natural = {0, 0, static_cast<LONG>(::MulDiv(info.width, static_cast<int>(dpi_), 96)),
                          static_cast<LONG>(::MulDiv(info.height, static_cast<int>(dpi_), 96))};
    drawImage(dc, form_.backgroundImage, natural, dpi_);
  }
  struct Painter {
    FormWindow& w;
    HDC dc;
    void in(std::string_view holder) {
      for (const forms::Element* e : forms::drawingOrder(w.form_, holder)) {
        const int i = static_cast<int>(e - w.form_.elements.data());
        if (w.isControl(*e) || !w.effectivelyVisible(i)) continue;
        RECT area = w.visibleArea(i);
        if (e->kind == forms::Kind::Line) {
          // A line has no area of its own: it may draw up to its end point.
          const RECT ends = w.pixels(i);
          area = {ends.left, ends.top, ends.right + 1, ends.bottom + 1};
        }
        const int saved = ::SaveDC(dc);
        ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        w.paintElement(dc, i);
        if (e->kind == forms::Kind::Panel || e->kind == forms::Kind::Picture) in(e->name);
        ::RestoreDC(dc, saved);
      }
    }
  };
  Painter{*this, dc}.in({});
}

void FormWindow::paintElement(HDC dc, int index) {
  const Live& l = elements_[static_cast<std::size_t>(index)];
  const forms::Element& e = *l.row;
  const RECT r = pixels(index);
  switch (e.kind) {
    case forms::Kind::Label: {
      if (isRgb(e.background)) ::FillRect(dc, &r, brush(colourRef(e.background, 0)));
      const bool lit = l.lit && isRgb(e.litForeground);
      ::SetTextColor(dc, colourRef(lit ? e.litForeground : e.foreground, RGB(0, 0, 0)));
      ::SetBkMode(dc, TRANSPARENT);
      HGDIOBJ old = ::SelectObject(dc, font(e.bold, e.underline));
      std::wstring text = widen(l.text);
      RECT box = r;
      UINT flags = DT_NOPREFIX | DT_TOP | (e.align == forms::Align::Centre ? DT_CENTER : DT_LEFT);
      flags |= e.wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
      ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, flags);
      ::SelectObject(dc, old);
      break;
    }
    case forms::Kind::Picture: {
      if (isRgb(e.background)) ::FillRect(dc, &r, brush(colourRef(e.background, 0)));
      if (l.image == forms::Image::None) break;
      const forms::ImageInfo& info = forms::imageInfo(l.image);
      RECT target = r;
      if (e.fit == forms::Fit::NaturalSize) {
        target.right = r.left + ::MulDiv(info.width, static_cast<int>(dpi_), 96);
        target.bottom = r.top + ::MulDiv(info.height, static_cast<int>(dpi_), 96);
      } else if (e.fit == forms::Fit::KeepAspectCentred && info.width > 0 && info.height > 0) {
        const double w = r.right - r.left;
        const double h = r.bottom - r.top;
        const double scale = std::min(w / info.width, h / info.height);
        const int tw = static_cast<int>(std::lround(info.width * scale));
        const int th = static_cast<int>(std::lround(info.height * scale));
        target.left = r.left + percentOf(w - tw, 2.0);
        target.top = r.top + percentOf(h - th, 2.0);
        target.right = target.left + tw;
        target.bottom = target.top + th;
      }
      drawImage(dc, l.image, target, dpi_);
      break;
    }
    case forms::Kind::Panel:
    case forms::Kind::Strip:
    case forms::Kind::Bar:
      if (isRgb(e.background)) ::FillRect(dc, &r, brush(colourRef(e.background, 0)));
      break;
    case forms::Kind::Ellipse: {
      HGDIOBJ oldBrush = ::SelectObject(dc, brush(colourRef(e.background, 0)));
      HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
      ::Ellipse(dc, r.left, r.top, r.right + 1, r.bottom + 1);
      ::SelectObject(dc, oldPen);
      ::SelectObject(dc, oldBrush);
      break;
    }
    case forms::Kind::Line: {
      HPEN pen = ::CreatePen(PS_SOLID, 1, colourRef(e.foreground, 0));
      HGDIOBJ old = ::SelectObject(dc, pen);
      ::MoveToEx(dc, r.left, r.top, nullptr);
      ::LineTo(dc, r.right, r.bottom);
      ::SelectObject(dc, old);
      ::DeleteObject(pen);
      break;
    }
    default:
      break;
  }
}

LRESULT FormWindow::controlColours(HDC dc, HWND c) {
  const LONG_PTR id = ::GetWindowLongPtrW(c, GWLP_ID) - kFirstControlId;
  if (id < 0 || static_cast<std::size_t>(id) >= elements_.size()) return 0;
  const Live& l = elements_[static_cast<std::size_t>(id)];
  const forms::Element& e = *l.row;
  forms::Colour background = e.background;
  if (!isRgb(background)) {
    if (e.kind != forms::Kind::CheckBox) return 0;
    background = form_.background;  // the bare box stands on the window's own colour
    if (!isRgb(background)) return 0;
  }
  const COLORREF back = colourRef(background, 0);
  COLORREF text = colourRef(e.foreground, RGB(0, 0, 0));
  if (e.kind == forms::Kind::TextBox && !l.enabled) text = kDisabledFieldText;
  ::SetTextColor(dc, text);
  ::SetBkColor(dc, back);
  return reinterpret_cast<LRESULT>(brush(back));
}

void FormWindow::pointerAt(POINT point) {
  const int i = hitTest(point);
  const forms::Element* e = i < 0 ? nullptr : elements_[static_cast<std::size_t>(i)].row;
  if (indexOf(keys::kImageButtonHover) >= 0) {
    const forms::HoverRole role =
        e ? logic::effectiveRole(e->hoverRole, elements_[static_cast<std::size_t>(i)].enabled,
                                 elements_[static_cast<std::size_t>(i)].parent < 0)
          : forms::HoverRole::Background;
    showVisible(keys::kImageButtonHover, logic::hoverVisibleAfterMove(hoverVisible(), role));
  }
  pointerMoved(e);
}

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
    self->hwnd_ = nullptr;
    self->dropCanvas();
    self->toolTip_ = nullptr;
    self->savedFocus_ = nullptr;
    for (Live& l : self->elements_) {
      l.control = nullptr;
      l.listRevision = ~0ULL;
      l.hasToolRect = false;
    }
    self->destroyed();
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->handle(message, wParam, lParam);
}

HDC FormWindow::canvas() {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  if (!canvas_ || canvasSize_.cx != client.right || canvasSize_.cy != client.bottom) {
    dropCanvas();
    HDC window = ::GetDC(hwnd_);
    canvas_ = ::CreateCompatibleDC(window);
    canvasBitmap_ = ::CreateCompatibleBitmap(window, std::max<LONG>(client.right, 1),
                                             std::max<LONG>(client.bottom, 1));
    ::ReleaseDC(hwnd_, window);
    canvasOld_ = ::SelectObject(canvas_, canvasBitmap_);
    canvasSize_ = {client.right, client.bottom};
  }
  if (!canvasCurrent_) {
    paint(canvas_, client);
    canvasCurrent_ = true;
  }
  return canvas_;
}

void FormWindow::dropCanvas() {
  if (!canvas_) return;
  ::SelectObject(canvas_, canvasOld_);
  ::DeleteObject(canvasBitmap_);
  ::DeleteDC(canvas_);
  canvas_ = nullptr;
  canvasBitmap_ = nullptr;
  canvasCurrent_ = false;
}

void FormWindow::copyCanvas(HDC dc, const RECT& area) {
  ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvas(),
           area.left, area.top, SRCCOPY);
}

bool FormWindow::setElementCursor() {
  POINT p;
  ::GetCursorPos(&p);
  ::ScreenToClient(hwnd_, &p);
  const int i = hitTest(p);
  if (i < 0 || elements_[static_cast<std::size_t>(i)].row->cursor == forms::Image::None) {
    return false;
  }
  HCURSOR c = imageCursor(elements_[static_cast<std::size_t>(i)].row->cursor, dpi_);
  ::SetCursor(c ? c : ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // the hand
  return true;
}

bool FormWindow::activated(bool active) {
  // The control that had the focus gets it back when the window is active again.
  if (!active) {
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(hwnd_, focus)) savedFocus_ = focus;
    return false;
  }
  if (!savedFocus_ || !::IsWindow(savedFocus_) || !::IsWindowVisible(savedFocus_) ||
      !::IsWindowEnabled(savedFocus_)) {
    return false;
  }
  ::SetFocus(savedFocus_);
  return true;
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd_, &ps);
      copyCanvas(dc, ps.rcPaint);
      ::EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT: {
      // Also how a control asks for the background behind it, each time it paints: the part the
      // DC lets through is copied.
      RECT area;
      if (::GetClipBox(reinterpret_cast<HDC>(wParam), &area) == NULLREGION ||
          ::IsRectEmpty(&area)) {
        return 0;
      }
      RECT client;
      ::GetClientRect(hwnd_, &client);
      ::IntersectRect(&area, &area, &client);
      copyCanvas(reinterpret_cast<HDC>(wParam), area);
      return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      canvasCurrent_ = false;
      ::InvalidateRect(hwnd_, nullptr, FALSE);
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (const LRESULT b =
              controlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return b;
      }
      break;
    case WM_COMMAND: {
      HWND c = reinterpret_cast<HWND>(lParam);
      const int id = static_cast<int>(LOWORD(wParam)) - kFirstControlId;
      if (!c || id < 0 || static_cast<std::size_t>(id) >= elements_.size()) return 0;
      if (!refreshing()) {
        controlCommand(*elements_[static_cast<std::size_t>(id)].row, c, HIWORD(wParam));
      }
      return 0;
    }
    case WM_MOUSEMOVE:
      pointerAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONDOWN: {
      const int i = hitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      pressed_ = i >= 0 && !elements_[static_cast<std::size_t>(i)].control ? i : -1;
      ::SetCapture(hwnd_);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      pressed_ = -1;  // a double click is one click
      return 0;
    case WM_LBUTTONUP: {
      if (::GetCapture() == hwnd_) ::ReleaseCapture();
      const int was = pressed_;
      pressed_ = -1;
      if (was >= 0 && hitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) == was) {
        elementClicked(*elements_[static_cast<std::size_t>(was)].row);
      }
      return 0;
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT &&
          setElementCursor()) {
        return TRUE;
      }
      break;
    case WM_ACTIVATE:
      if (activated(LOWORD(wParam) != WA_INACTIVE)) return 0;
      break;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      dropFonts();
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      layout();
      return 0;
    }
    case WM_CONTEXTMENU: {
      POINT screen = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const forms::Element* element = nullptr;
      if (lParam != -1) {
        POINT client = screen;
        ::ScreenToClient(hwnd_, &client);
        element = elementAt(client);
      } else {
        screen = {0, 0};  // from the keyboard: the window's corner
        ::ClientToScreen(hwnd_, &screen);
      }
      contextMenuAt(element, screen);
      return 0;
    }
    case WM_CLOSE:
      closeBoxClicked();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) sessionEnding();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::controlProc(HWND c, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<FormWindow*>(data);
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(c, &FormWindow::controlProc, 1);
    return ::DefSubclassProc(c, message, wParam, lParam);
  }
  if (message == WM_MOUSEMOVE && self->hwnd_) {
    POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::MapWindowPoints(c, self->hwnd_, &p, 1);
    self->pointerAt(p);
  }
  const LONG_PTR id = ::GetWindowLongPtrW(c, GWLP_ID) - kFirstControlId;
  if (id >= 0 && static_cast<std::size_t>(id) < self->elements_.size()) {
    if (const auto handled = self->controlMessage(
            *self->elements_[static_cast<std::size_t>(id)].row, c, message, wParam, lParam)) {
      return *handled;
    }
  }
  return ::DefSubclassProc(c, message, wParam, lParam);
}

}  // namespace tfp::win32
