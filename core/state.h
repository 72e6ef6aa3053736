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
  SingleActive,    // SINGLE, active
  SingleInactive,  // SINGLE, inactive
  CycleInactive,   // CYCLE, inactive
  CycleActive,     // CYCLE, active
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
  ListBox mapList{ListBox::Order::Sorted};                 // map names; visible in single-map view
  ListBox modList{ListBox::Order::Sorted};                 // mod names
  ListBox offeredMapList{ListBox::Order::Sorted};          // maps offered for the cycle
  ListBox cycleList = ListBox(ListBox::Order::Insertion);  // the cycle, in rotation order
  Panel cyclePanel;                                        // the cycle panel; visible in cycle view

  // Settings of the selected mod.
  TextBox fragLimit{"0", 3};                   // frag limit
  TextBox timeLimit{"0", 3};                   // time limit
  TextBox maxClients{"0", 3};                  // maximum clients
  TextBox option1Value{"0", 0, false, false};  // value of mod option 1
  TextBox option2Value{"0", 0, false, false};  // value of mod option 2
  TextBox option3Value{"0", 0, false, false};  // value of mod option 3
  CheckBox weaponsStay;                        // weapons stay
  CheckBox dedicatedServer;                    // dedicated server
  CheckBox execConfig;                         // execute a configuration file
  TextBox configFile{"config.cfg"};            // that configuration file
  CheckBox closeOnLaunch;                      // close the launcher when launching

  // Descriptors of the selected mod, loaded from its record.
  std::string modFolder;                  // the mod's folder, the game directory
  Caption option1Caption{"Option 1"};     // caption of mod option 1
  Caption option2Caption{"Option 2"};     // caption of mod option 2
  Caption option3Caption{"Option 3"};     // caption of mod option 3
  std::string option1Prefix;              // command-line prefix of option 1
  std::string option2Prefix;              // command-line prefix of option 2
  std::string option3Prefix;              // command-line prefix of option 3
  std::string extraCommandLine;           // the mod's additional command line
  Check extraCommandLineOn = Check::Off;  // the additional command line is on

  // Other values.
  std::string mapTitle;                                    // title of the selected map
  TextBox serverName{"Tavrin Fragstart Server", 0, true};  // server name
  bool modListHasFocus = false;  // the mod list has the focus (or start-up loads the mod's record)
  bool mapsTxtWritten = false;   // the single map reached maps.txt at the last launch

  // Buttons and image buttons.
  Button addModButton;                     // add a mod
  Button removeModButton{false};           // remove the selected mod
  Button editModButton{false};             // edit the selected mod
  Button addMapButton;                     // add a map
  Button removeMapButton{false};           // remove the selected map
  Button addToCycleButton{false};          // add the offered map to the cycle
  Button removeFromCycleButton{false};     // remove the selected entry from the cycle
  Button launchButton;                     // the launch image button
  TabImage singleMapTab = TabImage::None;  // the single-map tab
  TabImage cycleTab = TabImage::None;      // the cycle tab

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

  // The view is single-map exactly when List1 is visible.
  bool singleMapView() const { return mapList.visible; }
};

// prod4: disables the 14 mod controls.
void disableModControls(Q2MState& state);
// prod5: enables the 14 mod controls.
void enableModControls(Q2MState& state);
// Shows List1 and the single-map tab as active.
void showSingleMapView(Q2MState& state);
// Shows the cycle panel and the cycle tab as active.
void showCycleView(Q2MState& state);

// Clears List4c when its first item is the placeholder "List4c" that it starts with. Only
// start-up calls it, before mapcycle.tvn is loaded: after that "List4c" is a map like any other.
void removeCyclePlaceholder(Q2MState& state);
// Enters the cycle view: List3c offers a fresh copy of the map list, the map buttons go off and
// no map title is shown.
void enterCycleView(Q2MState& state);

}  // namespace tfp
