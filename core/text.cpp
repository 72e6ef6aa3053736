#include "text.h"

#include <algorithm>

namespace tfp {

std::string trimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

std::string withoutControlCharacters(std::string text) {
  text.erase(
      std::remove_if(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
      text.end());
  return text;
}

}  // namespace

std::string singleLineInput(const std::string& text) {
  return withoutControlCharacters(text.substr(0, text.find_first_of("\r\n")));
}

std::string singleLineEdit(const std::string& text, std::size_t& cursor) {
  const std::size_t split = std::min(cursor, text.size());
  const std::string before = singleLineInput(text.substr(0, split));
  cursor = before.size();
  return before + withoutControlCharacters(text.substr(split));
}

std::string withoutLineBreaks(std::string text) {
  text.erase(
      std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }),
      text.end());
  return text;
}

}  // namespace tfp
