// START SERVER: maps.txt in the mod's folder, the game's command line, and the game's start.
#pragma once

#include <string>

namespace tfp {

class Launcher;
struct Q2MState;

// The message shown when maps.txt cannot be written or the game cannot be started.
inline constexpr const char* kCopyMessage =
    "Please copy 'Tavrin Fragstart Pro.exe' into your Quake2 directory.";

// The path of maps.txt in the selected mod's folder, the folder the command line names (a `"` in
// the folder name is a `'` in both), or empty when the folder name would put it outside the game
// directory.
std::string mapsTxtPath(Launcher& launcher);

// Writes the cycle to maps.txt, rotated by one (its first map last); failures are ignored.
void writeCycleToMapsTxt(Launcher& launcher);  // prod9
// Writes the selected map to maps.txt; mapsTxtWritten tells whether it was written.
void writeSingleMapToMapsTxt(Launcher& launcher);  // prod9b

// The game's command line, built from the main window's values.
std::string commandLine(const Q2MState& s);

// START SERVER: the launch.
void launch(Launcher& launcher);  // Command1

}  // namespace tfp
