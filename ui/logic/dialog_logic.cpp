#include "logic/dialog_logic.h"

#include <exception>

#include "carried_page.h"
#include "datafolder.h"
#include "forms/element_keys.h"
#include "forms/forms.h"
#include "launcher.h"
#include "listfiles.h"
#include "mapscan.h"

namespace tfp::logic {

void addTypedMap(Launcher& launcher, const std::string& typed) {
  // Each "/" ends one map, and every one of them must reach the game as one map argument.
  for (const std::string& map : SlashList::split(trimSpaces(typed) + '/')) {
    if (!isSafeMapName(launcher.platform, map)) {
      launcher.host.messageBox(kInvalidMapNameMessage);
      return;
    }
  }
  if (!appendByReparse(launcher.platform, DataFolder::mapsList(launcher.platform),
                       launcher.state.mapList, typed)) {
    // The dialog stays open, so nothing typed is lost.
    launcher.host.messageBox(
        cannotWriteMessage(DataFolder::text(launcher.platform, DataFolder::kMapsFile)));
    return;
  }
  launcher.host.closeWindow(Window::AddMap);
}

std::vector<std::string> mapCompletions(Launcher& launcher) {
  // The completion is a help: when memory runs out, say, there is none, and the dialog opens.
  try {
    return sortedMaps(installedMaps(launcher.platform, gameFolders(launcher)));
  } catch (const std::exception&) {
    return {};
  }
}

void addMapEnter(Launcher& launcher, const std::string& typed) {
  addTypedMap(launcher, typed);
}

void addMapQuit(Launcher& launcher, const std::string& typed) {
  // Only an empty text closes without a change; spaces alone add an empty entry.
  if (typed.empty()) {
    launcher.host.closeWindow(Window::AddMap);
  } else {
    addTypedMap(launcher, typed);
  }
}

namespace {

std::string recordNotWrittenMessage(Launcher& launcher, const std::string& modName) {
  return cannotWriteMessage(DataFolder::recordText(launcher.platform, modName));
}

}  // namespace

std::string modExistsMessage(const std::string& modName) {
  return "The mod '" + modName + "' exists already. Please use \"Edit mod\" to change it.";
}

void addModQuit(Launcher& launcher, const ModFields& fields) {
  const std::string name = trimSpaces(fields.modName);
  if (name.empty()) {
    launcher.host.messageBox(kInvalidModNameMessage);
    return;
  }
  makeDataFolder(launcher.platform);
  // One record per name: a second entry would share, and then lose, the first one's record.
  for (const std::string& mod : launcher.state.modList.items()) {
    if (sameIgnoringCase(mod, name)) {
      launcher.host.messageBox(modExistsMessage(mod));
      return;
    }
  }
  if (!isValidNewModName(launcher.platform, name)) {
    launcher.host.messageBox(kInvalidModNameMessage);
    return;
  }
  // The mod list first: the record is made only for a mod that mods.tvn lists.
  const ListBox listed = launcher.state.modList;
  if (!appendByReparse(launcher.platform, DataFolder::modsList(launcher.platform),
                       launcher.state.modList, fields.modName)) {
    launcher.host.messageBox(
        cannotWriteMessage(DataFolder::text(launcher.platform, DataFolder::kModsFile)));
    return;
  }
  if (createRecord(launcher.platform, fields) != CreateResult::Written) {
    launcher.host.messageBox(recordNotWrittenMessage(launcher, name));
    // No mod listed without its record: mods.tvn goes back to the mods it listed.
    commitListFile(launcher, launcher.state.modList, listed, DataFolder::kModsFile);
    return;
  }
  launcher.host.closeWindow(Window::AddMod);
}

std::optional<ModFields> editModLoad(Launcher& launcher) {
  return readForEdit(launcher);
}

void editModQuit(Launcher& launcher, const ModFields& fields) {
  makeDataFolder(launcher.platform);
  if (!rewriteEditedRecord(launcher, fields)) {
    // The dialog stays open, so nothing typed is lost.
    launcher.host.messageBox(recordNotWrittenMessage(launcher, fields.modName));
    return;
  }
  launcher.state.select(ListId::ModList, -1);
  launcher.host.closeWindow(Window::EditMod);
}

InfoPointer infoPointerOver(const forms::Element* element) {
  if (!element || forms::isShape(element->kind)) return InfoPointer::Background;
  if (element->litForeground != forms::kDefault) return InfoPointer::Link;
  return element->name == keys::infoWindow::kInvitation ? InfoPointer::Invitation
                                                        : InfoPointer::Other;
}

bool linkRedAfterMove(bool red, InfoPointer over) {
  switch (over) {
    case InfoPointer::Link:
      return true;
    case InfoPointer::Background:
    case InfoPointer::Invitation:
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

DialogKeyAction dialogKeyAction(Window window, std::string_view focused, DialogKey key) {
  if (window == Window::Main) return DialogKeyAction::None;
  if (key == DialogKey::Escape) return DialogKeyAction::Close;
  const forms::Element* row =
      focused.empty() ? nullptr : forms::findElement(forms::formOf(window), focused);
  const bool inTextBox = row && row->kind == forms::Kind::TextBox;
  switch (window) {
    case Window::AddMap:
      return inTextBox ? DialogKeyAction::AddMap : DialogKeyAction::None;
    case Window::AddMod:
    case Window::EditMod:
      return inTextBox ? DialogKeyAction::Quit : DialogKeyAction::None;
    case Window::Help:
    case Window::Credits:
      return DialogKeyAction::OpenLink;
    case Window::Main:
      break;
  }
  return DialogKeyAction::None;
}

}  // namespace tfp::logic
