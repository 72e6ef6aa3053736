#include "logic/launch_menu.h"

#include "datafolder.h"
#include "engines.h"
#include "logic/main_events.h"
#include "modrecord.h"
#include "q2m.h"

namespace tfp::logic {

std::vector<LaunchMenuItem> launchMenuItems(Q2M& q2m) {
  std::vector<LaunchMenuItem> items = {{kCopyCommandLine}, {kSaveStartScript}};
  const EngineProfile* saved = readSavedEngine(q2m.platform);
  items.push_back({kAutomaticEngineCaption, true, true, saved == nullptr});
  for (const EngineProfile& engine : engineProfiles()) {
    items.push_back({engine.title, false, true, saved == &engine});
  }
  return items;
}

void engineItemChosen(Q2M& q2m, std::size_t item) {
  const auto& engines = engineProfiles();
  if (item < kAutomaticEngineItem || item > kAutomaticEngineItem + engines.size()) return;
  const EngineProfile* engine =
      item == kAutomaticEngineItem ? nullptr : &engines[item - kAutomaticEngineItem - 1];
  if (!saveEngine(q2m.platform, engine)) {
    q2m.host.messageBox(cannotWriteMessage(DataFolder::text(q2m.platform, kEngineChoiceFile)));
    return;
  }
  q2m.engineInUse.reset();
}

std::string launchToolTip(Q2M& q2m) {
  const EngineChoice choice = launchEngine(q2m);
  const std::string refusal = launchRefusal(q2m.state, *choice.engine);
  return engineSummary(choice) + '\n' +
         (refusal.empty() ? engineCommandLine(q2m.state, *choice.engine) : refusal);
}

}  // namespace tfp::logic
