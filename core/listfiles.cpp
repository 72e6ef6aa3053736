/*
 * Reads and writes the one-line list files: SlashList turns a line into items and back,
 * loadListFile fills a ListBox from a file's first line, and the commit and append functions write
 * the file before the list on screen changes. preloadListFiles may start a ListFilesPreload that
 * parses the map and mod files on an async task. loadListFile then rereads each first line and
 * takes the parsed list only when those bytes match.
 */
#include "listfiles.h"

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

#include "datafolder.h"
#include "launcher.h"
#include "platform/platform.h"
#include "state.h"
#include "textfile.h"

namespace tfp {

std::vector<std::string> SlashList::split(const std::string& line) {
  std::vector<std::string> items;
  // Counted in a plain loop, which the compiler turns into one that takes many bytes at a time.
  std::size_t slashes = 0;
  for (const char c : line) slashes += c == '/';
  // The slash count is exactly the item count: "a//b/c" has three slashes and gives "a", "" and
  // "b", with "c" dropped.
  items.reserve(slashes);
  std::size_t start = 0;
  // Each pass takes the text from start up to the next slash and resumes just after it; the loop
  // stops when no slash is left, which drops any trailing text.
  for (std::size_t slash; (slash = line.find('/', start)) != std::string::npos; start = slash + 1) {
    items.emplace_back(line, start, slash - start);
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

ListFilesPreload::ListFilesPreload(Platform& platform, std::vector<File> files)
    : reading_(std::async(std::launch::async, [&platform, files = std::move(files)] {
        std::vector<Parsed> parsed;
        for (const File& file : files) {
          auto bytes = readFirstLineBytes(platform, file.path);
          // An unreadable file gets no entry, so take finds nothing for it and the caller parses
          // it itself.
          if (!bytes) continue;
          ListBox list(file.order);
          list.addItems(SlashList::split(lineText(platform, *bytes)));
          parsed.push_back({file.path, std::move(*bytes), std::move(list)});
        }
        return parsed;
      })) {}

ListFilesPreload::~ListFilesPreload() {
  // Once take has called get, the future is no longer valid and there is nothing to wait for.
  if (reading_.valid()) reading_.wait();
}

std::optional<ListBox> ListFilesPreload::take(const std::string& path, const std::string& bytes) {
  // A future's get may be called only once, so its result is kept in parsed_ for every later take.
  if (!parsed_) {
    try {
      parsed_ = reading_.get();
    } catch (const std::exception&) {
      parsed_.emplace();  // the reading failed (no memory left): every file is parsed anew
    }
  }
  for (Parsed& file : *parsed_) {
    // Matching the bytes as well as the path means a file rewritten since it was read ahead is
    // parsed again.
    if (file.path != path || file.bytes != bytes) continue;
    std::optional<ListBox> list = std::move(file.list);
    // A cleared path matches no later request, so a second take for the same file returns nothing.
    file.path.clear();  // taken
    return list;
  }
  return std::nullopt;
}

std::unique_ptr<ListFilesPreload> preloadListFiles(Platform& platform, const Q2MState& state) {
  // Each file is parsed in the order of the list it will fill, so addItemsOf can take the parsed
  // list as it stands when that list is empty.
  const auto orderOf = [](const ListBox& list) {
    return list.isSorted() ? ListBox::Order::Sorted : ListBox::Order::Insertion;
  };
  std::vector<ListFilesPreload::File> files = {
      {DataFolder::mapsList(platform), orderOf(state.mapList)},
      {DataFolder::modsList(platform), orderOf(state.modList)}};
  // Starting a thread costs about what parsing and sorting two thousand names does: short
  // lists are loaded as they are.
  constexpr long long kWorthReadingAhead = 16 * 1024;
  long long bytes = 0;
  for (const ListFilesPreload::File& file : files) {
    if (const auto reader = platform.openForReading(file.path)) {
      // A file that cannot be opened adds nothing, and a negative size counts as zero. For
      // example, 6000 and 9000 bytes sum to 15000, which is below 16384, so no preload starts.
      bytes += std::max(0LL, reader->size());
    }
  }
  if (bytes < kWorthReadingAhead) return nullptr;
  try {
    return std::make_unique<ListFilesPreload>(platform, std::move(files));
  } catch (const std::exception&) {
    return nullptr;  // no thread to be had (or no memory): the lists are loaded as they are
  }
}

void loadListFile(Platform& platform, const std::string& path, ListBox& list,
                  ListFilesPreload* preload) {
  const auto bytes = readFirstLineBytes(platform, path);
  if (!bytes) return;
  try {
    if (preload) {
      if (std::optional<ListBox> parsed = preload->take(path, *bytes)) {
        list.addItemsOf(std::move(*parsed));
        return;
      }
    }
    list.addItems(SlashList::split(lineText(platform, *bytes)));
  } catch (const std::bad_alloc&) {
    // Too many items for the memory there is: the list stays as it was.
  }
}

void loadMapList(Platform& platform, Q2MState& state, ListFilesPreload* preload) {
  loadListFile(platform, DataFolder::mapsList(platform), state.mapList, preload);
}

void loadModList(Platform& platform, Q2MState& state, ListFilesPreload* preload) {
  loadListFile(platform, DataFolder::modsList(platform), state.modList, preload);
}

void loadCycleList(Platform& platform, Q2MState& state) {
  loadListFile(platform, DataFolder::cycleList(platform), state.cycleList);
}

bool rewriteListFile(Platform& platform, const std::string& path, const ListBox& list) {
  return writeLines(platform, path, {SlashList::join(list.items())});
}

bool commitListFile(Launcher& launcher, ListBox& list, ListBox changed,
                    const std::string& fileName) {
  // The file is written before the list is replaced, so a failed write leaves the list as it was.
  if (!rewriteListFile(launcher.platform, DataFolder::path(launcher.platform, fileName), changed)) {
    launcher.host.messageBox(cannotWriteMessage(DataFolder::text(launcher.platform, fileName)));
    return false;
  }
  list = std::move(changed);
  return true;
}

bool appendByReparse(Platform& platform, const std::string& path, ListBox& list,
                     const std::string& name) {
  // For the items "a" and "b" and the name " c/d ", the line is "a/b/c/d/", which refills the list
  // with four items.
  const std::string line = SlashList::join(list.items()) + trimSpaces(name) + '/';
  if (!writeLines(platform, path, {line})) return false;
  // Clearing drops the selection before the list is rebuilt from the written line.
  list.clear();
  list.addItems(SlashList::split(line));
  return true;
}

}  // namespace tfp
