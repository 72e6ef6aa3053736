// The main window's elements as its state sees them: which value of Q2MState each element of the
// window's form shows, and what input on an element does. A view makes its widgets from the form,
// wires them by these names and mirrors the state through them; it decides nothing itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state.h"

namespace tfp {
class Launcher;
}  // namespace tfp

namespace tfp::logic {

// The state's text box, check box or list that an element shows; nullopt for other elements.
std::optional<TextId> textBoxOf(std::string_view element);
std::optional<CheckId> checkBoxOf(std::string_view element);
std::optional<ListId> listOf(std::string_view element);

// What the state keeps of another element; a null member where the element keeps what its row
// says.
struct Mirror {
  const bool* enabled = nullptr;      // a button's or the launch image's
  const bool* visible = nullptr;      // the map list's, the cycle panel's, an option caption's
  const std::string* text = nullptr;  // a label's: the mod folder, the map title, an option caption
  const TabImage* tab = nullptr;      // a mode tab's image
};
Mirror mirrorOf(const Q2MState& state, std::string_view element);

// A click on a button or a picture: the handler it runs; nullptr where a click does nothing.
using ClickHandler = void (*)(Launcher& launcher);
ClickHandler clickHandlerOf(std::string_view element);

// The user selects a row of a list (-1: none).
void listRowSelected(Launcher& launcher, ListId list, int row);
// A list gains or loses the input focus.
void listFocusChanged(Launcher& launcher, ListId list, bool gained);
// A click on a check box itself (its label runs Launcher::labelClicked).
void checkBoxClicked(Launcher& launcher, CheckId box);
// The user edits a text box; `text` is what the box keeps.
void textEdited(Launcher& launcher, TextId box, const std::string& text);
// Ctrl+Return, START SERVER from the keyboard: the launch, while its image button is enabled.
void launchKeyPressed(Launcher& launcher);

}  // namespace tfp::logic
