// Windows-1252, the single-byte code page of the data files on POSIX, so that a data folder made
// on Windows reads the same here.
#pragma once

#include <string>

namespace tfp {

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined map to the
// control characters of the same number, as Windows itself maps them.
std::string cp1252ToUtf8(const std::string& bytes);

// A character that Windows-1252 lacks, or a malformed UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(const std::string& text);

}  // namespace tfp
