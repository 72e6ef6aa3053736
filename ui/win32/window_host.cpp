/*
 * Carries out the launcher logic's window requests in Win32. It shows message boxes, opens
 * documents, copies text to the clipboard, and builds pop-up menus and save dialogs through hooks
 * that can be replaced. It also owns one view per open dialog, keyed by its Window. A retired view
 * is destroyed at once, but the object is kept in a closed list and freed only by the next
 * collectClosed, for example at the start of the next createDialog.
 */
#include "win32/window_host.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "launcher.h"
#include "win32/dialogs.h"
#include "win32/main_window.h"

namespace tfp::win32 {
namespace {

int popupMenu(HWND owner, POINT screen, const std::vector<logic::LaunchMenuItem>& items) {
  HMENU menu = ::CreatePopupMenu();
  if (!menu) return -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const logic::LaunchMenuItem& item = items[i];
    if (item.separatorBefore) ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    const UINT checked = item.checked ? MF_CHECKED : MF_UNCHECKED;
    ::AppendMenuW(menu, MF_STRING | checked, i + 1, widen(item.caption).c_str());
    if (item.checkable) {
      // A choice of one among several: the round mark.
      MENUITEMINFOW info = {};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE;
      info.fType = MFT_STRING | MFT_RADIOCHECK;
      ::SetMenuItemInfoW(menu, static_cast<UINT>(i + 1), FALSE, &info);
    }
  }
  // The owner comes to the front first, else the menu does not close when clicked elsewhere.
  if (owner) ::SetForegroundWindow(owner);
  const int chosen = static_cast<int>(::TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr));
  ::DestroyMenu(menu);
  // For example, a click on the third item returns ID 3, giving index 2. A dismissed menu returns
  // 0, giving -1.
  return chosen - 1;
}

std::optional<std::string> saveFileDialog(HWND owner, const std::string& suffix,
                                          const std::string& suggestedName) {
  // "Start script (*.cmd)", then its pattern, each ended by a NUL, the list by a second one.
  const std::wstring pattern = L"*" + widen(suffix);
  std::wstring filter = L"Start script (" + pattern + L")";
  // This NUL is embedded in the string. c_str() then adds the final NUL that ends the list.
  filter += L'\0';
  filter += pattern;
  filter += L'\0';
  // Drops the leading dot, so ".cmd" gives "cmd" as the default extension. An empty suffix stays
  // empty.
  const std::wstring extension = widen(suffix.empty() ? suffix : suffix.substr(1));
  std::wstring file = widen(suggestedName);
  // The buffer starts with the suggested name and its NUL, and has room for at least 32768 wide
  // characters for the chosen path.
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrDefExt = extension.c_str();
  // The current directory is the game directory: the dialog must leave it as it is.
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  using SaveFileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
  const auto showDialog =
      systemFunction<SaveFileDialogFunction>(L"comdlg32.dll", "GetSaveFileNameW");
  // A missing function and a cancelled dialog both give nullopt.
  if (!showDialog || !showDialog(&dialog)) return std::nullopt;
  // Cuts the buffer back to the path that the dialog wrote before the first NUL.
  file.resize(std::wcslen(file.c_str()));
  return narrow(file);
}

}  // namespace

WindowHost::WindowHost()
    : messageBox_([](HWND owner, const std::wstring& text, const std::wstring& caption) {
        ::MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK);
      }),
      opener_([](const std::string& path) {
        using ShellExecuteFunction =
            HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
        const auto open = systemFunction<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW");
        // ShellExecuteW reports success with a value above 32.
        return open && reinterpret_cast<INT_PTR>(open(nullptr, L"open", widen(path).c_str(),
                                                      nullptr, nullptr, SW_SHOWNORMAL)) > 32;
      }),
      menuChooser_(&popupMenu),
      saveFileChooser_(&saveFileDialog) {}

WindowHost::~WindowHost() = default;

void WindowHost::attachViews(Launcher* launcher, MainWindow* main) {
  launcher_ = launcher;
  main_ = main;
  attach(launcher);
}

void WindowHost::messageBox(const std::string& text) {
  // The box waits for its answer: the windows show the state as it is now meanwhile.
  refreshAll();
  HWND owner = ::GetActiveWindow();
  // With no active window, the main window, if attached, owns the box. Otherwise the owner is
  // null.
  if (!owner && main_) owner = main_->hwnd();
  messageBox_(owner, widen(text), widen(kProgramTitle));
}

bool WindowHost::openDocument(const std::string& path) {
  return opener_ && opener_(path);
}

void WindowHost::copyText(const std::string& text) {
  const std::wstring wide = widen(text);
  if (!::OpenClipboard(main_ ? main_->hwnd() : nullptr)) return;
  ::EmptyClipboard();
  // Includes the terminating NUL, so "ab" takes 3 * sizeof(wchar_t) bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(::GlobalLock(memory), wide.c_str(), bytes);
    ::GlobalUnlock(memory);
    // After a successful SetClipboardData the system owns the memory. It is freed here only when
    // that call fails.
    if (!::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);
  }
  ::CloseClipboard();
}

FormWindow* WindowHost::dialog(Window window) const {
  const auto found = dialogs_.find(window);
  return found == dialogs_.end() ? nullptr : found->second.get();
}

void WindowHost::refreshAll() {
  if (main_) main_->refresh();
  for (auto& [window, view] : dialogs_) view->refresh();
}

void WindowHost::createDialog(Window window, const ModFields& fields) {
  // Frees views retired earlier, before a new view of the same kind can be stored.
  collectClosed();
  std::unique_ptr<FormWindow> view;
  switch (window) {
    case Window::AddMap:
      view = std::make_unique<AddMapDialog>(*launcher_, *this);
      break;
    case Window::AddMod:
    case Window::EditMod:
      view = std::make_unique<ModDialog>(*launcher_, *this, fields, window == Window::EditMod);
      break;
    case Window::Help:
    case Window::Credits:
      view = std::make_unique<InfoDialog>(launcher_->platform, *this, window);
      break;
    case Window::Main:
      // The main window is not a dialog here, so nothing is created or stored.
      return;
  }
  FormWindow* shown = view.get();
  // The map owns the view before create runs. If create fails, the view stays stored but is never
  // refreshed or shown.
  dialogs_[window] = std::move(view);
  if (!shown->create(main_ ? main_->hwnd() : nullptr)) return;
  shown->refresh();
  shown->show();
}

void WindowHost::bringToFront(Window window) {
  if (FormWindow* view = dialog(window)) view->bringToFront();
}

void WindowHost::retire(Window window) {
  const auto found = dialogs_.find(window);
  if (found == dialogs_.end()) return;
  // The view leaves the map before destroy, so dialog(window) returns nullptr from then on.
  std::unique_ptr<FormWindow> view = std::move(found->second);
  dialogs_.erase(found);
  view->destroy();
  // Kept alive rather than deleted, since this call may come from the view's own handler.
  // collectClosed frees it later.
  closed_.push_back(std::move(view));
}

void WindowHost::destroyDialog(Window window) {
  retire(window);
}

void WindowHost::closedByUser(Window window) {
  dialogClosed(window);
  retire(window);
}

void WindowHost::collectClosed() {
  closed_.clear();
}

void WindowHost::closeMainWindow() {
  if (main_) main_->closeForProgram();
}

}  // namespace tfp::win32
