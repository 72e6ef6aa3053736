#include "numbers.h"

#include <cmath>
#include <cstdlib>

namespace tfp {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the decimal number at the start of `s` (sign, digits, fraction, exponent), 0 when
// there is none.
std::size_t numberLength(const char* s) {
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  std::size_t digits = 0;
  while (isDigit(s[i])) ++i, ++digits;
  if (s[i] == '.') {
    ++i;
    while (isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (s[i] == 'e' || s[i] == 'E') {
    std::size_t j = i + 1;
    if (s[j] == '+' || s[j] == '-') ++j;
    if (isDigit(s[j])) {
      while (isDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace

double leadingNumber(const std::string& text) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  const std::size_t length = numberLength(s);
  if (length == 0) return 0;
  // strtod reads exactly the form numberLength accepts (no hex: the sign and digits come first).
  return std::strtod(std::string(s, length).c_str(), nullptr);
}

double roundHalfEven(double value) {
  return std::nearbyint(value);
}

std::optional<int> indexFromLine(const std::string& line) {
  const double rounded = roundHalfEven(leadingNumber(line));
  if (!(rounded >= -32768 && rounded <= 32767)) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<Check> checkValueFromLine(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t length = numberLength(line.c_str() + first);
  if (length == 0 || line.find_first_not_of(' ', first + length) != std::string::npos) {
    return std::nullopt;
  }
  const double rounded = roundHalfEven(std::strtod(line.substr(first, length).c_str(), nullptr));
  if (rounded == 0) return Check::Off;
  if (rounded == 1) return Check::On;
  if (rounded == 2) return Check::Greyed;
  return std::nullopt;
}

}  // namespace tfp
