#include "logic/main_events.h"

#include "datafolder.h"
#include "engines.h"
#include "launch.h"
#include "launcher.h"
#include "listfiles.h"
#include "maptitles.h"
#include "modrecord.h"
#include "start_script.h"

namespace tfp::logic {
namespace {

// Removes the selected entry of a list and rewrites its file; a missing selection is told and the
// file is rewritten all the same. A file that cannot be written is told, and the list keeps what
// the file holds.
void removeSelected(Launcher& launcher, ListBox& list, const std::string& fileName) {
  ListBox changed = list;
  if (list.selectedIndex() < 0) {
    launcher.host.messageBox(kSelectMapMessage);
  } else {
    changed.removeItem(list.selectedIndex());
  }
  commitListFile(launcher, list, std::move(changed), fileName);
}

}  // namespace

void addModClicked(Launcher& launcher) {
  disableModControls(launcher.state);
  launcher.host.showWindow(Window::AddMod);
}

void editModClicked(Launcher& launcher) {
  disableModControls(launcher.state);
  launcher.host.showWindow(Window::EditMod);
}

void removeModClicked(Launcher& launcher) {
  Q2MState& s = launcher.state;
  ListBox changed = s.modList;
  changed.removeItem(s.modList.selectedIndex());
  // The record goes only once mods.tvn no longer lists the mod: a mod whose list cannot be
  // written stays, with its record.
  if (!rewriteListFile(launcher.platform, DataFolder::modsList(launcher.platform), changed)) {
    launcher.host.messageBox(
        cannotWriteMessage(DataFolder::text(launcher.platform, DataFolder::kModsFile)));
    return;
  }
  deleteSelectedRecord(launcher);
  s.modList = std::move(changed);
  disableModControls(s);
}

void addMapClicked(Launcher& launcher) {
  launcher.host.showWindow(Window::AddMap);
}

void removeMapClicked(Launcher& launcher) {
  removeSelected(launcher, launcher.state.mapList, DataFolder::kMapsFile);
  launcher.state.removeMapButton.enabled = false;
}

void singleTabClicked(Launcher& launcher) {
  Q2MState& s = launcher.state;
  showSingleMapView(s);
  s.addMapButton.enabled = true;
  s.removeMapButton.enabled = true;
  showSelectedMapTitle(s);
}

void cycleTabClicked(Launcher& launcher) {
  // Only start-up meets the placeholder: here "List4c" is a map of the cycle like any other.
  enterCycleView(launcher.state);
}

void addToCycleClicked(Launcher& launcher) {
  Q2MState& s = launcher.state;
  ListBox changed = s.cycleList;
  changed.addItem(s.offeredMapList.currentText());
  commitListFile(launcher, s.cycleList, std::move(changed), DataFolder::kCycleFile);
}

void removeFromCycleClicked(Launcher& launcher) {
  removeSelected(launcher, launcher.state.cycleList, DataFolder::kCycleFile);
  launcher.state.removeFromCycleButton.enabled = false;
}

bool launchMenuOffered(const Launcher& launcher) {
  return launcher.state.launchButton.enabled;
}

void copyCommandLine(Launcher& launcher) {
  launcher.host.copyText(launchCommandLine(launcher));
}

const char* startScriptSuffix(const Launcher& launcher) {
  return startScriptSuffix(systemScriptShell(launcher.platform));
}

std::string startScriptName(const Launcher& launcher) {
  return startScriptFileName(systemScriptShell(launcher.platform));
}

bool saveStartScript(Launcher& launcher, const std::string& path) {
  // No script of a launch that the launch itself refuses.
  const EngineProfile& engine = *launchEngine(launcher).engine;
  if (launchRefused(launcher, engine)) return false;
  const std::string problem = saveStartScript(launcher.platform, launchCommandLine(launcher), path);
  if (problem.empty()) return true;
  launcher.host.messageBox(problem);
  return false;
}

void clearCycleClicked(Launcher& launcher) {
  ListBox changed = launcher.state.cycleList;
  changed.clear();
  commitListFile(launcher, launcher.state.cycleList, std::move(changed), DataFolder::kCycleFile);
}

}  // namespace tfp::logic
