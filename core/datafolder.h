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
  static std::string path(Platform& platform, const std::string& fileName);
  static std::string mapsList(Platform& platform) { return path(platform, "maps.tvn"); }
  static std::string modsList(Platform& platform) { return path(platform, "mods.tvn"); }
  static std::string cycleList(Platform& platform) { return path(platform, "mapcycle.tvn"); }
  static std::string settings(Platform& platform) { return path(platform, "settings.tvn"); }
  // The record of a mod, as its messages name it.
  static std::string recordText(Platform& platform, const std::string& modName) {
    return path(platform, modName + ".tvn");
  }
  // The record file of a mod, or nullopt when the name could reach outside the data folder or
  // name a device, so that it names no file the launcher may touch.
  static std::optional<std::string> record(Platform& platform, const std::string& modName);
};

// True when a mod name can name a record file inside the data folder: no path separator, no
// drive or stream colon, no character that file names may not hold, no device name.
bool isSafeModName(const std::string& modName);

// True when a mod's folder name keeps maps.txt inside the game directory: no ".." part, no drive
// or stream colon, no control character. The empty name is the game directory itself.
bool isSafeFolderName(const std::string& folderName);

}  // namespace tfp
