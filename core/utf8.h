// UTF-8, the program's text inside: one decoder and one rule for bad bytes everywhere.
#pragma once

#include <string>

namespace tfp {

// The replacement character, which stands for a malformed sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `i` and moves `i` past it. A malformed sequence (a stray continuation
// byte, a lead byte without its continuation bytes, an overlong form, a surrogate, a value past
// U+10FFFF) gives U+FFFD and moves `i` by one byte.
char32_t decodeUtf8(const std::string& text, std::size_t& i);

// Appends the character as UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace tfp
