/*
 * The Win32 dialogs for adding a map, adding or editing a mod, and help or credits. Each keeps its
 * own copy of what is typed or ticked. It hands that copy to the logic functions only on Enter, on
 * QUIT, or on a key that dialogKeyPressed maps through dialogKeyAction, and after each action it
 * asks the WindowHost to refresh all windows. A close by the close box goes through
 * host_.closedByUser with the dialog's Window, so the host decides what that close means.
 */
#include "win32/dialogs.h"

#include "forms/element_keys.h"
#include "logic/dialog_logic.h"
#include "logic/mod_fields.h"
#include "launcher.h"
#include "win32/window_host.h"

namespace tfp::win32 {

AddMapDialog::AddMapDialog(Launcher& launcher, WindowHost& host)
    : FormWindow(forms::addMapForm()), launcher_(launcher), host_(host) {}

// created runs once the controls exist, so the text box can be found by its key; the list of maps
// is read here and not again while the dialog is open.
void AddMapDialog::created() {
  // The installed maps, as the text box's completion.
  if (HWND box = control(keys::addMap::kTypedMap))
    completion_.attach(box, logic::mapCompletions(launcher_));
}

void AddMapDialog::refresh() {
  if (hwnd()) showText(keys::addMap::kTypedMap, typed_);
}

void AddMapDialog::controlCommand(const forms::Element& element, HWND control, int code) {
  if (element.name != keys::addMap::kTypedMap || code != EN_CHANGE) return;
  if (const auto kept = editedText(control, typed_)) typed_ = *kept;
}

std::optional<LRESULT> AddMapDialog::controlMessage(const forms::Element& element, HWND,
                                                    UINT message, WPARAM wParam, LPARAM lParam) {
  if (element.name != keys::addMap::kTypedMap) return std::nullopt;
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter belongs to the box, not to the window's default button.
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      // lParam points at the pending message, or is null. Claiming only Enter presses leaves every
      // other key with the control's usual answer.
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
  logic::addMapEnter(launcher_, typed_);
  host_.refreshAll();
}

bool AddMapDialog::dialogKeyPressed(logic::DialogKey key, std::string_view focused) {
  // dialogKeyAction chooses from the Window, the name of the focused element and the key.
  // Returning false means this dialog did not use the key.
  switch (logic::dialogKeyAction(Window::AddMap, focused, key)) {
    case logic::DialogKeyAction::AddMap:
      enterKey();
      return true;
    case logic::DialogKeyAction::Close:
      // While the completion list is dropped down, the key is left unused here and the dialog
      // stays open.
      if (completion_.droppedDown()) return false;
      closeBoxClicked();
      return true;
    default:
      return false;
  }
}

void AddMapDialog::elementClicked(const forms::Element& element) {
  if (element.hoverRole != forms::HoverRole::HoverImage) return;
  logic::addMapQuit(launcher_, typed_);
  host_.refreshAll();
}

void AddMapDialog::closeBoxClicked() {
  host_.closedByUser(Window::AddMap);
}

ModDialog::ModDialog(Launcher& launcher, WindowHost& host, const ModFields& fields, bool edit)
    : FormWindow(edit ? forms::editModForm() : forms::addModForm()),
      launcher_(launcher),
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
  for (const logic::ModCheckField& c : logic::kModCheckFields)
    showCheck(c.element, fields_.*c.value);
}

void ModDialog::controlCommand(const forms::Element& element, HWND control, int code) {
  for (const logic::ModTextField& f : logic::kModTextFields) {
    if (f.element != element.name) continue;
    if (code != EN_CHANGE) return;
    // The first matching entry settles it, so a text box's other notifications never reach the
    // check-box loop.
    if (const auto kept = editedText(control, fields_.*f.value)) fields_.*f.value = *kept;
    return;
  }
  for (const logic::ModCheckField& c : logic::kModCheckFields) {
    if (c.element != element.name) continue;
    if (code != BN_CLICKED) return;
    // The ticked state is kept only in fields_; refresh shows it and any enabled state that
    // depends on it.
    fields_.*c.value = toggledCheck(fields_.*c.value);
    refresh();
    return;
  }
}

void ModDialog::elementClicked(const forms::Element& element) {
  // The image button and the Quit key action both go through quit, so they give the same result.
  if (element.hoverRole == forms::HoverRole::HoverImage) quit();
}

bool ModDialog::dialogKeyPressed(logic::DialogKey key, std::string_view focused) {
  // The Window passed must match the form the constructor chose: EditMod for the edit form, AddMod
  // for the add form.
  switch (logic::dialogKeyAction(edit_ ? Window::EditMod : Window::AddMod, focused, key)) {
    case logic::DialogKeyAction::Quit:
      quit();
      return true;
    case logic::DialogKeyAction::Close:
      closeBoxClicked();
      return true;
    default:
      return false;
  }
}

// edit_ picks the logic function that takes the fields; refreshAll follows either one, so every
// window shows the result.
void ModDialog::quit() {
  if (edit_) {
    logic::editModQuit(launcher_, fields_);
  } else {
    logic::addModQuit(launcher_, fields_);
  }
  host_.refreshAll();
}

void ModDialog::closeBoxClicked() {
  host_.closedByUser(edit_ ? Window::EditMod : Window::AddMod);
}

InfoDialog::InfoDialog(Platform& platform, WindowHost& host, Window which)
    : FormWindow(forms::formOf(which)), platform_(platform), host_(host), which_(which) {}

void InfoDialog::refresh() {
  if (hwnd()) showLit(keys::infoWindow::kLink, linkRed_);
}

void InfoDialog::elementClicked(const forms::Element& element) {
  if (element.hoverRole == forms::HoverRole::HoverImage) {
    // The image button closes through the host's closeWindow, not through closedByUser as the
    // close box does.
    host_.closeWindow(which_);
  } else if (logic::infoPointerOver(&element) == logic::InfoPointer::Link) {
    logic::infoLinkClicked(platform_, host_, which_);
  }
  host_.refreshAll();
}

bool InfoDialog::dialogKeyPressed(logic::DialogKey key, std::string_view focused) {
  switch (logic::dialogKeyAction(which_, focused, key)) {
    // Enter opens the same link as a click on it, then refreshes every window, as elementClicked
    // does.
    case logic::DialogKeyAction::OpenLink:
      logic::infoLinkClicked(platform_, host_, which_);
      host_.refreshAll();
      return true;
    case logic::DialogKeyAction::Close:
      closeBoxClicked();
      return true;
    default:
      return false;
  }
}

void InfoDialog::pointerMoved(const forms::Element* element) {
  // The highlight is worked out from its old value and the element now under the pointer; a null
  // element is passed on as it stands.
  linkRed_ = logic::linkRedAfterMove(linkRed_, logic::infoPointerOver(element));
  refresh();
}

void InfoDialog::closeBoxClicked() {
  host_.closedByUser(which_);
}

}  // namespace tfp::win32
