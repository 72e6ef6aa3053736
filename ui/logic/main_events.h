// The main window's buttons, tabs and cycle panel: what each click does, over the main window's
// state. The mod list's focus, the list clicks, the settings and the check-box labels are handled
// by Q2M itself.
#pragma once

#include <string>

namespace tfp {
class Q2M;
}  // namespace tfp

namespace tfp::logic {

// The message of "Remove map" and of removing a cycle entry when a step fails.
inline constexpr const char* kSelectMapMessage = "Please select a map and try again.";

// Command6, "Add mod to list": the mod controls go off and the add-mod dialog is shown.
void Command6Click(Q2M& q2m);
// Command8, "Edit mod": the mod controls go off and the edit-mod dialog is shown.
void Command8Click(Q2M& q2m);
// Command7, "Remove mod": removes the selected mod from the list and mods.tvn, then deletes its
// record and turns the mod controls off. A mods.tvn that cannot be written is told, and the mod
// stays listed with its record.
void Command7Click(Q2M& q2m);
// Command2, "Add map to list": shows the add-map dialog.
void Command2Click(Q2M& q2m);
// Command3, "Remove map": removes the selected map from the list and maps.tvn (a file that
// cannot be written is told, and the list stays as the file is).
void Command3Click(Q2M& q2m);
// Picture5, the SINGLE tab: the single-map view.
void Picture5Click(Q2M& q2m);
// Picture4, the CYCLE tab: the cycle view, offering a fresh copy of the map list. The cycle
// itself stays as it is, whatever its first map is named.
void Picture4Click(Q2M& q2m);
// plus: adds the offered map to the end of the cycle. As for minus and clear, a mapcycle.tvn that
// cannot be written is told and the cycle stays as the file is.
void plusClick(Q2M& q2m);
// minus: removes the selected entry from the cycle.
void minusClick(Q2M& q2m);
// clear: empties the cycle.
void clearClick(Q2M& q2m);

// The launch button's context menu.
inline constexpr const char* kCopyCommandLine = "Copy command line";
inline constexpr const char* kSaveStartScript = "Save start script...";
// Whether the launch button's context menu opens now (by the pointer or the menu key): while the
// launch button itself is enabled, as for the launch from the keyboard.
bool launchMenuOffered(const Q2M& q2m);
// "Copy command line": the command line a click on START SERVER would run now (with the single
// map, or the cycle's first map), to the clipboard. The same text is the launch button's tool tip.
void copyCommandLine(Q2M& q2m);
// What "Save start script..." saves on this system: a .cmd on Windows, a .sh elsewhere, and the
// file name it suggests.
const char* startScriptSuffix(const Q2M& q2m);
std::string startScriptName(const Q2M& q2m);
// "Save start script...": a script that starts the game in the game directory with the arguments
// a click on START SERVER would give it (start_script.h). A launch the engine refuses, a script
// that would not be safe, or a file that cannot be written, is told; false then.
bool saveStartScript(Q2M& q2m, const std::string& path);

}  // namespace tfp::logic
