// The names of the windows' elements that the program looks up: the window tables name their rows
// with these, and every lookup of an element by name uses them, so that a renamed row fails to
// compile instead of coming unwired. Each name is the element's key in the window tables and its
// object name in a view.
#pragma once

#include <string_view>

namespace tfp::keys {

// Every window's image button: the image at rest, and the one shown while the pointer is over it.
inline constexpr std::string_view kImageButton = "Picture2";
inline constexpr std::string_view kImageButtonHover = "Picture3";

// The main window.
namespace mainWindow {
inline constexpr std::string_view kMapList = "List1";
inline constexpr std::string_view kModList = "List2";
inline constexpr std::string_view kOfferedMapList = "List3c";
inline constexpr std::string_view kCycleList = "List4c";
inline constexpr std::string_view kCyclePanel = "cycle";
inline constexpr std::string_view kFragLimit = "sfrag";
inline constexpr std::string_view kTimeLimit = "stime";
inline constexpr std::string_view kMaxClients = "smaxcl";
inline constexpr std::string_view kOption1Value = "sop1";
inline constexpr std::string_view kOption2Value = "sop2";
inline constexpr std::string_view kOption3Value = "sop3";
inline constexpr std::string_view kOption1Caption = "mop1";
inline constexpr std::string_view kOption2Caption = "mop2";
inline constexpr std::string_view kOption3Caption = "mop3";
inline constexpr std::string_view kWeaponsStay = "sweapons";
inline constexpr std::string_view kDedicatedServer = "sded";
inline constexpr std::string_view kExecConfig = "scfg";
inline constexpr std::string_view kConfigFile = "scfgfile";
inline constexpr std::string_view kCloseOnLaunch = "sclose";
inline constexpr std::string_view kServerName = "Text1";
inline constexpr std::string_view kModFolder = "sFoldername";
inline constexpr std::string_view kMapTitle = "m";
inline constexpr std::string_view kAddModButton = "Command6";
inline constexpr std::string_view kRemoveModButton = "Command7";
inline constexpr std::string_view kEditModButton = "Command8";
inline constexpr std::string_view kAddMapButton = "Command2";
inline constexpr std::string_view kRemoveMapButton = "Command3";
inline constexpr std::string_view kHelpButton = "Command5";
inline constexpr std::string_view kCreditsButton = "Command4";
inline constexpr std::string_view kAddToCycleButton = "plus";
inline constexpr std::string_view kRemoveFromCycleButton = "minus";
inline constexpr std::string_view kClearCycleButton = "clear";
inline constexpr std::string_view kSingleMapTab = "Picture5";
inline constexpr std::string_view kCycleTab = "Picture4";
// START SERVER, the main window's image button.
inline constexpr std::string_view kLaunchButton = kImageButton;
inline constexpr std::string_view kLaunchButtonHover = kImageButtonHover;
}  // namespace mainWindow

// The add-map dialog.
namespace addMap {
inline constexpr std::string_view kTypedMap = "Text1";
}  // namespace addMap

// The add-mod and edit-mod dialogs.
namespace modDialog {
inline constexpr std::string_view kModName = "mname";
inline constexpr std::string_view kFolderName = "fname";
inline constexpr std::string_view kOption1Caption = "opcpt1";
inline constexpr std::string_view kOption2Caption = "opcpt2";
inline constexpr std::string_view kOption3Caption = "opcpt3";
inline constexpr std::string_view kOption1Prefix = "opcl1";
inline constexpr std::string_view kOption2Prefix = "opcl2";
inline constexpr std::string_view kOption3Prefix = "opcl3";
inline constexpr std::string_view kOption1On = "opck1";
inline constexpr std::string_view kOption2On = "opck2";
inline constexpr std::string_view kOption3On = "opck3";
inline constexpr std::string_view kExtraCommandLineOn = "cfgck";
inline constexpr std::string_view kExtraCommandLine = "cfgfile";
}  // namespace modDialog

// The help and credits windows.
namespace infoWindow {
inline constexpr std::string_view kInvitation = "Label3";  // the line above the link
inline constexpr std::string_view kLink = "Label2";
}  // namespace infoWindow

}  // namespace tfp::keys
