// What the dialogs do: add a map, add or edit a mod, and the link of the help and credits windows.
// The views hold the typed texts and hand them over here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"
#include "modrecord.h"

namespace tfp {
class Launcher;
namespace forms {
struct Element;
}  // namespace forms
}  // namespace tfp

namespace tfp::logic {

// The message when the typed mod name cannot name a mod.
inline constexpr const char* kInvalidModNameMessage = "Please insert a valid Mod-name.";

// The message when the typed mod name names a mod of the list already (compared as Windows
// compares file names, without regard to case).
std::string modExistsMessage(const std::string& modName);

// The message when what was typed in the add-map dialog holds a map that cannot be one map
// argument of the game or that the code page of maps.tvn lacks.
inline constexpr const char* kInvalidMapNameMessage = "Please insert a valid map name.";

// Adds the typed map (trimmed) to the map list and maps.tvn, then closes the add-map dialog. Each
// map of what was typed ("a/b" is two) must be a safe map name (isSafeMapName), else the message
// is shown; that and a maps.tvn that cannot be written leave the list as it was and the dialog open
// with what was typed. A blank text adds an empty entry.
void addTypedMap(Launcher& launcher, const std::string& typed);  // maplist
// The maps installed for the game, offered as completion when a map is typed in the add-map
// dialog: every maps/*.bsp in baseq2 and in the mods' folders, loose or in their archives,
// sorted as the map list sorts.
std::vector<std::string> mapCompletions(Launcher& launcher);

// Enter in the add-map dialog's text box, with any Shift, Ctrl or Alt.
void addMapEnter(Launcher& launcher, const std::string& typed);
// QUIT of the add-map dialog: adds the map unless nothing at all was typed, then closes.
void addMapQuit(Launcher& launcher, const std::string& typed);

// A dialog's option fields are enabled exactly when their check box is checked.
inline bool optionFieldsEnabled(Check check) {
  return check == Check::On;
}

// QUIT of the add-mod dialog: adds the mod to the mod list and mods.tvn, then writes its record,
// and closes the dialog. A name that is empty after trimming or cannot name a mod, a mod that is
// in the list already, a mods.tvn that cannot be written, or a record that cannot be written
// (mods.tvn then goes back to the mods it listed), is told and the dialog stays open with what
// was typed.
void addModQuit(Launcher& launcher, const ModFields& fields);

// The edit-mod dialog's load: the selected mod's record, or nullopt (after the missing-record
// path) when it cannot be read; the dialog is then not shown.
std::optional<ModFields> editModLoad(Launcher& launcher);
// QUIT of the edit-mod dialog: rewrites the record of the mod it was opened for with the fields
// and its settings (rewriteEditedRecord), leaves no mod selected, and closes the dialog. A record
// that cannot be written is told and the dialog stays open.
void editModQuit(Launcher& launcher, const ModFields& fields);

// Where the pointer is in the help or credits window, for the link's colour.
enum class InfoPointer {
  Background,
  Invitation,  // Label3: the line above the link
  Link,
  Other,
};
// What the element under the pointer is to the link; nullptr is the window's background, and so
// is a shape. The link is the element that lights up under the pointer.
InfoPointer infoPointerOver(const forms::Element* element);
// Whether the link is shown red after a pointer move.
bool linkRedAfterMove(bool red, InfoPointer over);
// A click on the link: writes the carried page to a new private temporary file, opens it with
// the desktop's default handler, then closes the window. A page that cannot be written or opened
// changes nothing: the window stays.
void infoLinkClicked(Platform& platform, Host& host, Window window);

// The keys every dialog answers, whichever element has the focus.
enum class DialogKey {
  Enter,  // Return or Enter, with any Shift, Ctrl or Alt
  Escape,
};
// What a key does in a dialog; the view runs the same action its click or close box runs.
enum class DialogKeyAction {
  None,      // the key is the focused element's own (Enter on a check box, say)
  AddMap,    // the add-map dialog's Enter: addMapEnter
  Quit,      // what a click on QUIT does
  Close,     // what the close box does: the dialog closes and keeps nothing
  OpenLink,  // what a click on the link of the help or credits window does
};
// Escape closes any dialog as its close box does. Enter in the add-map dialog's text box adds the
// map; Enter in a text box of a mod dialog is QUIT, which the keyboard cannot reach otherwise;
// Enter anywhere in the help or credits window opens the link. `focused` is the element with the
// focus (empty: none).
DialogKeyAction dialogKeyAction(Window window, std::string_view focused, DialogKey key);

}  // namespace tfp::logic
