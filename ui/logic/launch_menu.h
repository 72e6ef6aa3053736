// START SERVER's context menu and tool tip, the same in both windows: copy the command line, save
// a start script, and the engine behind Quake2.exe (Automatic, then one item per engine).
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
std::vector<LaunchMenuItem> launchMenuItems(Launcher& launcher);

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
