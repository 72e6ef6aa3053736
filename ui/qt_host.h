// The program's windows as the launcher's logic sees them: message boxes, the dialogs (each open
// at most once), documents opened, the main window closed.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "host.h"

class QMessageBox;

namespace tfp {
class Q2M;
}

namespace tfp::ui {

class MainWindow;

class QtHost : public Host {
 public:
  void attach(Q2M* q2m, MainWindow* main) {
    q2m_ = q2m;
    main_ = main;
  }
  // Replaces how documents are opened (the desktop's default handler); for tests.
  void setDocumentOpener(std::function<bool(const std::string&)> opener) {
    opener_ = std::move(opener);
  }
  // The dialog if it is open.
  QWidget* dialog(Window window) const;
  // Whether a message box is open: the step that asked for it waits for its answer.
  bool showingMessage() const { return openMessage_ != nullptr; }
  // Answers the open message box with its only button, OK.
  void dismissMessage();

  void messageBox(const std::string& text) override;
  void showWindow(Window window) override;
  bool openDocument(const std::string& path) override;
  void closeWindow(Window window) override;

 private:
  QWidget* makeDialog(Window window);

  Q2M* q2m_ = nullptr;
  MainWindow* main_ = nullptr;
  std::map<Window, QPointer<QWidget>> dialogs_;
  std::function<bool(const std::string&)> opener_;
  QMessageBox* openMessage_ = nullptr;
};

}  // namespace tfp::ui
