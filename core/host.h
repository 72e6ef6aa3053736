// What the launcher asks of the windowing side: message boxes, and the windows it shows or closes.
// The program's windows implement it; the tests use a recording fake.
#pragma once

#include <string>

namespace tfp {

// The program's title, also the caption of its message boxes.
inline constexpr const char* kProgramTitle = "Tavrin Fragstart Pro for Quake2 V3.20";

// The windows of the program.
enum class Window {
  Main,     // Q2M
  AddMap,   // q2map
  AddMod,   // q2mod
  EditMod,  // q2edit
  Help,
  Credits,  // copyright
};

class Host {
 public:
  virtual ~Host() = default;
  // An OK-only message box without an icon, captioned with the program's title; returns when the
  // user has closed it.
  virtual void messageBox(const std::string& text) = 0;
  // Shows a dialog modeless; one that is open already only comes to the front, as it is.
  virtual void showWindow(Window window) = 0;
  // Opens a document with the desktop's default handler; false when it could not be opened.
  virtual bool openDocument(const std::string& path) = 0;
  // Puts the text on the clipboard.
  virtual void copyText(const std::string& text) = 0;
  // Closes a window if it is open; closing one that is not open does nothing. Closing the main
  // window ends the program once no window is left.
  virtual void closeWindow(Window window) = 0;
};

}  // namespace tfp
