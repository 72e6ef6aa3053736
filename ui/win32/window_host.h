// The program's windows for the launcher's logic, in Win32: message boxes, documents, and the
// dialogs (each open at most once, the rule kept by DialogHost).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/dialog_host.h"
#include "logic/launch_menu.h"
#include "win32/util.h"

namespace tfp {
class Launcher;
}

namespace tfp::win32 {

class FormWindow;
class MainWindow;

class WindowHost : public logic::DialogHost {
 public:
  // Shows an OK-only box; replaceable so that a test can note the box instead of waiting on it.
  using MessageBoxFunction =
      std::function<void(HWND owner, const std::wstring& text, const std::wstring& caption)>;
  // Opens a document with the system's default handler; true when it was opened.
  using DocumentOpener = std::function<bool(const std::string& path)>;

  // Shows a pop-up menu of `items` at a point of the screen; the index of the item chosen, or -1.
  using MenuChooser =
      std::function<int(HWND owner, POINT screen, const std::vector<logic::LaunchMenuItem>& items)>;
  // Asks where to save a file of the kind `suffix` names (".cmd"), offering `suggestedName`; the
  // path chosen (UTF-8), or nullopt when the user cancelled.
  using SaveFileChooser = std::function<std::optional<std::string>(
      HWND owner, const std::string& suffix, const std::string& suggestedName)>;

  WindowHost();
  ~WindowHost() override;

  void attachViews(Launcher* launcher, MainWindow* main);
  void setMessageBox(MessageBoxFunction function) { messageBox_ = std::move(function); }
  void setDocumentOpener(DocumentOpener opener) { opener_ = std::move(opener); }
  void setMenuChooser(MenuChooser chooser) { menuChooser_ = std::move(chooser); }
  void setSaveFileChooser(SaveFileChooser chooser) { saveFileChooser_ = std::move(chooser); }
  int chooseMenuItem(HWND owner, POINT screen, const std::vector<logic::LaunchMenuItem>& items) {
    return menuChooser_ ? menuChooser_(owner, screen, items) : -1;
  }
  std::optional<std::string> chooseSaveFile(HWND owner, const std::string& suffix,
                                            const std::string& suggestedName) {
    if (!saveFileChooser_) return std::nullopt;
    return saveFileChooser_(owner, suffix, suggestedName);
  }

  void messageBox(const std::string& text) override;
  bool openDocument(const std::string& path) override;
  void copyText(const std::string& text) override;

  // The dialog's view while it is open, else nullptr.
  FormWindow* dialog(Window window) const;
  // Shows the state in every open window.
  void refreshAll();
  // A dialog's close box: it goes without a change.
  void closedByUser(Window window);
  // Frees the views of dialogs closed earlier (a view may close itself from its own handler).
  void collectClosed();

 protected:
  void createDialog(Window window, const ModFields& fields) override;
  void bringToFront(Window window) override;
  void destroyDialog(Window window) override;
  void closeMainWindow() override;

 private:
  void retire(Window window);

  Launcher* launcher_ = nullptr;
  MainWindow* main_ = nullptr;
  std::map<Window, std::unique_ptr<FormWindow>> dialogs_;
  std::vector<std::unique_ptr<FormWindow>> closed_;
  MessageBoxFunction messageBox_;
  DocumentOpener opener_;
  MenuChooser menuChooser_;
  SaveFileChooser saveFileChooser_;
};

}  // namespace tfp::win32
