#include "mapscan.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "archives.h"
#include "datafolder.h"
#include "listbox.h"
#include "platform/platform.h"
#include "q2m.h"
#include "textfile.h"

namespace tfp {
namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool endsWith(const std::string& text, const std::string& lowerSuffix) {
  return text.size() >= lowerSuffix.size() &&
         lower(text.substr(text.size() - lowerSuffix.size())) == lowerSuffix;
}

bool isArchive(const std::string& name) {
  return endsWith(name, ".pak") || endsWith(name, ".pk3") || endsWith(name, ".pkz");
}

}  // namespace

std::string mapOfEntry(const std::string& entry) {
  if (entry.size() <= 9 || lower(entry.substr(0, 5)) != "maps/" || !endsWith(entry, ".bsp")) {
    return {};
  }
  const std::string name = entry.substr(5, entry.size() - 9);
  const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return plain ? name : std::string();
}

std::vector<std::string> installedMaps(Platform& platform,
                                       const std::vector<std::string>& folders) {
  const std::string directory = platform.currentDirectory();
  if (directory.empty()) return {};
  const char sep = platform.pathSeparator();
  std::set<std::string> bytes;  // the names as the files hold them, each once
  const auto add = [&bytes](const std::string& entry) {
    const std::string map = mapOfEntry(entry);
    if (!map.empty()) bytes.insert(map);
  };
  for (const std::string& folder : folders) {
    const std::string path = folder.empty() ? directory : directory + sep + folder;
    for (const std::string& name : platform.listFolder(path + sep + "maps")) add("maps/" + name);
    for (const std::string& name : platform.listFolder(path)) {
      if (!isArchive(name)) continue;
      const auto file = platform.openForReading(path + sep + name);
      if (!file) continue;
      const auto entries = endsWith(name, ".pak") ? pakEntryNames(*file) : zipEntryNames(*file);
      for (const std::string& entry : entries) add(entry);
    }
  }
  ListBox sorted(ListBox::Order::Sorted);
  std::vector<std::string> maps;
  maps.reserve(bytes.size());
  for (const std::string& map : bytes) maps.push_back(platform.fileBytesToUtf8(map));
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
