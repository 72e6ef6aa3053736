// Completion of a text box from a fixed list, through the shell's autocomplete: as the user types,
// the entries that begin with the typed text drop down under the box.
#pragma once

#include <objidl.h>

#include <string>
#include <vector>

#include "win32/util.h"

struct IAutoComplete2;

namespace tfp::win32 {

class TextCompletion {
 public:
  TextCompletion() = default;
  ~TextCompletion();
  TextCompletion(const TextCompletion&) = delete;
  TextCompletion& operator=(const TextCompletion&) = delete;

  // Offers `entries` as completion of the edit control's text; false when the shell's
  // autocomplete is not there (the box then works without completion).
  bool attach(HWND edit, const std::vector<std::string>& entries);
  void detach();
  bool attached() const { return complete_ != nullptr; }
  // Whether the suggestions are dropped down under the box now, and the one chosen in them (empty:
  // none), as the shell's autocomplete tells.
  bool droppedDown(std::string* chosen = nullptr) const;
  // The list the shell reads the entries from (nullptr before attach()); owned by this object.
  IEnumString* entries() const { return entries_; }

 private:
  IEnumString* entries_ = nullptr;
  IAutoComplete2* complete_ = nullptr;
};

}  // namespace tfp::win32
