// The main window in Win32: mirrors the main window's state and hands the user's input to its
// handlers.
#pragma once

#include "launcher.h"
#include "win32/form_window.h"

namespace tfp::win32 {

class WindowHost;

class MainWindow : public FormWindow {
 public:
  MainWindow(Launcher& launcher, WindowHost& host);

  // Runs the load sequence, shows the window and gives the mod list the focus (whose handler
  // runs then).
  bool start();
  void refresh() override;
  // START SERVER from the keyboard (Ctrl+Return).
  void launchKey();
  // Enter in the window: a focused button clicks. True when the key was taken.
  bool enterKey();
  // The menu key or Shift+F10: the launch button's menu, while the button is on. True when the
  // menu was offered.
  bool launchMenuKey();
  // The launch button's menu at a point of the screen: copy the command line, or save a start
  // script.
  void launchMenu(POINT screen);
  // Destroys the window for the program, after the unload sequence has run.
  void closeForProgram();
  // Whether the main window has gone (the program then ends).
  bool closed() const { return closed_; }
  // Ends the message loop when the window goes.
  void setQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }

 protected:
  void controlCommand(const forms::Element& element, HWND control, int code) override;
  void elementClicked(const forms::Element& element) override;
  void contextMenuAt(const forms::Element* element, POINT screen) override;
  void closeBoxClicked() override;
  void sessionEnding() override;
  void destroyed() override;

 private:
  // The element whose control has the focus; empty for none.
  std::string_view focusedElement() const;
  // Runs a handler, then shows what it changed in every window.
  template <typename Handler>
  void handle(Handler handler);

  Launcher& launcher_;
  WindowHost& host_;
  bool closedForProgram_ = false;
  bool closed_ = false;
  bool quitOnDestroy_ = true;
};

}  // namespace tfp::win32
