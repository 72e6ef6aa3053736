// Numbers read from the settings and record files.
#include <gtest/gtest.h>

#include "numbers.h"

namespace tfp {
namespace {

// The cases pin down the rounding, where halves go to the even neighbour: "2.5" gives 2, "3.5"
// gives 4 and "-2.5" gives -2. Text with no leading number gives 0. A number outside
// -32768..32767, or too large for a double such as "1e400", gives no value.
TEST(NumbersTest, IndexIsTheLeadingNumberRoundedHalfToEven) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2", 2},
      {"-1", -1},
      {"7", 7},
      {"abc", 0},
      {"", 0},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {" 12abc", 12},
      {"1e2", 100},
      {"32767", 32767},
      {"32768", std::nullopt},
      {"-32768", -32768},
      {"-32769", std::nullopt},
      {"1e400", std::nullopt},
      {".5", 0},
      {"1.", 1},
      {"+3", 3},
      {"x3", 0},
  };
  // Streaming the line into the expectation names the failing input in the test output.
  for (const auto& [line, index] : cases) EXPECT_EQ(indexFromLine(line), index) << line;
}

// Unlike the index, the whole line must be the number. Spaces around it are allowed, but a tab or
// a trailing word is refused. It is rounded the same way, so "1.4" is On and "2.5" rounds to 2,
// Greyed. Only 0, 1 and 2 map to a Check.
TEST(NumbersTest, CheckValueIsAWholeLineNumberOfZeroOneOrTwo) {
  const std::pair<const char*, std::optional<Check>> cases[] = {
      {"0", Check::Off},  {"1", Check::On},       {"2", Check::Greyed},  {" 1 ", Check::On},
      {"1.4", Check::On}, {"2.5", Check::Greyed}, {"3", std::nullopt},   {"-1", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt},  {"1 x", std::nullopt}, {"1\t", std::nullopt},
  };
  for (const auto& [line, value] : cases) EXPECT_EQ(checkValueFromLine(line), value) << line;
}

}  // namespace
}  // namespace tfp
