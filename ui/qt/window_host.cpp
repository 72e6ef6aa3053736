/*
 * Keeps at most one dialog per Window in windows_ and runs the program's message boxes.
 * createDialog builds a dialog with makeDialog, sets it to delete itself when closed, records it
 * and then centres and shows it. When the dialog emits closed, whether from its own close box or
 * from destroyDialog, dialogClosed runs for that window. messageBox refreshes the main window
 * before its modal box, and dismissMessage ends the innermost box still open.
 */
#include "qt/window_host.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "launcher.h"
#include "qt/dialogs.h"
#include "qt/main_window.h"
#include "qt/style.h"

namespace tfp::qt {

QWidget* WindowHost::dialog(Window window) const {
  if (!isOpen(window)) return nullptr;
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.data();
}

void WindowHost::deleteDialogs() {
  // Deletes each widget outright instead of closing it, then forgets every entry.
  for (auto& [window, widget] : windows_) delete widget.data();
  windows_.clear();
}

void WindowHost::messageBox(const std::string& text) {
  // The box runs its own event loop: the windows must show the state as it is now.
  if (main_) main_->refresh();
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle, QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // paths and names are shown as they stand
  // Nested boxes: the outer box is saved and restored, so dismissMessage always ends the innermost
  // box still running.
  QMessageBox* outer = openMessage_;
  openMessage_ = &box;
  box.exec();
  openMessage_ = outer;
}

void WindowHost::dismissMessage() {
  if (openMessage_) openMessage_->done(QMessageBox::Ok);
}

bool WindowHost::openDocument(const std::string& path) {
  // An opener set on the host is used in place of the desktop's handler.
  if (opener_) return opener_(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void WindowHost::copyText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

FormWindow* WindowHost::makeDialog(Window window, const ModFields& fields) {
  const auto changed = [this] {
    if (main_) main_->refresh();
  };
  switch (window) {
    case Window::AddMap:
      return new AddMapDialog(*launcher_, changed);
    case Window::AddMod:
    case Window::EditMod:
      return new ModDialog(*launcher_, fields, window, changed);
    case Window::Help:
    case Window::Credits:
      return new InfoDialog(launcher_->platform, *this, window);
    // The main window is not a dialog, so this gives null and createDialog does nothing.
    case Window::Main:
      break;
  }
  return nullptr;
}

void WindowHost::createDialog(Window window, const ModFields& fields) {
  FormWindow* created = makeDialog(window, fields);
  if (!created) return;
  created->setAttribute(Qt::WA_DeleteOnClose);
  // Closed by its own close box, or for the program: no longer open.
  QObject::connect(created, &FormWindow::closed, created, [this, window, created] {
    // The check matters if another dialog of the same kind has since replaced this one in the map.
    // Closing the old one then does not report the newer one closed.
    if (windows_[window] == created) dialogClosed(window);
  });
  windows_[window] = created;
  const bool onMainWindow = created->form().placement == forms::Placement::CentreOfMainWindow;
  centre(created, onMainWindow ? main_ : nullptr);
  created->show();
  created->activateWindow();
  created->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowHost::bringToFront(Window window) {
  // Open already: only to the front, as it is.
  if (QWidget* open = windows_[window]) {
    open->raise();
    open->activateWindow();
  }
}

void WindowHost::destroyDialog(Window window) {
  if (QWidget* open = windows_[window]) open->close();  // deleted once closed
}

void WindowHost::closeMainWindow() {
  if (main_) main_->closeForProgram();
}

}  // namespace tfp::qt
