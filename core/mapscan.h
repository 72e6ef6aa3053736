// The maps installed for the game, offered when a map is added.
#pragma once

#include <string>
#include <vector>

namespace tfp {

class Platform;
class Launcher;

// The map an archive entry or a file name stands for: "maps/<name>.bsp" (the folder and the
// extension in any case) gives <name>, as stored; anything else, or a name with a folder of its
// own or a control character, gives the empty string.
std::string mapOfEntry(const std::string& entry);

// Every maps/*.bsp in each of the game's folders (relative to the current directory; the empty
// folder is the game directory itself), loose or inside the folder's .pak, .pk3 and .pkz
// archives, each name once, in the order found, in UTF-8 (archives name their entries in the
// code page, the system names files in UTF-8 already). Only names that can be a map of the map
// list (isSafeMapName) are given. A folder, file or archive that cannot be read only adds
// nothing; when the scan fails as a whole (no memory left) it gives nothing, and never throws.
std::vector<std::string> installedMaps(Platform& platform, const std::vector<std::string>& folders);

// The maps sorted as the map list sorts them, for showing.
std::vector<std::string> sortedMaps(std::vector<std::string> maps);

// The folders to look in: baseq2, then the folder of each mod of the mod list whose record can be
// read and whose folder stays inside the game directory.
std::vector<std::string> gameFolders(Launcher& launcher);

}  // namespace tfp
