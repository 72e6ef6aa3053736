// The data folder `tvnFiles` under the current directory, and the paths of its files.
#pragma once

#include <optional>
#include <string>

namespace tfp {

class Platform;

struct DataFolder {
  static constexpr const char* kName = "tvnFiles";

  // The current directory, the separator, "tvnFiles", the separator and the file name; nothing
  // is inserted or removed between them (a root directory gives two separators in a row).
  // Empty, which names no file, when the current directory cannot be read (it was deleted or
  // renamed): nothing is then read or written at the root of the file system instead.
  static std::string path(Platform& platform, const std::string& fileName);
  // The data folder itself (empty when the current directory cannot be read).
  static std::string folder(Platform& platform);
  // The same path as the messages show it, also when the current directory cannot be read.
  static std::string text(Platform& platform, const std::string& fileName);
  static constexpr const char* kMapsFile = "maps.tvn";
  static constexpr const char* kModsFile = "mods.tvn";
  static constexpr const char* kCycleFile = "mapcycle.tvn";
  static std::string mapsList(Platform& platform) { return path(platform, kMapsFile); }
  static std::string modsList(Platform& platform) { return path(platform, kModsFile); }
  static std::string cycleList(Platform& platform) { return path(platform, kCycleFile); }
  static std::string settings(Platform& platform) { return path(platform, "settings.tvn"); }
  // The file whose lock marks the data folder as in use by a running launcher.
  static constexpr const char* kLockFile = "launcher.lock";
  static std::string lockFile(Platform& platform) { return path(platform, kLockFile); }
  // The record of a mod, as its messages name it.
  static std::string recordText(Platform& platform, const std::string& modName) {
    return text(platform, modName + ".tvn");
  }
  // The record file of a mod, or nullopt when the name could reach outside the data folder, name
  // a device or another record, or when the current directory cannot be read, so that it names
  // no file the launcher may touch.
  static std::optional<std::string> record(Platform& platform, const std::string& modName);
};

// The message when a file cannot be written.
std::string cannotWriteMessage(const std::string& path);

// True when a mod name can name a record file inside the data folder: no path separator, no
// drive or stream colon, no character that file names may not hold, no device name, not the
// name of one of the program's own files (maps, mods, mapcycle, settings, in any case), and not
// a name that Windows could take for the 8.3 short name of another file (up to 8 characters with
// a "~": "DEATHM~1" is "Deathmatch.tvn" there, and wine makes names like "DEAT~U1Y").
bool isSafeModName(const std::string& modName);

// Whether the data files' code page holds every character of the text.
bool holdsInCodePage(const Platform& platform, const std::string& text);

// True when `name` can be one map of the map list and travel to the game as one map argument,
// and back from maps.tvn as it is: no blank, "+", ";", quote, "/" or control character, and only
// characters the code page holds. The empty name is an (empty) map of its own.
bool isSafeMapName(const Platform& platform, const std::string& name);

// True when a mod's folder name keeps maps.txt inside the game directory: no ".." part, no
// leading path separator, no drive or stream colon, no control character. The empty name is the
// game directory itself.
bool isSafeFolderName(const std::string& folderName);

}  // namespace tfp
