/*
 * Builds START SERVER's menu items from the saved engine choice and the engine list, maps a chosen
 * index back to an engine or the game folder item, moves the program to another game folder, and
 * composes the launch tool tip.
 */
#include "logic/launch_menu.h"

#include "datafolder.h"
#include "engines.h"
#include "game_folder.h"
#include "launcher.h"
#include "logic/main_events.h"
#include "modrecord.h"
#include "settings.h"

namespace tfp::logic {

std::vector<LaunchMenuItem> launchMenuItems(Launcher& launcher, bool withGameFolder) {
  std::vector<LaunchMenuItem> items = {{kCopyCommandLine}, {kSaveStartScript}};
  const EngineProfile* saved = readSavedEngine(launcher.platform);
  // A null saved engine checks Automatic; otherwise the engine whose profile is that same object
  // is checked.
  items.push_back({kAutomaticEngineCaption, true, true, saved == nullptr});
  for (const EngineProfile& engine : engineProfiles()) {
    items.push_back({engine.title, false, true, saved == &engine});
  }
  if (withGameFolder) items.push_back({kGameFolderCaption, true});
  return items;
}

bool isGameFolderItem(std::size_t item) {
  // Automatic is item 2, the engines follow it, then the game folder: with three engines it is
  // item 6.
  return item == kAutomaticEngineItem + engineProfiles().size() + 1;
}

bool switchGameFolder(Launcher& current, Launcher& next, const std::string& folder) {
  Platform& platform = current.platform;
  const std::string old = platform.currentDirectory();
  if (!platform.setCurrentDirectory(folder)) {
    current.host.messageBox(cannotUseGameDirectoryMessage(folder));
    return false;
  }
  const std::string entered = platform.currentDirectory();
  const auto back = [&] { return platform.setCurrentDirectory(old); };
  // The directory is unchanged, so nothing needs restoring.
  if (entered == old) return false;  // the same folder, reached by another path
  if (!acquireDataFolder(next)) {
    back();
    return false;
  }
  // The old folder's settings are written only there: gone, its window closes without them.
  if (back()) {
    unloadSequence(current);
  } else {
    for (Window w : {Window::Help, Window::Credits, Window::AddMod, Window::AddMap, Window::EditMod,
                     Window::Main}) {
      current.host.closeWindow(w);
    }
  }
  current.dataFolderLock.reset();
  return platform.setCurrentDirectory(entered);
}

void engineItemChosen(Launcher& launcher, std::size_t item) {
  const auto& engines = engineProfiles();
  if (item < kAutomaticEngineItem || item > kAutomaticEngineItem + engines.size()) return;
  // Item 2 is Automatic, saved as no engine; item 3 is the first profile.
  const EngineProfile* engine =
      item == kAutomaticEngineItem ? nullptr : &engines[item - kAutomaticEngineItem - 1];
  if (!saveEngine(launcher.platform, engine)) {
    launcher.host.messageBox(
        cannotWriteMessage(DataFolder::text(launcher.platform, kEngineChoiceFile)));
    return;
  }
  // Dropping the engine in use makes the next tool tip, copy or launch take the saved choice.
  launcher.engineInUse.reset();
}

std::string launchToolTip(Launcher& launcher) {
  return launchSummary(launcher) + '\n' + kLaunchKeyHint;
}

}  // namespace tfp::logic
