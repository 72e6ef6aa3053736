// Where a label's text breaks into lines, the same in both views: at spaces, as many words on a
// line as fit; the spaces at the end of a line hang past its edge (they are not drawn, so they
// never push the word before them onto the next line), and a line break in the text breaks the
// line. A word wider than the whole line keeps a line of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tfp::logic {

// The width a piece of UTF-8 text takes in the view's font, in whatever unit `width` is in.
using TextWidth = std::function<int(std::string_view text)>;

std::vector<std::string> wrapLines(std::string_view text, int width, const TextWidth& measure);

}  // namespace tfp::logic
