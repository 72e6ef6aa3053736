// What refresh() shows: each setter changes the window only where it differs from what is shown,
// and raises no handler.
#include <algorithm>

#include "text.h"
#include "win32/form_window.h"

namespace tfp::win32 {

// Both the visible state and the WS_VISIBLE style are compared, and ShowWindow runs only when
// either differs. SW_SHOWNA shows without activating. Tool tips are placed again afterwards.
void FormWindow::applyVisibility() {
  for (int i = 0; i < geometry_.count(); ++i) {
    HWND c = element(i).control;
    if (!c) continue;
    const bool visible = geometry_.shownVisible(i);
    if ((::IsWindowVisible(c) != FALSE) != visible ||
        (::GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE) != (visible ? WS_VISIBLE : 0)) {
      ::ShowWindow(c, visible ? SW_SHOWNA : SW_HIDE);
    }
  }
  placeToolTips();
}

// The whole canvas is marked stale, but only the element's visible area is invalidated. It does
// nothing while there is no window.
void FormWindow::invalidate(int index) {
  if (!hwnd_) return;
  const RECT area = visibleArea(index);
  canvasCurrent_ = false;
  ::InvalidateRect(hwnd_, &area, FALSE);
}

// The guard spans the ShowWindow calls that follow, so that what they make the controls send is
// not taken as the user's.
void FormWindow::showVisible(std::string_view name, bool visible) {
  const int i = indexOf(name);
  if (i == kNone || geometry_.visible(i) == visible) return;
  geometry_.setVisible(i, visible);
  RefreshGuard guard(*this);
  applyVisibility();
  invalidate(i);
}

// A control is enabled through Windows, while a painted element is only repainted.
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
    // What the window shows, which the next edit is compared with, even when the box holds it
    // already (the user's edit put it there).
    l->text = text;
    if (windowText(l->control) == text) return;
    RefreshGuard guard(*this);
    ::SetWindowTextW(l->control, widen(text).c_str());
    return;
  }
  if (l->text == text) return;
  l->text = text;
  invalidate(indexOf(name));
  nameStandIn(indexOf(name));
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

// Greyed maps to the indeterminate state. The state is read first, so an unchanged box gets no
// BM_SETCHECK.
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
    // Storage is reserved ahead from each item's UTF-8 length plus a terminator, in wide
    // characters. For example, three items of 5 bytes give 3 * 6 * 2 = 36 bytes.
    std::size_t bytes = 0;
    for (const std::string& item : items) bytes += (item.size() + 1) * sizeof(wchar_t);
    ::SendMessageW(l->control, LB_INITSTORAGE, items.size(), static_cast<LPARAM>(bytes));
    for (const std::string& item : items) {
      ::SendMessageW(l->control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    ::SendMessageW(l->control, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(l->control, nullptr, TRUE);
  }
  // The revision is noted even when nothing was refilled, so a matching revision next time skips
  // the refill.
  l->listRevision = revision;
  // The selection is set only when it differs. A selected value of -1 makes LB_SETCURSEL clear it.
  if (static_cast<int>(::SendMessageW(l->control, LB_GETCURSEL, 0, 0)) != selected) {
    ::SendMessageW(l->control, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  }
}

// Returns the edit's text only when it differs from before after singleLineEdit has had its say.
// The caret's end, in UTF-16 units, becomes a byte offset into the UTF-8 text. When singleLineEdit
// changes the text, the box is rewritten under the guard, with the caret placed after kept's first
// cursor bytes.
std::optional<std::string> FormWindow::editedText(HWND edit, const std::string& before) {
  const int length = ::GetWindowTextLengthW(edit);
  // One more than the length, for the terminator. The count GetWindowTextW returns then trims the
  // string, so a shorter read leaves no zeros.
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int got = ::GetWindowTextW(edit, wide.data(), length + 1);
  wide.resize(static_cast<std::size_t>(std::max(got, 0)));
  const std::string now = narrow(wide);
  if (now == before) return std::nullopt;
  DWORD end = 0;
  ::SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
  // EM_GETSEL writes the selection's end through lParam. It is clamped to the text that was read.
  std::size_t cursor =
      narrow(std::wstring_view(wide).substr(0, std::min<std::size_t>(end, wide.size()))).size();
  const std::string kept = singleLineEdit(now, cursor);
  if (kept != now) {
    RefreshGuard guard(*this);
    ::SetWindowTextW(edit, widen(kept).c_str());
    const auto caret = static_cast<WPARAM>(widen(kept.substr(0, cursor)).size());
    ::SendMessageW(edit, EM_SETSEL, caret, static_cast<LPARAM>(caret));
  }
  // A correction that brings the text back to what was shown counts as no edit.
  if (kept == before) return std::nullopt;
  return kept;
}

}  // namespace tfp::win32
