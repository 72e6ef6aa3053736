// The whole Windows program: the platform, the windows, the main window's logic, and the message
// loop.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "launcher.h"
#include "win32/main_window.h"
#include "win32/window_host.h"

namespace tfp::win32 {

class Program {
 public:
  // `platform` defaults to the system's own.
  explicit Program(std::unique_ptr<Platform> platform = makeSystemPlatform());
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Takes the data folder, then opens the main window: the load sequence, then the window shown
  // with the mod list focused. False (after telling the user) when another launcher runs in this
  // folder: nothing is shown then.
  bool start();
  // Runs the message loop until the main window has gone; the program's exit code.
  int run();
  // What the loop does with a message before the window it is for: the keys that belong to the
  // program rather than to a control. True when the message has been handled.
  bool preTranslate(const MSG& message);

  Launcher& launcher() { return launcher_; }
  MainWindow& mainWindow() { return main_; }
  WindowHost& host() { return host_; }

 private:
  // Enter and Escape in a dialog, handed to the dialog; true when it took the key.
  bool dialogKey(const MSG& message);

  std::unique_ptr<Platform> platform_;
  WindowHost host_;
  Launcher launcher_;
  MainWindow main_;
};

}  // namespace tfp::win32
