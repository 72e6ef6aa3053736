// START SERVER's context menu and tool tip, the same in both windows: copy the command line, save
// a start script, and the engine behind Quake2.exe (Automatic, then one item per engine). Where the
// program chooses its game folder itself (the Linux program), "Game folder..." comes last.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tfp {
class Launcher;
}  // namespace tfp

namespace tfp::logic {

struct LaunchMenuItem {
  std::string caption;
  bool separatorBefore = false;
  bool checkable = false;  // one of the engine choices, of which one is checked
  bool checked = false;
};

// The items, in order: "Copy command line", "Save start script...", then "Automatic" and one item
// per engine, the choice in force checked.
inline constexpr std::size_t kCopyCommandLineItem = 0;
inline constexpr std::size_t kSaveStartScriptItem = 1;
inline constexpr std::size_t kAutomaticEngineItem = 2;
inline constexpr const char* kAutomaticEngineCaption = "Automatic";
// With `withGameFolder`, "Game folder..." follows the engines.
std::vector<LaunchMenuItem> launchMenuItems(Launcher& launcher, bool withGameFolder = false);

inline constexpr const char* kGameFolderCaption = "Game folder...";
// Whether `item` is "Game folder...", in a menu that has it.
bool isGameFolderItem(std::size_t item);

// "Game folder...": moves the program from the current directory, where `current` works, to the
// game folder `folder`, where `next` (a launcher on the same platform, not loaded yet) takes over.
// First `next` takes the new folder's data folder (another launcher there is told, as at
// start-up, and nothing changes); then, back in the old folder, `current` runs its unload
// sequence, as its close box does (the settings saved, every window closed), and lets go of its
// data folder; then `folder` is the current directory, where the window can load `next`. False,
// with nothing changed, when `folder` is the current directory already (by whatever path) or
// cannot be entered (told) or is held by another launcher.
bool switchGameFolder(Launcher& current, Launcher& next, const std::string& folder);

// An engine item chosen (kAutomaticEngineItem or after): the choice is saved at once and used from
// the next tool tip, copy or launch on. A choice that cannot be saved is told.
void engineItemChosen(Launcher& launcher, std::size_t item);

// The last line of the launch button's tool tip: how the keyboard reaches the button.
inline constexpr const char* kLaunchKeyHint = "Ctrl+Return starts the server from the keyboard";

// The launch button's tool tip: the engine in use and how it was chosen, then the exact command
// line a click would start now, or why a click would start nothing, then kLaunchKeyHint on a line
// of its own.
std::string launchToolTip(Launcher& launcher);

}  // namespace tfp::logic
