// The program's windows as the launcher's logic sees them: message boxes, dialogs shown and
// closed, the main window closed.
#pragma once

#include "host.h"

namespace tfp::ui {

class MainWindow;

class QtHost : public Host {
 public:
  void setMainWindow(MainWindow* window) { main_ = window; }

  void messageBox(const std::string& text) override;
  void showWindow(Window window) override;
  void closeWindow(Window window) override;

 private:
  MainWindow* main_ = nullptr;
};

}  // namespace tfp::ui
