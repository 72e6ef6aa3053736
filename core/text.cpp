#include "text.h"

#include <algorithm>

#include "utf8.h"

namespace tfp {

std::string trimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string withoutDoubleQuotes(std::string value) {
  std::replace(value.begin(), value.end(), '"', '\'');
  return value;
}

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isPrintableAscii(std::string_view bytes) {
  // No early exit: the compiler checks many bytes at a time, about an eighth of the work of a
  // search byte by byte for the first one outside.
  unsigned char outside = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    outside |= static_cast<unsigned char>(byte - 0x20) >= 0x5F;
  }
  return outside == 0;
}

std::string withoutControlCharacters(std::string text) {
  // Printable ASCII, most of any text, is kept as it is, with no copy.
  if (isPrintableAscii(text)) return text;
  const auto printable = [](char c) { return c >= 0x20 && c < 0x7F; };
  const auto first = std::find_if_not(text.begin(), text.end(), printable);
  std::string kept(text.begin(), first);
  kept.reserve(text.size());
  for (std::size_t i = kept.size(); i < text.size();) {
    // A run of printable ASCII, most of any text, goes over in one piece.
    const std::size_t start = i;
    while (i < text.size() && text[i] >= 0x20 && text[i] < 0x7F) ++i;
    kept.append(text, start, i - start);
    if (i == text.size()) break;
    const std::size_t characterStart = i;
    const char32_t c = decodeUtf8(text, i);
    // A malformed byte decodes as U+FFFD: it is kept as it was, not as a control character.
    if (!isControlCharacter(c)) kept.append(text, characterStart, i - characterStart);
  }
  return kept;
}

std::string singleLineInput(std::string text) {
  // Two searches for one character each run far faster than one for either of two.
  const std::size_t end = std::min(text.find('\r'), text.find('\n'));
  if (end != std::string::npos) text.resize(end);
  return withoutControlCharacters(std::move(text));
}

std::string singleLineEdit(const std::string& text, std::size_t& cursor) {
  const std::size_t split = std::min(cursor, text.size());
  const std::string before = singleLineInput(text.substr(0, split));
  cursor = before.size();
  return before + withoutControlCharacters(text.substr(split));
}

}  // namespace tfp
