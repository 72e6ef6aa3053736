/*
 * Keeps one Live entry per element, indexed like the form's rows, holding what the window now
 * shows of each, starting from the row's own enabled flag, text and image. A name is turned into
 * an index by the geometry, and the index gives the row, its Live entry or its place. The shown
 * getters read those entries and answer false, empty or None for an unknown name. The destructor
 * destroys the window, then frees the canvas, the fonts and every cached brush.
 */
#include "win32/form_window.h"

#include <cstddef>

namespace tfp::win32 {

FormWindow::FormWindow(const forms::Form& form)
    : form_(form), geometry_(form), elements_(form.elements.size()) {
  for (int i = 0; i < geometry_.count(); ++i) {
    const forms::Element& r = row(i);
    Live& l = element(i);
    l.enabled = r.enabled;
    l.text = std::string(r.text);
    l.image = r.image;
  }
}

FormWindow::~FormWindow() {
  destroy();
  dropCanvas();
  dropFonts();
  // Only the brushes are used here; each was made by brush() and is deleted once.
  for (auto& [colour, b] : brushes_) ::DeleteObject(b);
}

FormWindow::Live& FormWindow::element(int index) {
  return elements_[static_cast<std::size_t>(index)];
}

const FormWindow::Live& FormWindow::element(int index) const {
  return elements_[static_cast<std::size_t>(index)];
}

const FormWindow::Live* FormWindow::live(std::string_view name) const {
  const int i = indexOf(name);
  return i == kNone ? nullptr : &element(i);
}

FormWindow::Live* FormWindow::live(std::string_view name) {
  const int i = indexOf(name);
  return i == kNone ? nullptr : &element(i);
}

// Child-window ids run from kFirstControlId: id 1003 gives index 3, while id 999 gives -1 and an
// id at or past count() gives kNone.
int FormWindow::indexOfControlId(LONG_PTR id) const {
  const LONG_PTR index = id - kFirstControlId;
  return index >= 0 && index < geometry_.count() ? static_cast<int>(index) : kNone;
}

bool FormWindow::isControl(const forms::Element& e) {
  return e.kind == forms::Kind::List || e.kind == forms::Kind::TextBox ||
         e.kind == forms::Kind::CheckBox || e.kind == forms::Kind::Button;
}

const forms::Element* FormWindow::elementAt(POINT point) const {
  const int i = hitTest(point);
  return i == kNone ? nullptr : &row(i);
}

HWND FormWindow::control(std::string_view name) const {
  const Live* l = live(name);
  return l ? l->control : nullptr;
}

// The id alone does not settle it: the element's recorded control must be this very child window,
// or the answer is empty.
std::string_view FormWindow::elementOf(HWND c) const {
  if (!c || !hwnd_ || ::GetParent(c) != hwnd_) return {};
  const int i = indexOfControlId(::GetWindowLongPtrW(c, GWLP_ID));
  return i == kNone || element(i).control != c ? std::string_view{} : row(i).name;
}

RECT FormWindow::controlPlace(std::string_view name) {
  const int i = indexOf(name);
  return i == kNone ? RECT{} : controlPixels(i);
}

RECT FormWindow::placeOf(std::string_view name) const {
  const int i = indexOf(name);
  return i == kNone ? RECT{} : pixels(i);
}

bool FormWindow::shownVisible(std::string_view name) const {
  const int i = indexOf(name);
  return i != kNone && geometry_.shownVisible(i);
}

bool FormWindow::shownEnabled(std::string_view name) const {
  const Live* l = live(name);
  return l && l->enabled;
}

// A static empty string lets an unknown name still return a reference that stays valid.
const std::string& FormWindow::shownText(std::string_view name) const {
  static const std::string kNoText;
  const Live* l = live(name);
  return l ? l->text : kNoText;
}

forms::Image FormWindow::shownImage(std::string_view name) const {
  const Live* l = live(name);
  return l ? l->image : forms::Image::None;
}

bool FormWindow::shownLit(std::string_view name) const {
  const Live* l = live(name);
  return l && l->lit;
}

void FormWindow::show() {
  if (!hwnd_) return;
  ::ShowWindow(hwnd_, SW_SHOW);
  ::SetForegroundWindow(hwnd_);
  // The focus goes to the form's focus element only when it is a control that is visible and
  // enabled; a painted or unknown focus name gives nullptr, and no focus is set.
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

}  // namespace tfp::win32
