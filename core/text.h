// Small text helpers shared by the data files, the command line and the windows.
#pragma once

#include <string>
#include <string_view>

namespace tfp {

// Removes leading and trailing spaces (spaces only, as the data files' names are trimmed).
std::string trimSpaces(const std::string& text);

// A double quote inside a value would end a quoted part of the game's command line early (the
// game has no escape for one), so it becomes a single quote.
std::string withoutDoubleQuotes(std::string value);

// The ASCII letter in lower case; any other byte as it is.
char lowerAscii(char c);

// Whether a character is a control character: C0 (below U+0020), DEL, or C1 (U+0080 to U+009F,
// which the data files' code page also holds as bytes).
bool isControlCharacter(char32_t c);

// Whether every byte is printable ASCII (0x20 to 0x7E): text that reads the same in UTF-8 and in
// every code page the data files may be in, and holds nothing that a value must lose.
bool isPrintableAscii(std::string_view bytes);

// The text without control characters of any kind (malformed UTF-8 is kept as it is).
std::string withoutControlCharacters(std::string text);

// What a value may hold, wherever it comes from (typed, pasted, read from a data file): its first
// line only (up to the first CR or LF), without control characters. Every reader and writer of
// values, the command line and the start scripts apply this one rule.
std::string singleLineInput(std::string text);

// What a single-line text box keeps of an edit that left `text` with the cursor at byte `cursor`
// (just after what was typed or pasted): of the text before the cursor its first line, of the text
// after it everything, both without control characters. `cursor` becomes the end of the kept text
// before it.
std::string singleLineEdit(const std::string& text, std::size_t& cursor);

}  // namespace tfp
