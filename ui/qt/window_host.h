// The program's windows as the launcher's logic sees them: message boxes, documents opened, and the
// dialogs, which DialogHost keeps (each open at most once); this host only makes, raises and closes
// their Qt windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "logic/dialog_host.h"

class QMessageBox;

namespace tfp::qt {

class FormWindow;
class MainWindow;

class WindowHost : public logic::DialogHost {
 public:
  void attach(Launcher* launcher, MainWindow* main) {
    logic::DialogHost::attach(launcher);
    launcher_ = launcher;
    main_ = main;
  }
  // Replaces how documents are opened (the desktop's default handler); for tests.
  void setDocumentOpener(std::function<bool(const std::string&)> opener) {
    opener_ = std::move(opener);
  }
  // The dialog if it is open.
  QWidget* dialog(Window window) const;
  // Deletes every dialog window at once, open or closing; for the end of the program.
  void deleteDialogs();
  // Whether a message box is open: the step that asked for it waits for its answer.
  bool showingMessage() const { return openMessage_ != nullptr; }
  // Answers the open message box with its only button, OK.
  void dismissMessage();

  void messageBox(const std::string& text) override;
  bool openDocument(const std::string& path) override;
  void copyText(const std::string& text) override;

 protected:
  void createDialog(Window window, const ModFields& fields) override;
  void bringToFront(Window window) override;
  void destroyDialog(Window window) override;
  void closeMainWindow() override;

 private:
  FormWindow* makeDialog(Window window, const ModFields& fields);

  Launcher* launcher_ = nullptr;
  MainWindow* main_ = nullptr;
  // The Qt window of each dialog made; one that has closed goes once Qt deletes it.
  std::map<Window, QPointer<QWidget>> windows_;
  std::function<bool(const std::string&)> opener_;
  QMessageBox* openMessage_ = nullptr;
};

}  // namespace tfp::qt
