/*
 * Checks splitCommandLine against a table of command lines and the arguments each must give. The
 * table covers runs of blanks and tabs, quoted parts, the program name's own rules, runs of
 * backslashes before a quote, and doubled quotes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_line.h"

namespace {

// One row: what names the case in the failure output, then the line, then its arguments in order.
struct SplitCase {
  const char* what;
  std::string commandLine;
  std::vector<std::string> expected;
};

TEST(SplitCommandLine, FollowsTheRuntimeRules) {
  // The C++ escapes double every backslash. In "odd backslashes before a quote", the line holds a,
  // three backslashes, a quote and b. The first pair of backslashes gives one backslash and the
  // odd one makes the quote literal, so the argument is a, one backslash, a quote, b.
  const std::vector<SplitCase> cases = {
      {"empty input", "", {}},
      {"program name only", "Quake2.exe", {"Quake2.exe"}},
      {"quoted part and runs of spaces",
       "a b \"My Server\"  + set game",
       {"a", "b", "My Server", "+", "set", "game"}},
      {"launcher line with trailing space",
       "Quake2.exe +set hostname \"My Server\"  +map q2ctf1 ",
       {"Quake2.exe", "+set", "hostname", "My Server", "+map", "q2ctf1"}},
      {"trailing spaces and tabs", "p a \t \t", {"p", "a"}},
      {"tabs separate", "p\ta\t\tb", {"p", "a", "b"}},
      {"leading blank gives an empty program name", " a b", {"", "a", "b"}},
      {"quoted program name with spaces",
       "\"C:\\Program Files\\Quake 2\\quake2.exe\" +map",
       {"C:\\Program Files\\Quake 2\\quake2.exe", "+map"}},
      {"program name keeps a backslash before a quote",
       "\"C:\\Games\\\"x y",
       {"C:\\Games\\x", "y"}},
      {"program name quotes toggle mid-word", "ab\"c d\"e f", {"abc de", "f"}},
      {"backslash before the closing quote swallows it", "x \"a\\\" b", {"x", "a\" b"}},
      {"escaped quote inside quotes, lone backslash",
       "p \"ab\\\"c\" \"\\\\\" d",
       {"p", "ab\"c", "\\", "d"}},
      {"backslashes without a quote are literal",
       "p a\\\\\\b d\"e f\"g h",
       {"p", "a\\\\\\b", "de fg", "h"}},
      {"odd backslashes before a quote", "p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
      {"even backslashes before a quote", "p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
      {"doubled quote inside quotes keeps the quoted part open",
       "p a\"b\"\" c d",
       {"p", "ab\" c d"}},
      {"doubled quotes in a quoted word", "p \"a\"\"b\" \"\"\"\"", {"p", "a\"b", "\""}},
      {"even backslashes then a doubled quote", "p \"a\\\\\"\"b\"", {"p", "a\\\"b"}},
      {"doubled quote outside quotes is an empty group", "p a\"\"b", {"p", "ab"}},
      {"empty quoted arguments", "p \"\" x \"\"", {"p", "", "x", ""}},
      {"trailing backslashes", "p a\\\\ b\\", {"p", "a\\\\", "b\\"}},
      {"unterminated quote runs to the end", "p \"a  b ", {"p", "a  b "}},
      {"UTF-8 bytes pass through", "p \"Sérveur ünï\" ✓", {"p", "Sérveur ünï", "✓"}},
  };
  // EXPECT_EQ, not ASSERT, so every row still runs after a failure, and SCOPED_TRACE tags each
  // failure with the row's what.
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tfp::splitCommandLine(c.commandLine), c.expected) << "input: " << c.commandLine;
  }
}

}  // namespace
