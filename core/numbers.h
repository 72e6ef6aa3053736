// Numbers read from the data files' text lines.
#pragma once

#include <optional>
#include <string>

#include "check.h"

namespace tfp {

// The number that the text begins with, read as decimal (spaces before it skipped, a sign, digits,
// a fraction and an exponent allowed); 0 when it begins with no number or is empty.
double leadingNumber(const std::string& text);

// Rounds to the nearest whole number, halves to the even one.
double roundHalfEven(double value);

// A list index from a settings line: the leading number rounded half to even; nullopt when it
// lies outside -32768 to 32767.
std::optional<int> indexFromLine(const std::string& line);

// The value of a check box from a record line: the whole line must be a number (spaces around it
// allowed) that rounds to 0, 1 or 2 (off, on, greyed); nullopt for anything else.
std::optional<Check> checkValueFromLine(const std::string& line);

}  // namespace tfp
