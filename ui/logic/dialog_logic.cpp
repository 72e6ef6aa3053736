#include "logic/dialog_logic.h"

#include <exception>

#include "carried_page.h"
#include "datafolder.h"
#include "forms/forms.h"
#include "listfiles.h"
#include "mapscan.h"
#include "q2m.h"

namespace tfp::logic {

void maplist(Q2M& q2m, const std::string& typed) {
  // Each "/" ends one map, and every one of them must reach the game as one map argument.
  for (const std::string& map : SlashList::split(trimSpaces(typed) + '/')) {
    if (!isSafeMapName(q2m.platform, map)) {
      q2m.host.messageBox(kInvalidMapNameMessage);
      return;
    }
  }
  if (!appendByReparse(q2m.platform, DataFolder::mapsList(q2m.platform), q2m.state.List1, typed)) {
    // The dialog stays open, so nothing typed is lost.
    q2m.host.messageBox(cannotWriteMessage(DataFolder::text(q2m.platform, DataFolder::kMapsFile)));
    return;
  }
  q2m.host.closeWindow(Window::q2map);
}

std::vector<std::string> mapCompletions(Q2M& q2m) {
  // The completion is a help: when memory runs out, say, there is none, and the dialog opens.
  try {
    return sortedMaps(installedMaps(q2m.platform, gameFolders(q2m)));
  } catch (const std::exception&) {
    return {};
  }
}

void q2mapEnter(Q2M& q2m, const std::string& typed) {
  maplist(q2m, typed);
}

void q2mapQuit(Q2M& q2m, const std::string& typed) {
  // Only an empty text closes without a change; spaces alone add an empty entry.
  if (typed.empty()) {
    q2m.host.closeWindow(Window::q2map);
  } else {
    maplist(q2m, typed);
  }
}

namespace {

std::string recordNotWrittenMessage(Q2M& q2m, const std::string& modName) {
  return cannotWriteMessage(DataFolder::recordText(q2m.platform, modName));
}

}  // namespace

std::string modExistsMessage(const std::string& modName) {
  return "The mod '" + modName + "' exists already. Please use \"Edit mod\" to change it.";
}

void q2modQuit(Q2M& q2m, const ModFields& fields) {
  const std::string name = trimSpaces(fields.mname);
  if (name.empty()) {
    q2m.host.messageBox(kInvalidModNameMessage);
    return;
  }
  prod1(q2m.platform);
  // One record per name: a second entry would share, and then lose, the first one's record.
  for (const std::string& mod : q2m.state.List2.items()) {
    if (sameIgnoringCase(mod, name)) {
      q2m.host.messageBox(modExistsMessage(mod));
      return;
    }
  }
  if (!isValidNewModName(q2m.platform, name)) {
    q2m.host.messageBox(kInvalidModNameMessage);
    return;
  }
  // q2modlist first: the record is made only for a mod that mods.tvn lists.
  const ListBox listed = q2m.state.List2;
  if (!appendByReparse(q2m.platform, DataFolder::modsList(q2m.platform), q2m.state.List2,
                       fields.mname)) {
    q2m.host.messageBox(cannotWriteMessage(DataFolder::text(q2m.platform, DataFolder::kModsFile)));
    return;
  }
  if (createRecord(q2m.platform, fields) != CreateResult::Written) {
    q2m.host.messageBox(recordNotWrittenMessage(q2m, name));
    // No mod listed without its record: mods.tvn goes back to the mods it listed.
    commitListFile(q2m, q2m.state.List2, listed, DataFolder::kModsFile);
    return;
  }
  q2m.host.closeWindow(Window::q2mod);
}

std::optional<ModFields> q2editLoad(Q2M& q2m) {
  return readForEdit(q2m);
}

void q2editQuit(Q2M& q2m, const ModFields& fields) {
  prod1(q2m.platform);
  if (!prodedit1(q2m, fields)) {
    // The dialog stays open, so nothing typed is lost.
    q2m.host.messageBox(recordNotWrittenMessage(q2m, fields.mname));
    return;
  }
  q2m.state.select(ListId::List2, -1);
  q2m.host.closeWindow(Window::q2edit);
}

InfoPointer infoPointerOver(const forms::Element* element) {
  if (!element || forms::isShape(element->kind)) return InfoPointer::Background;
  if (element->litForeground != forms::kDefault) return InfoPointer::Link;
  return element->name == "Label3" ? InfoPointer::Label3 : InfoPointer::Other;
}

bool linkRedAfterMove(bool red, InfoPointer over) {
  switch (over) {
    case InfoPointer::Link:
      return true;
    case InfoPointer::Background:
    case InfoPointer::Label3:
      return false;
    case InfoPointer::Other:
      break;
  }
  return red;
}

void infoLinkClicked(Platform& platform, Host& host, Window window) {
  const std::string page = writeCarriedPage(platform);
  if (page.empty() || !host.openDocument(page)) return;
  host.closeWindow(window);
}

}  // namespace tfp::logic
