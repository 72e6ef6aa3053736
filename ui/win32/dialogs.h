// The dialogs in Win32: add map, add or edit mod, help and credits. Each holds what is typed in it
// and hands it to the dialog logic.
#pragma once

#include "host.h"
#include "modrecord.h"
#include "win32/form_window.h"
#include "win32/text_completion.h"

namespace tfp {
class Platform;
class Launcher;
}  // namespace tfp

namespace tfp::win32 {

class WindowHost;

class AddMapDialog : public FormWindow {
 public:
  AddMapDialog(Launcher& launcher, WindowHost& host);
  void refresh() override;
  const std::string& typed() const { return typed_; }
  // Enter in the text box, with any Shift, Ctrl or Alt: adds the typed map.
  void enterKey();
  // The completion offered in the text box: the installed maps, read when the dialog opened.
  const TextCompletion& completion() const { return completion_; }
  // Escape closes the dialog (unless the completion is dropped down: it closes that).
  bool dialogKeyPressed(logic::DialogKey key, std::string_view focused) override;

 protected:
  void created() override;
  void controlCommand(const forms::Element& element, HWND control, int code) override;
  std::optional<LRESULT> controlMessage(const forms::Element& element, HWND control, UINT message,
                                        WPARAM wParam, LPARAM lParam) override;
  void elementClicked(const forms::Element& element) override;
  void closeBoxClicked() override;

 private:
  Launcher& launcher_;
  WindowHost& host_;
  std::string typed_;
  TextCompletion completion_;
};

class ModDialog : public FormWindow {
 public:
  // The add-mod dialog with its initial values, or the edit-mod dialog with the record's.
  ModDialog(Launcher& launcher, WindowHost& host, const ModFields& fields, bool edit);
  void refresh() override;
  const ModFields& fields() const { return fields_; }
  // Enter in a text box is QUIT, Escape the close box.
  bool dialogKeyPressed(logic::DialogKey key, std::string_view focused) override;

 protected:
  void controlCommand(const forms::Element& element, HWND control, int code) override;
  void elementClicked(const forms::Element& element) override;
  void closeBoxClicked() override;

 private:
  void quit();

  Launcher& launcher_;
  WindowHost& host_;
  ModFields fields_;
  bool edit_;
};

// Help ("?") and Credits ("©"): a few lines, the link to the home page, and QUIT.
class InfoDialog : public FormWindow {
 public:
  InfoDialog(Platform& platform, WindowHost& host, Window which);
  void refresh() override;
  bool linkRed() const { return linkRed_; }
  // Enter opens the link, Escape closes the window.
  bool dialogKeyPressed(logic::DialogKey key, std::string_view focused) override;

 protected:
  void elementClicked(const forms::Element& element) override;
  void pointerMoved(const forms::Element* element) override;
  void closeBoxClicked() override;

 private:
  Platform& platform_;
  WindowHost& host_;
  Window which_;
  bool linkRed_ = false;
};

}  // namespace tfp::win32
