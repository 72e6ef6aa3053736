// The main window's buttons, tabs and cycle panel: what each click does, over the main window's
// state. The mod list's focus, the list clicks, the settings and the check-box labels are handled
// by the Launcher itself.
#pragma once

#include <string>

namespace tfp {
class Launcher;
}  // namespace tfp

namespace tfp::logic {

// The message of "Remove map" and of removing a cycle entry when a step fails.
inline constexpr const char* kSelectMapMessage = "Please select a map and try again.";

// "Add mod to list": the mod controls go off and the add-mod dialog is shown.
void addModClicked(Launcher& launcher);  // Command6_Click
// "Edit mod": the mod controls go off and the edit-mod dialog is shown.
void editModClicked(Launcher& launcher);  // Command8_Click
// "Remove mod": removes the selected mod from the list and mods.tvn, then deletes its
// record and turns the mod controls off. A mods.tvn that cannot be written is told, and the mod
// stays listed with its record.
void removeModClicked(Launcher& launcher);  // Command7_Click
// "Add map to list": shows the add-map dialog.
void addMapClicked(Launcher& launcher);  // Command2_Click
// "Remove map": removes the selected map from the list and maps.tvn (a file that
// cannot be written is told, and the list stays as the file is).
void removeMapClicked(Launcher& launcher);  // Command3_Click
// The SINGLE tab: the single-map view.
void singleTabClicked(Launcher& launcher);  // Picture5_Click
// The CYCLE tab: the cycle view, offering a fresh copy of the map list. The cycle
// itself stays as it is, whatever its first map is named.
void cycleTabClicked(Launcher& launcher);  // Picture4_Click
// plus: adds the offered map to the end of the cycle. As for minus and clear, a mapcycle.tvn that
// cannot be written is told and the cycle stays as the file is.
void addToCycleClicked(Launcher& launcher);  // plus_Click
// minus: removes the selected entry from the cycle.
void removeFromCycleClicked(Launcher& launcher);  // minus_Click
// clear: empties the cycle.
void clearCycleClicked(Launcher& launcher);  // clear_Click

// The launch button's context menu.
inline constexpr const char* kCopyCommandLine = "Copy command line";
inline constexpr const char* kSaveStartScript = "Save start script...";
// Whether the launch button's context menu opens now (by the pointer or the menu key): while the
// launch button itself is enabled, as for the launch from the keyboard.
bool launchMenuOffered(const Launcher& launcher);
// "Copy command line": the command line a click on START SERVER would run now (with the single
// map, or the cycle's first map), to the clipboard. The same text is the launch button's tool tip.
void copyCommandLine(Launcher& launcher);
// What "Save start script..." saves on this system: a .cmd on Windows, a .sh elsewhere, and the
// file name it suggests.
const char* startScriptSuffix(const Launcher& launcher);
std::string startScriptName(const Launcher& launcher);
// "Save start script...": a script that starts the game in the game directory with the arguments
// a click on START SERVER would give it (start_script.h). A launch the engine refuses, a script
// that would not be safe, or a file that cannot be written, is told; false then.
bool saveStartScript(Launcher& launcher, const std::string& path);

}  // namespace tfp::logic
