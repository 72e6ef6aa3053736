// Q2MState: every value the main window holds, with its initial value. The widgets only mirror
// it. The values that the program sets as if a user had (texts, check boxes, list selections) are
// set through the notifying setters, which raise the same handlers a user's input raises.
#pragma once

#include <cstddef>
#include <string>

#include "check.h"
#include "listbox.h"

namespace tfp {

// The text boxes of the main window.
enum class TextId {
  FragLimit,
  TimeLimit,
  MaxClients,
  Option1Value,
  Option2Value,
  Option3Value,
  ConfigFile,
  ServerName
};
// The check boxes of the main window.
enum class CheckId { WeaponsStay, DedicatedServer, ExecConfig, CloseOnLaunch };
// The lists of the main window.
enum class ListId { MapList, ModList, OfferedMapList, CycleList };

// The image a mode tab shows.
enum class TabImage {
  None,            // before start-up chooses the view
  SingleActive,    // Picture3a: SINGLE, active
  SingleInactive,  // Picture7: SINGLE, inactive
  CycleInactive,   // Picture6: CYCLE, inactive
  CycleActive,     // Picture4a: CYCLE, active
};

struct TextBox {
  std::string text;
  std::size_t maxLength = 0;  // in characters; 0 is no limit
  bool enabled = false;
  bool visible = true;
};

struct CheckBox {
  Check value = Check::Off;
  bool enabled = false;
};

struct Caption {
  std::string text;
  bool visible = false;
};

struct Button {
  bool enabled = true;
};

struct Panel {
  bool visible = false;
};

// Receives what the notifying setters raise: a change of a text, a click on a check box, a click
// (selection change) on a list.
class StateListener {
 public:
  virtual ~StateListener() = default;
  virtual void textChanged(TextId id) = 0;
  virtual void checkClicked(CheckId id) = 0;
  virtual void listClicked(ListId id) = 0;
};

// Keeps the first `maxLength` characters of UTF-8 text (all of it when maxLength is 0).
std::string limitCharacters(const std::string& text, std::size_t maxLength);

struct Q2MState {
  // Lists.
  ListBox mapList{ListBox::Order::Sorted};         // List1: map names; visible in single-map view
  ListBox modList{ListBox::Order::Sorted};         // List2: mod names
  ListBox offeredMapList{ListBox::Order::Sorted};  // List3c: maps offered for the cycle
  ListBox cycleList = ListBox(ListBox::Order::Insertion);  // List4c: the cycle, in rotation order
  Panel cyclePanel;  // cycle: the cycle panel; visible in cycle view

  // Settings of the selected mod.
  TextBox fragLimit{"0", 3};                   // sfrag: frag limit
  TextBox timeLimit{"0", 3};                   // stime: time limit
  TextBox maxClients{"0", 3};                  // smaxcl: maximum clients
  TextBox option1Value{"0", 0, false, false};  // sop1: value of mod option 1
  TextBox option2Value{"0", 0, false, false};  // sop2: value of mod option 2
  TextBox option3Value{"0", 0, false, false};  // sop3: value of mod option 3
  CheckBox weaponsStay;                        // sweapons: weapons stay
  CheckBox dedicatedServer;                    // sded: dedicated server
  CheckBox execConfig;                         // scfg: execute a configuration file
  TextBox configFile{"config.cfg"};            // scfgfile: that configuration file
  CheckBox closeOnLaunch;                      // sclose: close the launcher when launching

  // Descriptors of the selected mod, loaded from its record.
  std::string modFolder;                  // sFoldername: the mod's folder, the game directory
  Caption option1Caption{"Option 1"};     // mop1: caption of mod option 1
  Caption option2Caption{"Option 2"};     // mop2: caption of mod option 2
  Caption option3Caption{"Option 3"};     // mop3: caption of mod option 3
  std::string option1Prefix;              // q2cl1: command-line prefix of option 1
  std::string option2Prefix;              // q2cl2: command-line prefix of option 2
  std::string option3Prefix;              // q2cl3: command-line prefix of option 3
  std::string extraCommandLine;           // q2cl4: the mod's additional command line
  Check extraCommandLineOn = Check::Off;  // q2clck: the additional command line is on

  // Other values.
  std::string mapTitle;                                    // m: title of the selected map
  TextBox serverName{"Tavrin Fragstart Server", 0, true};  // Text1: server name
  bool modListHasFocus =
      false;  // focuscontr: the mod list has the focus (or start-up loads the mod's record)
  bool mapsTxtWritten = false;  // foldercycle: the single map reached maps.txt at the last launch

  // Buttons and image buttons.
  Button addModButton;                  // Command6: add a mod
  Button removeModButton{false};        // Command7: remove the selected mod
  Button editModButton{false};          // Command8: edit the selected mod
  Button addMapButton;                  // Command2: add a map
  Button removeMapButton{false};        // Command3: remove the selected map
  Button addToCycleButton{false};       // plus: add the offered map to the cycle
  Button removeFromCycleButton{false};  // minus: remove the selected entry from the cycle
  Button launchButton;  // Picture2: the launch image button (Picture3 while the pointer is on it)
  TabImage singleMapTab = TabImage::None;  // Picture5: the single-map tab
  TabImage cycleTab = TabImage::None;      // Picture4: the cycle tab

  StateListener* listener = nullptr;

  Q2MState();

  TextBox& text(TextId id);
  const TextBox& text(TextId id) const;
  CheckBox& check(CheckId id);
  const CheckBox& check(CheckId id) const;
  ListBox& list(ListId id);
  const ListBox& list(ListId id) const;

  // Notifying setters. Setting a text is a change of it (a limited box keeps the first characters
  // that fit); setting a check box is a click on it; selecting an index is a click on the list
  // (an index outside the list changes nothing, raises nothing and returns false).
  void setText(TextId id, const std::string& value);
  void setCheck(CheckId id, Check value);
  bool select(ListId id, int index);

  // The view is single-map exactly when the map list is visible.
  bool singleMapView() const { return mapList.visible; }
};

// Disables the 14 mod controls.
void disableModControls(Q2MState& state);  // prod4
// Enables the 14 mod controls.
void enableModControls(Q2MState& state);  // prod5
// Shows the map list and the single-map tab as active.
void showSingleMapView(Q2MState& state);  // ShowSingleMapView
// Shows the cycle panel and the cycle tab as active.
void showCycleView(Q2MState& state);  // ShowCycleView

// Clears the cycle list when its first item is the placeholder "List4c" that it starts with. Only
// start-up calls it, before mapcycle.tvn is loaded: after that "List4c" is a map like any other.
void removeCyclePlaceholder(Q2MState& state);
// Enters the cycle view: the offered map list holds a fresh copy of the map list, the map buttons
// go off and no map title is shown.
void enterCycleView(Q2MState& state);

}  // namespace tfp
