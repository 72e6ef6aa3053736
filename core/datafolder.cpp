#include "datafolder.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/platform.h"
#include "text.h"
#include "utf8.h"

namespace tfp {
namespace {

bool isControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Windows opens a device for these names, with any extension and trailing spaces.
bool isDeviceName(const std::string& name) {
  std::string stem = upper(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" ||
      stem == "CONOUT$") {
    return true;
  }
  return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
         std::isdigit(static_cast<unsigned char>(stem[3]));
}

// The program's own files in the data folder, which no mod's record may replace.
bool isOwnFileName(const std::string& name) {
  const std::string stem = upper(name);
  return stem == "MAPS" || stem == "MODS" || stem == "MAPCYCLE" || stem == "SETTINGS";
}

// Whether "<name>.tvn" could be the 8.3 short name that Windows (or wine) made up for another,
// longer file name: a base of at most 8 characters holding the "~" that every such name has.
bool couldBeShortName(const std::string& name) {
  if (name.find('~') == std::string::npos) return false;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size() && characters <= 8; ++characters) decodeUtf8(name, i);
  return characters <= 8;
}

// Windows drops trailing dots and spaces from a path part, so "..", ". ." and "... " all climb.
bool climbsUp(const std::string& part) {
  return std::count(part.begin(), part.end(), '.') >= 2 &&
         part.find_first_not_of(". ") == std::string::npos;
}

}  // namespace

std::string DataFolder::path(Platform& platform, const std::string& fileName) {
  const std::string directory = platform.currentDirectory();
  if (directory.empty()) return {};
  const char sep = platform.pathSeparator();
  return directory + sep + kName + sep + fileName;
}

std::string DataFolder::folder(Platform& platform) {
  const std::string directory = platform.currentDirectory();
  return directory.empty() ? std::string() : directory + platform.pathSeparator() + kName;
}

std::string DataFolder::text(Platform& platform, const std::string& fileName) {
  const char sep = platform.pathSeparator();
  return platform.currentDirectory() + sep + kName + sep + fileName;
}

std::optional<std::string> DataFolder::record(Platform& platform, const std::string& modName) {
  if (!isSafeModName(modName)) return std::nullopt;
  std::string record = path(platform, modName + ".tvn");
  if (record.empty()) return std::nullopt;
  return record;
}

bool isSafeModName(const std::string& modName) {
  for (const char c : modName) {
    if (isControl(c) || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return !isDeviceName(modName) && !isOwnFileName(modName) && !couldBeShortName(modName);
}

std::string cannotWriteMessage(const std::string& path) {
  return "Tavrin Fragstart can't write the file " + path + ".";
}

bool holdsInCodePage(const Platform& platform, const std::string& text) {
  // Every code page holds ASCII as it is; only other text needs the round trip.
  const bool ascii = std::none_of(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return ascii || platform.fileBytesToUtf8(platform.utf8ToFileBytes(text)) == text;
}

bool isSafeMapName(const Platform& platform, const std::string& name) {
  // Map names are nearly always plain ASCII, which needs no decoding and every code page holds.
  const auto safeAscii = [](char c) {
    return c > ' ' && c < 0x7F && c != '+' && c != ';' && c != '"' && c != '/';
  };
  if (std::all_of(name.begin(), name.end(), safeAscii)) return true;
  for (std::size_t i = 0; i < name.size();) {
    const char32_t c = decodeUtf8(name, i);
    if (isControlCharacter(c) || c == ' ' || c == '+' || c == ';' || c == '"' || c == '/') {
      return false;
    }
  }
  return holdsInCodePage(platform, name);
}

bool isSafeFolderName(const std::string& folderName) {
  if (!folderName.empty() && (folderName[0] == '/' || folderName[0] == '\\')) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folderName.find_first_of("/\\", start);
    const std::string part = folderName.substr(start, end - start);
    if (climbsUp(part)) return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::none_of(folderName.begin(), folderName.end(),
                      [](char c) { return isControl(c) || c == ':'; });
}

}  // namespace tfp
