// The main window as its state shows it and as input changes it: what each element shows now, and
// what each kind of input on an element does. Both views make their widgets from the window's
// form, paint what mainWindowShown() lists and hand every input to the functions below by the
// element's name, so that the two programs cannot disagree; neither decides anything itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "forms/forms.h"
#include "listbox.h"

namespace tfp {
class Launcher;
}  // namespace tfp

namespace tfp::logic {

// What one element shows now; an empty member keeps what the element's row says. A tool tip
// shows whether its element is enabled or not: it says what the element is for.
struct Shown {
  std::string_view element;
  std::optional<bool> visible;
  std::optional<bool> enabled;
  std::optional<std::string> text;    // a text box's text, or a label's caption
  std::optional<Check> check;         // a check box's value
  const ListBox* list = nullptr;      // a list's items and selection
  std::optional<forms::Image> image;  // a mode tab's image
  // Its tool tip, in place of the row's, is the launch button's (launchToolTip): the engine and
  // the command line a click would run now. Finding the engine's program searches the disk, so a
  // view asks for it when it shows the tool tip.
  bool launchToolTip = false;
};

// Everything the main window shows from its state, element by element, in one list.
std::vector<Shown> mainWindowShown(Launcher& launcher);

// Where the focus is once `shown` is on screen, when `focused` had it before: there still while
// the element can hold it (enabled, and shown with every element holding it), else on the next
// element of the tab order that can (nextInTabOrder); empty for none.
std::string_view focusAfter(const std::vector<Shown>& shown, std::string_view focused);

// The user's input, one entry point per kind, by element name. Input that an element does not
// take does nothing.

// A text box's text was edited; `text` is what the box keeps.
void textEdited(Launcher& launcher, std::string_view element, const std::string& text);
// A click on a button, an image or tab, a check box, or a check box's label (which clicks its
// box).
void elementClicked(Launcher& launcher, std::string_view element);
// A click on a row of a list (-1: none). Only a change of the selection is a click: the row
// already selected, clicked again, does nothing.
void rowClicked(Launcher& launcher, std::string_view element, int row);
// An element gained or lost the focus; only the mod list's focus means something.
void focusChanged(Launcher& launcher, std::string_view element, bool gained);

enum class Key {
  Enter,         // Return or Enter without Ctrl
  ControlEnter,  // Ctrl+Return
};
// A key pressed while `element` has the focus (empty: none has). Enter on a button clicks it;
// Ctrl+Return anywhere is START SERVER from the keyboard, which launches while the launch button
// is on. True when the key is the window's, so that the view gives it to nothing else.
bool keyPressed(Launcher& launcher, std::string_view element, Key key);

}  // namespace tfp::logic
