// The whole program: the platform, the windows, the main window's logic.
#pragma once

#include <memory>

#include "launcher.h"
#include "platform/platform.h"
#include "qt/window_host.h"

namespace tfp::qt {

class MainWindow;
class SessionEnd;

class Program {
 public:
  // `platform` defaults to the system's own.
  explicit Program(std::unique_ptr<Platform> platform = makeSystemPlatform());
  ~Program();

  // Takes the data folder, then opens the main window: the load sequence, then the window shown
  // with the mod list focused. False (after telling the user) when another launcher runs in this
  // folder: nothing is shown then, and the program ends.
  bool start();

  Launcher& launcher() { return launcher_; }
  MainWindow& mainWindow() { return *main_; }
  WindowHost& host() { return host_; }

 private:
  // The end of the session: the shut-down of the main window's close box.
  void endSession();

  std::unique_ptr<Platform> platform_;
  WindowHost host_;
  Launcher launcher_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<SessionEnd> sessionEnd_;
};

}  // namespace tfp::qt
