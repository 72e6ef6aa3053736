/*
 * Shows the program's windows for the launcher's logic through Qt. showWindow makes each dialog at
 * most once and keeps it in dialogs_ through a QPointer, which Qt clears when it deletes the
 * widget; if the dialog is still there, showWindow raises it instead. messageBox waits in the
 * box's own event loop with the box held in openMessage_, so dismissMessage can answer it.
 * closeWindow closes a dialog, or hands the main window its own close.
 */
#include "qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "common/style.h"
#include "dialogs/dialog_logic.h"
#include "dialogs/dialog_views.h"
#include "main/main_window.h"
#include "q2m.h"

namespace tfp::ui {

QWidget* QtHost::dialog(Window window) const {
  const auto it = dialogs_.find(window);
  // A dialog that Qt has already deleted leaves a null QPointer in the map, so this returns null
  // for it as well as for one never made.
  return it == dialogs_.end() ? nullptr : it->second.data();
}

void QtHost::messageBox(const std::string& text) {
  // The box runs its own event loop: the windows must show the state as it is now.
  if (main_) main_->refresh();
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle, QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // paths and names are shown as they stand
  // The previous box is saved and put back, so boxes opened while another is showing nest:
  // dismissMessage answers the innermost, and the outer one is current again once exec returns.
  QMessageBox* outer = openMessage_;
  openMessage_ = &box;
  box.exec();
  openMessage_ = outer;
}

void QtHost::dismissMessage() {
  if (openMessage_) openMessage_->done(QMessageBox::Ok);
}

QWidget* QtHost::makeDialog(Window window) {
  const auto changed = [this] {
    if (main_) main_->refresh();
  };
  switch (window) {
    case Window::q2map:
      return new AddMapDialog(*q2m_, changed);
    case Window::q2mod:
      return new ModDialog(*q2m_, ModFields{}, false, changed);
    case Window::q2edit:
      if (const auto fields = q2editLoad(*q2m_))
        return new ModDialog(*q2m_, *fields, true, changed);
      return nullptr;  // the missing-record path has run
    case Window::Help:
    case Window::copyright:
      return new InfoDialog(q2m_->platform, *this, window);
    case Window::Q2M:
      break;
  }
  return nullptr;
}

void QtHost::showWindow(Window window) {
  if (QWidget* open = dialog(window)) {
    // Open already: only to the front, as it is.
    open->raise();
    open->activateWindow();
    return;
  }
  if (!q2m_) return;
  QWidget* created = makeDialog(window);
  if (!created) return;
  dialogs_[window] = created;
  // Only the two mod dialogs are centred over the main window; the others are centred with no
  // window given.
  const bool modDialog = window == Window::q2mod || window == Window::q2edit;
  centre(created, modDialog ? main_ : nullptr);
  created->show();
  created->activateWindow();
  created->setFocus(Qt::ActiveWindowFocusReason);
}

bool QtHost::openDocument(const std::string& path) {
  if (opener_) return opener_(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtHost::closeWindow(Window window) {
  if (window == Window::Q2M) {
    if (main_) main_->closeForProgram();
    return;
  }
  if (QWidget* open = dialog(window)) open->close();  // deleted once closed
}

}  // namespace tfp::ui
