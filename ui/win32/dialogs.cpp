#include "win32/dialogs.h"

#include "logic/dialog_logic.h"
#include "logic/mod_fields.h"
#include "q2m.h"
#include "win32/window_host.h"

namespace tfp::win32 {

AddMapDialog::AddMapDialog(Q2M& q2m, WindowHost& host)
    : FormWindow(forms::q2mapForm()), q2m_(q2m), host_(host) {}

void AddMapDialog::created() {
  // The installed maps, as the text box's completion.
  if (HWND box = control("Text1")) completion_.attach(box, logic::mapCompletions(q2m_));
}

void AddMapDialog::refresh() {
  if (hwnd()) showText("Text1", typed_);
}

void AddMapDialog::controlCommand(const forms::Element& element, HWND control, int code) {
  if (element.name != "Text1" || code != EN_CHANGE) return;
  if (const auto kept = editedText(control, typed_)) typed_ = *kept;
}

std::optional<LRESULT> AddMapDialog::controlMessage(const forms::Element& element, HWND, UINT message,
                                                  WPARAM wParam, LPARAM lParam) {
  if (element.name != "Text1") return std::nullopt;
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter belongs to the box, not to the window's default button.
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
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

void AddMapDialog::enterKey() {
  // Whatever Shift, Ctrl or Alt are held.
  logic::q2mapEnter(q2m_, typed_);
  host_.refreshAll();
}

void AddMapDialog::elementClicked(const forms::Element& element) {
  if (element.hoverRole != forms::HoverRole::HoverImage) return;
  logic::q2mapQuit(q2m_, typed_);
  host_.refreshAll();
}

void AddMapDialog::closeBoxClicked() {
  host_.closedByUser(Window::q2map);
}

ModDialog::ModDialog(Q2M& q2m, WindowHost& host, const ModFields& fields, bool edit)
    : FormWindow(edit ? forms::q2editForm() : forms::q2modForm()),
      q2m_(q2m),
      host_(host),
      fields_(fields),
      edit_(edit) {}

void ModDialog::refresh() {
  if (!hwnd()) return;
  RefreshGuard guard(*this);
  for (const logic::ModTextField& f : logic::kModTextFields) {
    showText(f.element, fields_.*f.value);
    if (f.enabledBy) showEnabled(f.element, logic::optionFieldsEnabled(fields_.*f.enabledBy));
  }
  for (const logic::ModCheckField& c : logic::kModCheckFields) showCheck(c.element, fields_.*c.value);
}

void ModDialog::controlCommand(const forms::Element& element, HWND control, int code) {
  for (const logic::ModTextField& f : logic::kModTextFields) {
    if (f.element != element.name) continue;
    if (code != EN_CHANGE) return;
    if (const auto kept = editedText(control, fields_.*f.value)) fields_.*f.value = *kept;
    return;
  }
  for (const logic::ModCheckField& c : logic::kModCheckFields) {
    if (c.element != element.name) continue;
    if (code != BN_CLICKED) return;
    fields_.*c.value = toggledCheck(fields_.*c.value);
    refresh();
    return;
  }
}

void ModDialog::elementClicked(const forms::Element& element) {
  if (element.hoverRole != forms::HoverRole::HoverImage) return;
  if (edit_) {
    logic::q2editQuit(q2m_, fields_);
  } else {
    logic::q2modQuit(q2m_, fields_);
  }
  host_.refreshAll();
}

void ModDialog::closeBoxClicked() {
  host_.closedByUser(edit_ ? Window::q2edit : Window::q2mod);
}

InfoDialog::InfoDialog(Platform& platform, WindowHost& host, Window which)
    : FormWindow(forms::formOf(which)), platform_(platform), host_(host), which_(which) {}

void InfoDialog::refresh() {
  if (hwnd()) showLit("Label2", linkRed_);
}

void InfoDialog::elementClicked(const forms::Element& element) {
  if (element.hoverRole == forms::HoverRole::HoverImage) {
    host_.closeWindow(which_);
  } else if (logic::infoPointerOver(&element) == logic::InfoPointer::Link) {
    logic::infoLinkClicked(platform_, host_, which_);
  }
  host_.refreshAll();
}

void InfoDialog::pointerMoved(const forms::Element* element) {
  linkRed_ = logic::linkRedAfterMove(linkRed_, logic::infoPointerOver(element));
  refresh();
}

void InfoDialog::closeBoxClicked() {
  host_.closedByUser(which_);
}

}  // namespace tfp::win32
