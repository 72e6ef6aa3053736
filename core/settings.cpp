#include "settings.h"

#include "datafolder.h"
#include "listfiles.h"
#include "maptitles.h"
#include "modrecord.h"
#include "numbers.h"
#include "q2m.h"
#include "textfile.h"

namespace tfp {

std::string cannotLockMessage(const std::string& path) {
  return "Tavrin Fragstart can't lock the file " + path +
         ", so it cannot tell whether another launcher uses this folder.";
}

bool acquireDataFolder(Q2M& q2m) {
  Platform& platform = q2m.platform;
  prod1(platform);
  const std::string lockFile = DataFolder::lockFile(platform);
  if (lockFile.empty()) return true;  // no current directory: nothing is read or written
  switch (platform.lockFile(lockFile, q2m.dataFolderLock)) {
    case LockResult::HeldElsewhere:
      q2m.host.messageBox(kAlreadyRunningMessage);
      return false;
    case LockResult::FolderReadOnly:
      return true;  // nothing can be written there, by this launcher or another one
    case LockResult::Failed:
      // The user goes on, but knows that a second launcher here would not be noticed.
      q2m.host.messageBox(cannotLockMessage(DataFolder::text(platform, DataFolder::kLockFile)));
      return true;
    case LockResult::Locked:
      break;
  }
  // No launcher holds the folder, so no replace is under way in it: what is left was killed.
  const std::string folder = DataFolder::folder(platform);
  for (const std::string& name : platform.listFolder(folder)) {
    if (platform.isReplaceTemporary(name)) {
      platform.deleteFile(folder + platform.pathSeparator() + name);
    }
  }
  return true;
}

void loadSequence(Q2M& q2m) {
  Platform& platform = q2m.platform;
  Q2MState& s = q2m.state;
  prod1(platform);
  prod2(platform, s);
  prod3(platform, s);
  removeCyclePlaceholder(s);
  mapcycle(platform, s);

  // A line that is not there reads as empty.
  std::vector<std::string> lines =
      readLines(platform, DataFolder::settings(platform), 4).value_or(std::vector<std::string>{});
  lines.resize(4);
  // An index outside the list, or outside the 16-bit range, leaves the selection as it is.
  if (const auto map = indexFromLine(lines[0])) s.select(ListId::List1, *map);
  if (const auto mod = indexFromLine(lines[1])) s.select(ListId::List2, *mod);
  s.setText(TextId::Text1, lines[2]);
  s.focuscontr = true;
  modpro(q2m);
  mappro(s);

  const std::string& view = lines[3];
  if (view == "S") {
    ShowSingleMapView(s);
    return;
  }
  enterCycleView(s);
  // No view remembered: the single-map list is shown, with the map buttons still off.
  if (view.empty()) ShowSingleMapView(s);
}

void unloadSequence(Q2M& q2m) {
  const Q2MState& s = q2m.state;
  writeLines(q2m.platform, DataFolder::settings(q2m.platform),
             {std::to_string(s.List1.selectedIndex()), std::to_string(s.List2.selectedIndex()),
              trimSpaces(s.Text1.text), s.singleMapView() ? "S" : "C"});
  for (Window w : {Window::Help, Window::copyright, Window::q2mod, Window::q2map, Window::q2edit,
                   Window::Q2M}) {
    q2m.host.closeWindow(w);
  }
}

}  // namespace tfp
