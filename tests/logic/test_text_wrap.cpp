// Where a label's text breaks into lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/text_wrap.h"

namespace tfp::logic {
namespace {

using Lines = std::vector<std::string>;

// Every character one unit wide, so that the widths can be counted on the page.
int characters(std::string_view text) {
  return static_cast<int>(text.size());
}

// `wrapLines` takes the text, the line width and a measuring function, and returns the lines;
// widths here are character counts.
TEST(TextWrapTest, LinesBreakAtSpacesAndTheSpacesAtTheirEndsHang) {
  struct Case {
    const char* what;
    std::string text;
    int width;
    Lines expected;
  };
  // With this tail, "home page @" is 45 characters at width 11, so that case passes only if spaces
  // at a line's end do not count against the width.
  const std::string tail(34, ' ');
  // "us for updates @" is 2+1+3+1+7+1+1 = 16 characters: it fits at 16, and at 15 the "@" moves
  // down. Empty text gives one empty line, not none.
  const Case cases[] = {
      {"fits", "one two", 7, {"one two"}},
      {"breaks before the word that does not fit", "one two three", 8, {"one two", "three"}},
      {"a word that fits exactly stays", "home page @" + tail, 11, {"home page @" + tail}},
      {"the at-sign ends its line, the spaces hang",
       "us for updates @" + tail,
       16,
       {"us for updates @" + tail}},
      {"one character less: the at-sign goes down",
       "us for updates @",
       15,
       {"us for updates", "@"}},
      {"spaces the line broke at are dropped", "ab   cd", 3, {"ab", "cd"}},
      {"a word wider than the line keeps a line of its own",
       "a verylongword b",
       4,
       {"a", "verylongword", "b"}},
      {"leading spaces stay", "  ab", 10, {"  ab"}},
      {"a line break breaks the line", "ab\r\ncd\nef gh", 10, {"ab", "cd", "ef gh"}},
      {"empty", "", 10, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wrapLines(c.text, c.width, characters), c.expected);
  }
}

}  // namespace
}  // namespace tfp::logic
