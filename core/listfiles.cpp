#include "listfiles.h"

#include <algorithm>
#include <new>

#include "datafolder.h"
#include "launcher.h"
#include "platform/platform.h"
#include "state.h"
#include "textfile.h"

namespace tfp {

std::vector<std::string> SlashList::split(const std::string& line) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), '/')));
  std::size_t start = 0;
  for (std::size_t slash; (slash = line.find('/', start)) != std::string::npos; start = slash + 1) {
    items.push_back(line.substr(start, slash - start));
  }
  return items;
}

std::string SlashList::join(const std::vector<std::string>& items) {
  std::string line;
  for (const auto& item : items) {
    line += item;
    line += '/';
  }
  return line;
}

void makeDataFolder(Platform& platform) {
  platform.makeDirectory(DataFolder::kName);
}

void loadListFile(Platform& platform, const std::string& path, ListBox& list) {
  const auto line = readFirstLine(platform, path);
  if (!line) return;
  try {
    list.addItems(SlashList::split(*line));
  } catch (const std::bad_alloc&) {
    // Too many items for the memory there is: the list stays as it was.
  }
}

void loadMapList(Platform& platform, Q2MState& state) {
  loadListFile(platform, DataFolder::mapsList(platform), state.mapList);
}

void loadModList(Platform& platform, Q2MState& state) {
  loadListFile(platform, DataFolder::modsList(platform), state.modList);
}

void loadCycleList(Platform& platform, Q2MState& state) {
  loadListFile(platform, DataFolder::cycleList(platform), state.cycleList);
}

bool rewriteListFile(Platform& platform, const std::string& path, const ListBox& list) {
  return writeLines(platform, path, {SlashList::join(list.items())});
}

bool commitListFile(Launcher& launcher, ListBox& list, ListBox changed,
                    const std::string& fileName) {
  if (!rewriteListFile(launcher.platform, DataFolder::path(launcher.platform, fileName), changed)) {
    launcher.host.messageBox(cannotWriteMessage(DataFolder::text(launcher.platform, fileName)));
    return false;
  }
  list = std::move(changed);
  return true;
}

bool appendByReparse(Platform& platform, const std::string& path, ListBox& list,
                     const std::string& name) {
  const std::string line = SlashList::join(list.items()) + trimSpaces(name) + '/';
  if (!writeLines(platform, path, {line})) return false;
  list.clear();
  list.addItems(SlashList::split(line));
  return true;
}

}  // namespace tfp
