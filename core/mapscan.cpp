#include "mapscan.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "archives.h"
#include "datafolder.h"
#include "launcher.h"
#include "listbox.h"
#include "platform/platform.h"
#include "text.h"
#include "textfile.h"

namespace tfp {
namespace {

// Whether `text` begins (or ends) with `lowerPart`, in any case.
bool startsWith(std::string_view text, std::string_view lowerPart) {
  if (text.size() < lowerPart.size()) return false;
  for (std::size_t i = 0; i < lowerPart.size(); ++i) {
    if (lowerAscii(text[i]) != lowerPart[i]) return false;
  }
  return true;
}

bool endsWith(std::string_view text, std::string_view lowerPart) {
  return text.size() >= lowerPart.size() &&
         startsWith(text.substr(text.size() - lowerPart.size()), lowerPart);
}

bool isArchive(std::string_view name) {
  return endsWith(name, ".pak") || endsWith(name, ".pk3") || endsWith(name, ".pkz");
}

// The map a name in a maps folder stands for ("<name>.bsp"), or empty.
std::string_view mapOfFileName(std::string_view name) {
  if (name.size() <= 4 || !endsWith(name, ".bsp")) return {};
  const std::string_view map = name.substr(0, name.size() - 4);
  const bool plain = std::none_of(map.begin(), map.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return plain ? map : std::string_view();
}

std::string_view mapOfEntryName(std::string_view entry) {
  return startsWith(entry, "maps/") ? mapOfFileName(entry.substr(5)) : std::string_view();
}

bool isAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The maps found so far (in the program's UTF-8), each once, in the order found; a name costs one
// copy when it is new. The names are looked up in an open-addressing table of their places, which
// needs no allocation for each name.
class FoundMaps {
 public:
  void add(std::string_view map) {
    if (map.empty()) return;
    if (2 * (names_.size() + 1) > slots_.size()) grow();
    std::size_t slot = find(map);
    if (slots_[slot] != kEmpty) return;
    slots_[slot] = names_.size();
    names_.emplace_back(map);  // a deque: the names never move
  }
  // A map named in the code page's bytes, as archives name their entries. Names are mostly plain
  // ASCII, which every code page and UTF-8 share.
  void addInCodePage(const Platform& platform, std::string_view map) {
    if (isAscii(map)) {
      add(map);
    } else {
      add(platform.fileBytesToUtf8(std::string(map)));
    }
  }
  // The maps that can travel to the game as one map argument; the others are left out.
  std::vector<std::string> take(const Platform& platform) {
    std::vector<std::string> maps;
    maps.reserve(names_.size());
    for (std::string& name : names_) {
      if (isSafeMapName(platform, name)) maps.push_back(std::move(name));
    }
    return maps;
  }

 private:
  static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);

  static std::size_t hash(std::string_view text) {
    std::size_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
  // The slot that holds the name, or the empty slot where it would go.
  std::size_t find(std::string_view map) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash(map) & mask;
    while (slots_[slot] != kEmpty && names_[slots_[slot]] != map) slot = (slot + 1) & mask;
    return slot;
  }
  void grow() {
    slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), kEmpty);
    for (std::size_t i = 0; i < names_.size(); ++i) slots_[find(names_[i])] = i;
  }

  std::deque<std::string> names_;
  std::vector<std::size_t> slots_;
};

}  // namespace

std::string mapOfEntry(const std::string& entry) {
  return std::string(mapOfEntryName(entry));
}

std::vector<std::string> installedMaps(Platform& platform,
                                       const std::vector<std::string>& folders) {
  try {
    const std::string directory = platform.currentDirectory();
    if (directory.empty()) return {};
    const char sep = platform.pathSeparator();
    FoundMaps found;
    const auto addEntry = [&found, &platform](std::string_view entry) {
      found.addInCodePage(platform, mapOfEntryName(entry));
    };
    for (const std::string& folder : folders) {
      const std::string path = folder.empty() ? directory : directory + sep + folder;
      // File names are in the program's encoding already.
      for (const std::string& name : platform.listFolder(path + sep + "maps")) {
        found.add(mapOfFileName(name));
      }
      for (const std::string& name : platform.listFolder(path)) {
        if (!isArchive(name)) continue;
        const auto file = platform.openForReading(path + sep + name);
        if (!file) continue;
        if (endsWith(name, ".pak")) {
          forEachPakEntry(*file, addEntry);
        } else {
          forEachZipEntry(*file, addEntry);
        }
      }
    }
    return found.take(platform);
  } catch (const std::exception&) {
    return {};  // out of memory, say: then there is nothing to offer
  }
}

std::vector<std::string> sortedMaps(std::vector<std::string> maps) {
  ListBox sorted(ListBox::Order::Sorted);
  sorted.addItems(std::move(maps));
  return sorted.items();
}

std::vector<std::string> gameFolders(Launcher& launcher) {
  std::vector<std::string> folders = {"baseq2"};
  std::unordered_set<std::string> listed(folders.begin(), folders.end());
  for (const std::string& mod : launcher.state.modList.items()) {
    const auto record = DataFolder::record(launcher.platform, mod);
    if (!record) continue;
    const auto lines = readLines(launcher.platform, *record, 1);
    if (!lines || lines->empty() || !isSafeFolderName(lines->front())) continue;
    if (listed.insert(lines->front()).second) folders.push_back(lines->front());
  }
  return folders;
}

}  // namespace tfp
