#include "logic/main_events.h"

#include "datafolder.h"
#include "engines.h"
#include "launch.h"
#include "listfiles.h"
#include "maptitles.h"
#include "modrecord.h"
#include "q2m.h"
#include "start_script.h"

namespace tfp::logic {
namespace {

// Removes the selected entry of a list and rewrites its file; a missing selection is told and the
// file is rewritten all the same. A file that cannot be written is told, and the list keeps what
// the file holds.
void removeSelected(Q2M& q2m, ListBox& list, const std::string& fileName) {
  ListBox changed = list;
  if (list.selectedIndex() < 0) {
    q2m.host.messageBox(kSelectMapMessage);
  } else {
    changed.removeItem(list.selectedIndex());
  }
  commitListFile(q2m, list, std::move(changed), fileName);
}

}  // namespace

void Command6Click(Q2M& q2m) {
  prod4(q2m.state);
  q2m.host.showWindow(Window::q2mod);
}

void Command8Click(Q2M& q2m) {
  prod4(q2m.state);
  q2m.host.showWindow(Window::q2edit);
}

void Command7Click(Q2M& q2m) {
  Q2MState& s = q2m.state;
  ListBox changed = s.List2;
  changed.removeItem(s.List2.selectedIndex());
  // The record goes only once mods.tvn no longer lists the mod: a mod whose list cannot be
  // written stays, with its record.
  if (!rewriteListFile(q2m.platform, DataFolder::modsList(q2m.platform), changed)) {
    q2m.host.messageBox(cannotWriteMessage(DataFolder::text(q2m.platform, DataFolder::kModsFile)));
    return;
  }
  prod6(q2m);
  s.List2 = std::move(changed);
  prod4(s);
}

void Command2Click(Q2M& q2m) {
  q2m.host.showWindow(Window::q2map);
}

void Command3Click(Q2M& q2m) {
  removeSelected(q2m, q2m.state.List1, DataFolder::kMapsFile);
  q2m.state.Command3.enabled = false;
}

void Picture5Click(Q2M& q2m) {
  Q2MState& s = q2m.state;
  ShowSingleMapView(s);
  s.Command2.enabled = true;
  s.Command3.enabled = true;
  mappro(s);
}

void Picture4Click(Q2M& q2m) {
  // Only start-up meets the placeholder: here "List4c" is a map of the cycle like any other.
  enterCycleView(q2m.state);
}

void plusClick(Q2M& q2m) {
  Q2MState& s = q2m.state;
  ListBox changed = s.List4c;
  changed.addItem(s.List3c.currentText());
  commitListFile(q2m, s.List4c, std::move(changed), DataFolder::kCycleFile);
}

void minusClick(Q2M& q2m) {
  removeSelected(q2m, q2m.state.List4c, DataFolder::kCycleFile);
  q2m.state.minus.enabled = false;
}

bool launchMenuOffered(const Q2M& q2m) {
  return q2m.state.Picture2.enabled;
}

void copyCommandLine(Q2M& q2m) {
  q2m.host.copyText(launchCommandLine(q2m));
}

const char* startScriptSuffix(const Q2M& q2m) {
  return startScriptSuffix(systemScriptShell(q2m.platform));
}

std::string startScriptName(const Q2M& q2m) {
  return startScriptFileName(systemScriptShell(q2m.platform));
}

bool saveStartScript(Q2M& q2m, const std::string& path) {
  // No script of a launch that the launch itself refuses.
  const EngineProfile& engine = *launchEngine(q2m).engine;
  if (launchRefused(q2m, engine)) return false;
  const std::string problem =
      saveStartScript(q2m.platform, engineCommandLine(q2m.state, engine), path);
  if (problem.empty()) return true;
  q2m.host.messageBox(problem);
  return false;
}

void clearClick(Q2M& q2m) {
  ListBox changed = q2m.state.List4c;
  changed.clear();
  commitListFile(q2m, q2m.state.List4c, std::move(changed), DataFolder::kCycleFile);
}

}  // namespace tfp::logic
