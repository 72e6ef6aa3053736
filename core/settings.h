// settings.tvn and the main window's start-up and shut-down. The file has four lines: the index
// of the selected map, the index of the selected mod, the server name, and the view ("S" or "C").
#pragma once

#include <string>

namespace tfp {

class Launcher;

// The message when another launcher runs in the same game directory.
inline constexpr const char* kAlreadyRunningMessage =
    "Tavrin Fragstart is already running in this folder.";

// The message when the lock file cannot be locked at all.
std::string cannotLockMessage(const std::string& path);

// Makes the data folder and takes it for this launcher, before anything in it is read: false
// (after telling the user) when another launcher holds it, and nothing may then be read or
// written. Once taken, the temporary files that a killed launcher left in it are removed; with
// Leftovers::Later they stay until the caller removes them (the window does once it is painted:
// listing a folder of thousands of records is no work its first paint shows). A folder that
// nothing can be written to (read-only, no current directory) needs no lock; a lock that cannot be
// taken otherwise (a link planted as the lock file ...) is told, and the folder is used without
// it.
enum class Leftovers { RemoveNow, Later };
bool acquireDataFolder(Launcher& launcher, Leftovers leftovers = Leftovers::RemoveNow);
// Removes the temporary files that a killed launcher left in the data folder, while this launcher
// holds the folder's lock; without the lock another launcher may be writing them.
void removeLeftovers(Launcher& launcher);

// The load sequence: makes the data folder, loads the lists, restores the selections, the
// server name and the view from settings.tvn, and loads the selected mod's record. The window is
// shown after it, and the mod list takes the focus.
void loadSequence(Launcher& launcher);

// The unload sequence: writes settings.tvn, then closes the dialogs and the main window.
void unloadSequence(Launcher& launcher);

}  // namespace tfp
