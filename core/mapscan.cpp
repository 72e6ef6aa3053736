#include "mapscan.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "archives.h"
#include "datafolder.h"
#include "listbox.h"
#include "platform/platform.h"
#include "q2m.h"
#include "textfile.h"

namespace tfp {
namespace {

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Whether `text` holds `lowerPart` at `at`, in any case.
bool holdsAt(const std::string& text, std::size_t at, const char* lowerPart, std::size_t size) {
  if (at + size > text.size()) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (lowerAscii(text[at + i]) != lowerPart[i]) return false;
  }
  return true;
}

bool endsWith(const std::string& text, const char* lowerSuffix) {
  const std::size_t size = std::char_traits<char>::length(lowerSuffix);
  return text.size() >= size && holdsAt(text, text.size() - size, lowerSuffix, size);
}

bool isArchive(const std::string& name) {
  return endsWith(name, ".pak") || endsWith(name, ".pk3") || endsWith(name, ".pkz");
}

// The map a name in a maps folder stands for ("<name>.bsp"), or empty.
std::string mapOfFileName(const std::string& name) {
  if (name.size() <= 4 || !endsWith(name, ".bsp")) return {};
  const bool plain = std::none_of(name.begin(), name.end() - 4, [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return plain ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace

std::string mapOfEntry(const std::string& entry) {
  if (!holdsAt(entry, 0, "maps/", 5)) return {};
  return mapOfFileName(entry.substr(5));
}

std::vector<std::string> installedMaps(Platform& platform,
                                       const std::vector<std::string>& folders) {
  const std::string directory = platform.currentDirectory();
  if (directory.empty()) return {};
  const char sep = platform.pathSeparator();
  std::unordered_set<std::string> seen;  // the names as the files hold them, each once
  std::vector<std::string> maps;
  const auto add = [&](std::string map) {
    if (!map.empty() && seen.insert(map).second) maps.push_back(platform.fileBytesToUtf8(map));
  };
  for (const std::string& folder : folders) {
    const std::string path = folder.empty() ? directory : directory + sep + folder;
    for (const std::string& name : platform.listFolder(path + sep + "maps")) {
      add(mapOfFileName(name));
    }
    for (const std::string& name : platform.listFolder(path)) {
      if (!isArchive(name)) continue;
      const auto file = platform.openForReading(path + sep + name);
      if (!file) continue;
      const auto entries = endsWith(name, ".pak") ? pakEntryNames(*file) : zipEntryNames(*file);
      for (const std::string& entry : entries) add(mapOfEntry(entry));
    }
  }
  return maps;
}

std::vector<std::string> sortedMaps(std::vector<std::string> maps) {
  ListBox sorted(ListBox::Order::Sorted);
  sorted.addItems(std::move(maps));
  return sorted.items();
}

std::vector<std::string> gameFolders(Q2M& q2m) {
  std::vector<std::string> folders = {"baseq2"};
  for (const std::string& mod : q2m.state.List2.items()) {
    const auto record = DataFolder::record(q2m.platform, mod);
    if (!record) continue;
    const auto lines = readLines(q2m.platform, *record, 1);
    if (!lines || lines->empty() || !isSafeFolderName(lines->front())) continue;
    if (std::find(folders.begin(), folders.end(), lines->front()) == folders.end()) {
      folders.push_back(lines->front());
    }
  }
  return folders;
}

}  // namespace tfp
