#include "logic/launch_menu.h"

#include "datafolder.h"
#include "engines.h"
#include "launcher.h"
#include "logic/main_events.h"
#include "modrecord.h"

namespace tfp::logic {

std::vector<LaunchMenuItem> launchMenuItems(Launcher& launcher) {
  std::vector<LaunchMenuItem> items = {{kCopyCommandLine}, {kSaveStartScript}};
  const EngineProfile* saved = readSavedEngine(launcher.platform);
  items.push_back({kAutomaticEngineCaption, true, true, saved == nullptr});
  for (const EngineProfile& engine : engineProfiles()) {
    items.push_back({engine.title, false, true, saved == &engine});
  }
  return items;
}

void engineItemChosen(Launcher& launcher, std::size_t item) {
  const auto& engines = engineProfiles();
  if (item < kAutomaticEngineItem || item > kAutomaticEngineItem + engines.size()) return;
  const EngineProfile* engine =
      item == kAutomaticEngineItem ? nullptr : &engines[item - kAutomaticEngineItem - 1];
  if (!saveEngine(launcher.platform, engine)) {
    launcher.host.messageBox(
        cannotWriteMessage(DataFolder::text(launcher.platform, kEngineChoiceFile)));
    return;
  }
  launcher.engineInUse.reset();
}

std::string launchToolTip(Launcher& launcher) {
  return launchSummary(launcher);
}

}  // namespace tfp::logic
