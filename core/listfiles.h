// The list files maps.tvn, mods.tvn and mapcycle.tvn: one line, each item followed by "/".
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "listbox.h"
#include "text.h"

namespace tfp {

class Platform;
class Launcher;
struct Q2MState;

// The one-line list format of the list files.
struct SlashList {
  // The items of a line: each "/" ends one item (an empty one too); text after the last "/" is
  // dropped.
  static std::vector<std::string> split(const std::string& line);
  // Each item followed by "/".
  static std::string join(const std::vector<std::string>& items);
};

// Reads and parses list files on a thread of its own, while the program does other things (builds
// its window). Loading a list file then only reads its line's bytes again: when they are the ones
// that were parsed ahead, the parsed list is taken; otherwise (the file changed in between) the
// line is parsed as it is now. Only what the platform reads is shared with that thread.
class ListFilesPreload {
 public:
  struct File {
    std::string path;
    ListBox::Order order;  // the order of the list it will be loaded into
  };
  ListFilesPreload(Platform& platform, std::vector<File> files);
  ~ListFilesPreload();  // waits until the reading has ended
  ListFilesPreload(const ListFilesPreload&) = delete;
  ListFilesPreload& operator=(const ListFilesPreload&) = delete;

  // The list parsed from the file at `path` when it was read ahead holding these bytes in its
  // first line; each file's list is taken once. Waits for the reading to end.
  std::optional<ListBox> take(const std::string& path, const std::string& bytes);

 private:
  struct Parsed {
    std::string path;
    std::string bytes;  // of the first line, as read
    ListBox list;
  };
  std::future<std::vector<Parsed>> reading_;
  std::optional<std::vector<Parsed>> parsed_;
};

// Makes the data folder; a failure (it exists, or cannot be made) is silent.
void makeDataFolder(Platform& platform);  // prod1

// Adds the items of the list file's first line to the list, without clearing it first. A file
// that cannot be read, or holds no bytes, leaves the list as it was. With a preload, a line it
// parsed already is not parsed again.
void loadListFile(Platform& platform, const std::string& path, ListBox& list,
                  ListFilesPreload* preload = nullptr);
// Loads maps.tvn into the map list.
void loadMapList(Platform& platform, Q2MState& state,
                 ListFilesPreload* preload = nullptr);  // prod2
// Loads mods.tvn into the mod list.
void loadModList(Platform& platform, Q2MState& state,
                 ListFilesPreload* preload = nullptr);  // prod3
// Starts reading maps.tvn and mods.tvn ahead for the state's map and mod lists; nothing when they
// are too short for it to pay.
std::unique_ptr<ListFilesPreload> preloadListFiles(Platform& platform, const Q2MState& state);
// Loads mapcycle.tvn into the cycle list.
void loadCycleList(Platform& platform, Q2MState& state);  // mapcycle

// Writes the list's items as the whole list file.
bool rewriteListFile(Platform& platform, const std::string& path, const ListBox& list);

// Writes `changed` as the whole list file `fileName` of the data folder and only then makes it
// the list on screen, so that the list always shows what its file holds. A file that cannot be
// written is told ("Tavrin Fragstart can't write the file <path>.") and the list stays as it was.
// Returns whether the file was written.
bool commitListFile(Launcher& launcher, ListBox& list, ListBox changed,
                    const std::string& fileName);

// Adds a typed name to a list the way the add dialogs do: the file gets the old items in list
// order and then the name, trimmed of spaces, last; once it is written the list is refilled from
// that line (so a sorted list shows the name at its sorted place, and a "/" in it makes several
// items) and has no selection. Returns whether the file was written; the list is unchanged when
// it was not.
bool appendByReparse(Platform& platform, const std::string& path, ListBox& list,
                     const std::string& name);

}  // namespace tfp
