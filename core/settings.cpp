#include "settings.h"

#include "datafolder.h"
#include "launcher.h"
#include "listfiles.h"
#include "maptitles.h"
#include "modrecord.h"
#include "numbers.h"
#include "textfile.h"

namespace tfp {

std::string cannotLockMessage(const std::string& path) {
  return "Tavrin Fragstart can't lock the file " + path +
         ", so it cannot tell whether another launcher uses this folder.";
}

bool acquireDataFolder(Launcher& launcher, Leftovers leftovers) {
  Platform& platform = launcher.platform;
  makeDataFolder(platform);
  const std::string lockFile = DataFolder::lockFile(platform);
  if (lockFile.empty()) return true;  // no current directory: nothing is read or written
  switch (platform.lockFile(lockFile, launcher.dataFolderLock)) {
    case LockResult::HeldElsewhere:
      launcher.host.messageBox(kAlreadyRunningMessage);
      return false;
    case LockResult::FolderReadOnly:
      return true;  // nothing can be written there, by this launcher or another one
    case LockResult::Failed:
      // The user goes on, but knows that a second launcher here would not be noticed.
      launcher.host.messageBox(
          cannotLockMessage(DataFolder::text(platform, DataFolder::kLockFile)));
      return true;
    case LockResult::Locked:
      break;
  }
  if (leftovers == Leftovers::RemoveNow) removeLeftovers(launcher);
  return true;
}

void removeLeftovers(Launcher& launcher) {
  if (!launcher.dataFolderLock) return;
  // No other launcher holds the folder, and this one finishes each replace before it goes on:
  // what is left was killed.
  Platform& platform = launcher.platform;
  const std::string folder = DataFolder::folder(platform);
  for (const std::string& name : platform.listFolder(folder)) {
    if (platform.isReplaceTemporary(name)) {
      platform.deleteFile(folder + platform.pathSeparator() + name);
    }
  }
}

void loadSequence(Launcher& launcher) {
  Platform& platform = launcher.platform;
  Q2MState& s = launcher.state;
  makeDataFolder(platform);
  const std::unique_ptr<ListFilesPreload> preload = std::move(launcher.listPreload);
  loadMapList(platform, s, preload.get());
  loadModList(platform, s, preload.get());
  removeCyclePlaceholder(s);
  loadCycleList(platform, s);

  // A line that is not there reads as empty.
  std::vector<std::string> lines =
      readLines(platform, DataFolder::settings(platform), 4).value_or(std::vector<std::string>{});
  lines.resize(4);
  // An index outside the list, or outside the 16-bit range, leaves the selection as it is.
  if (const auto map = indexFromLine(lines[0])) s.select(ListId::MapList, *map);
  if (const auto mod = indexFromLine(lines[1])) s.select(ListId::ModList, *mod);
  s.setText(TextId::ServerName, lines[2]);
  s.modListHasFocus = true;
  loadSelectedModRecord(launcher);
  showSelectedMapTitle(s);

  const std::string& view = lines[3];
  if (view == "S") {
    showSingleMapView(s);
    return;
  }
  enterCycleView(s);
  // No view remembered: the single-map list is shown, with the map buttons still off.
  if (view.empty()) showSingleMapView(s);
}

void unloadSequence(Launcher& launcher) {
  const Q2MState& s = launcher.state;
  writeLines(launcher.platform, DataFolder::settings(launcher.platform),
             {std::to_string(s.mapList.selectedIndex()), std::to_string(s.modList.selectedIndex()),
              trimSpaces(s.serverName.text), s.singleMapView() ? "S" : "C"});
  for (Window w : {Window::Help, Window::Credits, Window::AddMod, Window::AddMap, Window::EditMod,
                   Window::Main}) {
    launcher.host.closeWindow(w);
  }
}

}  // namespace tfp
