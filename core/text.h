// Small text helpers shared by the data files, the command line and the windows.
#pragma once

#include <string>

namespace tfp {

// Removes leading and trailing spaces (spaces only, as the data files' names are trimmed).
std::string trimSpaces(const std::string& text);

// What a single-line text box keeps of typed or pasted text: the first line only (up to the
// first CR or LF), without control characters.
std::string singleLineInput(const std::string& text);

// What a single-line text box keeps of an edit that left `text` with the cursor at byte `cursor`
// (just after what was typed or pasted): of the text before the cursor its first line, of the text
// after it everything, both without control characters. `cursor` becomes the end of the kept text
// before it.
std::string singleLineEdit(const std::string& text, std::size_t& cursor);

// The text with every CR and LF removed: no writer may end a line or a list item early.
std::string withoutLineBreaks(std::string text);

}  // namespace tfp
