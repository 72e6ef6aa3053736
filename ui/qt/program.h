// The whole program: the platform, the windows, the main window's logic.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "launcher.h"
#include "platform/platform.h"
#include "qt/game_folder_choice.h"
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

  // Offers "Game folder..." in the launch menu: it asks with `questions`, remembers the folder
  // chosen and moves the program there (the Linux program, which chooses its game folder).
  void offerGameFolderChange(GameFolderQuestions questions);
  // Moves the program to the game folder `folder`: the old folder's unload sequence runs as its
  // close box runs it (the settings saved, every window closed, the data folder let go of), then
  // the main window loads from the new folder. Nothing changes when it is the same folder, cannot
  // be entered or is another launcher's (told).
  void switchGameFolder(const std::string& folder);

  Launcher& launcher() { return *launcher_; }
  MainWindow& mainWindow() { return *main_; }
  WindowHost& host() { return host_; }

 private:
  // The end of the session: the shut-down of the main window's close box.
  void endSession();
  // Makes the main window for the launcher in use.
  void makeMainWindow();
  // "Game folder...": asks, remembers, then moves from the event loop (the old window is deleted
  // there, outside its own menu's handler).
  void changeGameFolder();

  std::unique_ptr<Platform> platform_;
  WindowHost host_;
  // A launcher per game folder: another one takes over when the folder changes.
  std::unique_ptr<Launcher> launcher_;
  std::unique_ptr<MainWindow> main_;
  std::optional<GameFolderQuestions> gameFolderQuestions_;
  std::unique_ptr<SessionEnd> sessionEnd_;
};

}  // namespace tfp::qt
