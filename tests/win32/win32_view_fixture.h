// The Win32 windows, made for real in the test's own thread and driven with window messages as a
// person would drive them: clicks at an element's place, typed characters, list rows clicked,
// focus changes, pointer moves, the close box. Message boxes and opened documents are noted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/launcher_fixture.h"
#include "win32/dialogs.h"
#include "win32/program.h"

namespace tfp::win32::testing {

class Win32ViewTest : public tfp::testing::LauncherTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Takes the data folder and opens the main window, as the program starts.
  void start();

  Program& program() { return *program_; }
  MainWindow& mainWindow() { return program_->mainWindow(); }
  Q2MState& s() { return program_->launcher().state; }
  // The dialog's view while it is open, else nullptr.
  FormWindow* dialog(Window window) { return program_->host().dialog(window); }
  HWND control(FormWindow& window, const char* name);

  // A left click at the middle of an element's place (in the control itself for a control).
  void click(FormWindow& window, const char* name);
  // A double click as Windows sends it: press, release, double-click press, release.
  void doubleClick(FormWindow& window, const char* name);
  // The pointer moves to the middle of an element (to whatever window receives it there).
  void moveTo(FormWindow& window, const char* name);
  // The pointer moves to a point of the window's client area.
  void moveTo(FormWindow& window, POINT point);
  // Clicks the image button: the pointer moves over its normal image, then clicks the hover image.
  void clickImageButton(FormWindow& window);
  // Clicks a row of a list.
  void clickRow(FormWindow& window, const char* name, int row);
  // Gives a control the focus and types the characters, replacing all of its text when `replace`.
  void type(FormWindow& window, const char* name, const std::wstring& text, bool replace = true);
  // A key press (down and up) in a control.
  void pressKey(FormWindow& window, const char* name, WPARAM key);

  std::vector<std::string> listItems(FormWindow& window, const char* name);
  int listSelection(FormWindow& window, const char* name);
  std::string text(FormWindow& window, const char* name);
  int checkState(FormWindow& window, const char* name);
  bool visible(FormWindow& window, const char* name);
  bool enabled(FormWindow& window, const char* name);

  // The message boxes shown, their captions and owners, and the documents opened.
  std::vector<std::string> messages;
  std::vector<std::string> captions;
  std::vector<std::string> documents;
  bool documentsOpen = true;

 private:
  std::unique_ptr<Program> program_;
};

// Writes the records and lists used by several tests: maps q2dm1 and q2dm2, the mods ctf (folder
// ctf, frag limit 5) and dm (folder dm, frag limit 7).
std::vector<std::string> recordWith(const std::string& folder, const std::string& fraglimit,
                                    const std::string& close = "0");

}  // namespace tfp::win32::testing
