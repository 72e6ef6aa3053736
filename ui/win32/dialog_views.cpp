/*
 * The Win32 views of the add-map, mod and help or credits dialogs. Each keeps what is typed or
 * ticked in its own fields and passes it to the dialog logic functions on Enter or on a click on
 * the image button. After each such action it asks the host to refresh every window. refresh
 * paints only while hwnd() exists, so it may be called before the window is made.
 */
#include "win32/dialog_views.h"

#include "dialogs/dialog_logic.h"
#include "dialogs/mod_fields.h"
#include "q2m.h"
#include "win32/win32_host.h"

namespace tfp::win32 {

AddMapView::AddMapView(Q2M& q2m, Win32Host& host)
    : FormWindow(forms::q2mapForm()), q2m_(q2m), host_(host) {}

void AddMapView::created() {
  // The installed maps, as the text box's completion.
  if (HWND box = control("Text1")) completion_.attach(box, mapCompletions(q2m_));
}

void AddMapView::refresh() {
  if (hwnd()) showText("Text1", typed_);
}

void AddMapView::controlCommand(const forms::Element& element, HWND control, int code) {
  if (element.name != "Text1" || code != EN_CHANGE) return;
  if (const auto kept = editedText(control, typed_)) typed_ = *kept;
}

std::optional<LRESULT> AddMapView::controlMessage(const forms::Element& element, HWND, UINT message,
                                                  WPARAM wParam, LPARAM lParam) {
  if (element.name != "Text1") return std::nullopt;
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter belongs to the box, not to the window's default button.
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      // For WM_GETDLGCODE, lParam points at the message being looked at, or is null. Only Enter
      // presses are claimed, so other keys get the control's usual answer.
      if (m && (m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN) &&
          m->wParam == VK_RETURN) {
        return DLGC_WANTALLKEYS;
      }
      return std::nullopt;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (wParam != VK_RETURN) return std::nullopt;
      enterKey();
      return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (wParam == L'\r' || wParam == L'\n') return 0;  // the key down has handled it
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void AddMapView::enterKey() {
  // Whatever Shift, Ctrl or Alt are held.
  q2mapEnter(q2m_, typed_);
  host_.refreshAll();
}

void AddMapView::elementClicked(const forms::Element& element) {
  // Only the image button counts; a click on any other element does nothing here.
  if (element.hoverRole != HoverRole::HoverImage) return;
  q2mapQuit(q2m_, typed_);
  host_.refreshAll();
}

void AddMapView::closeBoxClicked() {
  host_.closedByUser(Window::q2map);
}

ModView::ModView(Q2M& q2m, Win32Host& host, const ModFields& fields, bool edit)
    : FormWindow(edit ? forms::q2editForm() : forms::q2modForm()),
      q2m_(q2m),
      host_(host),
      fields_(fields),
      edit_(edit) {}

void ModView::refresh() {
  if (!hwnd()) return;
  RefreshGuard guard(*this);
  // Each entry of kModTextFields names a text box and its ModFields member through a member
  // pointer. An entry with enabledBy is enabled from optionFieldsEnabled on that other member's
  // value.
  for (const ModTextField& f : kModTextFields) {
    showText(f.element, fields_.*f.value);
    if (f.enabledBy) showEnabled(f.element, optionFieldsEnabled(fields_.*f.enabledBy));
  }
  for (const ModCheckField& c : kModCheckFields) showCheck(c.element, fields_.*c.value);
}

void ModView::controlCommand(const forms::Element& element, HWND control, int code) {
  for (const ModTextField& f : kModTextFields) {
    if (f.element != element.name) continue;
    // The first entry whose name matches settles it: any other notification for a text box returns
    // without looking at the check boxes.
    if (code != EN_CHANGE) return;
    if (const auto kept = editedText(control, fields_.*f.value)) fields_.*f.value = *kept;
    return;
  }
  for (const ModCheckField& c : kModCheckFields) {
    if (c.element != element.name) continue;
    if (code != BN_CLICKED) return;
    // The ticked state lives only in fields_; refresh then shows it again, together with any text
    // box whose enabled state depends on the fields.
    fields_.*c.value = toggledCheck(fields_.*c.value);
    refresh();
    return;
  }
}

void ModView::elementClicked(const forms::Element& element) {
  if (element.hoverRole != HoverRole::HoverImage) return;
  // edit_ picks the logic function that takes the fields, matching the form chosen in the
  // constructor.
  if (edit_) {
    q2editQuit(q2m_, fields_);
  } else {
    q2modQuit(q2m_, fields_);
  }
  host_.refreshAll();
}

void ModView::closeBoxClicked() {
  host_.closedByUser(edit_ ? Window::q2edit : Window::q2mod);
}

InfoView::InfoView(Platform& platform, Win32Host& host, Window which)
    : FormWindow(forms::formOf(which)), platform_(platform), host_(host), which_(which) {}

void InfoView::refresh() {
  if (hwnd()) showLit("Label2", linkRed_);
}

void InfoView::elementClicked(const forms::Element& element) {
  if (element.hoverRole == HoverRole::HoverImage) {
    host_.closeWindow(which_);
  } else if (infoPointerOver(&element) == InfoPointer::Link) {
    infoLinkClicked(platform_, host_, which_);
  }
  host_.refreshAll();
}

void InfoView::pointerMoved(const forms::Element* element) {
  // The new highlight comes from the old one and from what the pointer is over now; refresh
  // repaints Label2 with it.
  linkRed_ = linkRedAfterMove(linkRed_, infoPointerOver(element));
  refresh();
}

void InfoView::closeBoxClicked() {
  host_.closedByUser(which_);
}

}  // namespace tfp::win32
