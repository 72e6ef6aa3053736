// Q2MState: every value the main window holds, with its initial value. The widgets only mirror
// it. The values that the program sets as if a user had (texts, check boxes, list selections) are
// set through the notifying setters, which raise the same handlers a user's input raises.
#pragma once

#include <cstddef>
#include <string>

#include "listbox.h"

namespace tfp {

// The text boxes of the main window.
enum class TextId { sfrag, stime, smaxcl, sop1, sop2, sop3, scfgfile, Text1 };
// The check boxes of the main window.
enum class CheckId { sweapons, sded, scfg, sclose };
// The lists of the main window.
enum class ListId { List1, List2, List3c, List4c };

// The image a mode tab shows.
enum class TabImage {
  None,       // before start-up chooses the view
  Picture3a,  // SINGLE, active
  Picture7,   // SINGLE, inactive
  Picture6,   // CYCLE, inactive
  Picture4a,  // CYCLE, active
};

struct TextBox {
  std::string text;
  std::size_t maxLength = 0;  // in characters; 0 is no limit
  bool enabled = false;
  bool visible = true;
};

struct CheckBox {
  int value = 0;  // 0 off, 1 on, 2 greyed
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

// A click on a check box or its label: any value but 1 (off, or greyed) turns it on.
inline int toggledCheck(int value) {
  return value != 1 ? 1 : 0;
}

// Keeps the first `maxLength` characters of UTF-8 text (all of it when maxLength is 0).
std::string limitCharacters(const std::string& text, std::size_t maxLength);

struct Q2MState {
  // Lists.
  ListBox List1{ListBox::Order::Sorted};                // map names; visible in single-map view
  ListBox List2{ListBox::Order::Sorted};                // mod names
  ListBox List3c{ListBox::Order::Sorted};               // maps offered for the cycle
  ListBox List4c = ListBox(ListBox::Order::Insertion);  // the cycle, in rotation order
  Panel cycle;                                          // the cycle panel; visible in cycle view

  // Settings of the selected mod.
  TextBox sfrag{"0", 3};               // frag limit
  TextBox stime{"0", 3};               // time limit
  TextBox smaxcl{"0", 3};              // maximum clients
  TextBox sop1{"0", 0, false, false};  // value of mod option 1
  TextBox sop2{"0", 0, false, false};  // value of mod option 2
  TextBox sop3{"0", 0, false, false};  // value of mod option 3
  CheckBox sweapons;                   // weapons stay
  CheckBox sded;                       // dedicated server
  CheckBox scfg;                       // execute a configuration file
  TextBox scfgfile{"config.cfg"};      // that configuration file
  CheckBox sclose;                     // close the launcher when launching

  // Descriptors of the selected mod, loaded from its record.
  std::string sFoldername;   // the mod's folder, the game directory
  Caption mop1{"Option 1"};  // caption of mod option 1
  Caption mop2{"Option 2"};  // caption of mod option 2
  Caption mop3{"Option 3"};  // caption of mod option 3
  std::string q2cl1;         // command-line prefix of option 1
  std::string q2cl2;         // command-line prefix of option 2
  std::string q2cl3;         // command-line prefix of option 3
  std::string q2cl4;         // the mod's additional command line
  int q2clck = 0;            // the additional command line is on

  // Other values.
  std::string m;                                      // title of the selected map
  TextBox Text1{"Tavrin Fragstart Server", 0, true};  // server name
  bool focuscontr = false;   // the mod list has the focus (or start-up loads the mod's record)
  bool foldercycle = false;  // the single map reached maps.txt at the last launch
  std::string qm = "\"";     // quotes the server name in the command line

  // Buttons and image buttons.
  Button Command6;                     // add a mod
  Button Command7{false};              // remove the selected mod
  Button Command8{false};              // edit the selected mod
  Button Command2;                     // add a map
  Button Command3{false};              // remove the selected map
  Button plus{false};                  // add the offered map to the cycle
  Button minus{false};                 // remove the selected entry from the cycle
  Button Picture2;                     // the launch image button
  TabImage Picture5 = TabImage::None;  // the single-map tab
  TabImage Picture4 = TabImage::None;  // the cycle tab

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
  void setCheck(CheckId id, int value);
  bool select(ListId id, int index);

  // The view is single-map exactly when List1 is visible.
  bool singleMapView() const { return List1.visible; }
};

// prod4: disables the 14 mod controls.
void prod4(Q2MState& state);
// prod5: enables the 14 mod controls.
void prod5(Q2MState& state);
// Shows List1 and the single-map tab as active.
void ShowSingleMapView(Q2MState& state);
// Shows the cycle panel and the cycle tab as active.
void ShowCycleView(Q2MState& state);

// Clears List4c when its first item is the placeholder "List4c" that it starts with. Only
// start-up calls it, before mapcycle.tvn is loaded: after that "List4c" is a map like any other.
void removeCyclePlaceholder(Q2MState& state);
// Enters the cycle view: List3c offers a fresh copy of the map list, the map buttons go off and
// no map title is shown.
void enterCycleView(Q2MState& state);

}  // namespace tfp
