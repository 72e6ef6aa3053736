#include "qt_host.h"

#include <QApplication>
#include <QMessageBox>

#include "main/main_window.h"

namespace tfp::ui {

void QtHost::messageBox(const std::string& text) {
  // The box runs its own event loop: the windows must show the state as it is now.
  if (main_) main_->refresh();
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle, QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void QtHost::showWindow(Window) {}

void QtHost::closeWindow(Window window) {
  if (window == Window::Q2M && main_) main_->closeForProgram();
}

}  // namespace tfp::ui
