// The whole Windows program: the platform, the windows, the main window's logic, and the message
// loop.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "q2m.h"
#include "win32/main_view.h"
#include "win32/win32_host.h"

namespace tfp::win32 {

class Win32Program {
 public:
  // `platform` defaults to the system's own.
  explicit Win32Program(std::unique_ptr<Platform> platform = makeSystemPlatform());
  ~Win32Program();
  Win32Program(const Win32Program&) = delete;
  Win32Program& operator=(const Win32Program&) = delete;

  // Takes the data folder, then opens the main window: the load sequence, then the window shown
  // with the mod list focused. False (after telling the user) when another launcher runs in this
  // folder: nothing is shown then.
  bool start();
  // Runs the message loop until the main window has gone; the program's exit code.
  int run();
  // What the loop does with a message before the window it is for: the keys that belong to the
  // program rather than to a control. True when the message has been handled.
  bool preTranslate(const MSG& message);

  Q2M& q2m() { return q2m_; }
  MainView& mainWindow() { return main_; }
  Win32Host& host() { return host_; }

 private:
  std::unique_ptr<Platform> platform_;
  Win32Host host_;
  Q2M q2m_;
  MainView main_;
};

}  // namespace tfp::win32
