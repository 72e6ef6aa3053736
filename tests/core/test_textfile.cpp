// The file layer: line ends, the code page of the data files, and the safe replace.
#include <gtest/gtest.h>

#include "platform/codepage1252.h"
#include "support/faulty_platform.h"
#include "support/game_dir.h"
#include "support/system_platform.h"
#include "textfile.h"
#include "utf8.h"

namespace tfp {
namespace {

using testing::crlf;
using testing::FaultyPlatform;

class TextFileTest : public testing::GameDirTest {
 protected:
  testing::SystemPlatform platform;
};

struct FirstLineCase {
  const char* bytes;
  std::optional<std::string> firstLine;
};

TEST_F(TextFileTest, FirstLineEndsAtTheFirstCarriageReturn) {
  const FirstLineCase cases[] = {
      {"q2dm1/q2dm2/\r\n", "q2dm1/q2dm2/"},
      {"a/b/\r\nsecond/line/\r\n", "a/b/"},  // only the first line counts
      {"a/\nb/\r\nc/\r\n", "a/"},           // a lone LF ends the value, not the line
      {"a/\rb/", "a/"},                      // a CR alone does
      {"no line end/", "no line end/"},
      {"\r\n", ""},
      {"", std::nullopt},  // a file of 0 bytes is a failed read
  };
  for (const auto& c : cases) {
    writeBytes("list.tvn", c.bytes);
    EXPECT_EQ(readFirstLine(platform, at("list.tvn")), c.firstLine) << '"' << c.bytes << '"';
  }
  EXPECT_EQ(readFirstLine(platform, at("missing.tvn")), std::nullopt);
  EXPECT_EQ(readFirstLine(platform, dir()), std::nullopt);  // a directory is no file
}

TEST_F(TextFileTest, ReadsUpToTheAskedNumberOfLines) {
  writeBytes("record.tvn", "one\r\ntwo\r\n\r\nfour\rfive");
  EXPECT_EQ(readLines(platform, at("record.tvn"), 2), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(readLines(platform, at("record.tvn"), 23),
            (std::vector<std::string>{"one", "two", "", "four", "five"}));
  writeBytes("record.tvn", "one\r\n");
  EXPECT_EQ(readLines(platform, at("record.tvn"), 23), (std::vector<std::string>{"one"}));
}

TEST_F(TextFileTest, CrLfSplitAcrossReadChunksIsOneLineEnd) {
  // The reader takes 64 KiB at a time: put the CR last in the first chunk.
  const std::string first(64 * 1024 - 1, 'x');
  writeBytes("long.tvn", first + "\r\nsecond\r\n");
  EXPECT_EQ(readLines(platform, at("long.tvn"), 3), (std::vector<std::string>{first, "second"}));
}

TEST_F(TextFileTest, WritesEachLineEndedByCrLf) {
  ASSERT_TRUE(writeLines(platform, at("out.tvn"), {"a", "", "b/c/"}));
  EXPECT_EQ(readBytes("out.tvn"), "a\r\n\r\nb/c/\r\n");
  ASSERT_TRUE(writeLines(platform, at("out.tvn"), {}));
  EXPECT_EQ(readBytes("out.tvn"), "");
}

TEST_F(TextFileTest, DataFilesAreInWindows1252) {
  writeBytes("maps.tvn", "caf\xE9/\x80/\r\n");
  EXPECT_EQ(readFirstLine(platform, at("maps.tvn")), "caf\u00E9/\u20AC/");
  ASSERT_TRUE(writeLines(platform, at("out.tvn"), {"caf\u00E9 \u20AC"}));
  EXPECT_EQ(readBytes("out.tvn"), "caf\xE9 \x80\r\n");
}

// A value read or written keeps what a typed one may hold: its first line, no control character
// (C0, DEL, C1, also as the code page's five undefined bytes), so that nothing stored can end a
// line of a start script or reach a terminal raw. The lines themselves stay where they are.
TEST_F(TextFileTest, StoredValuesHoldNoControlCharacters) {
  using namespace std::string_literals;
  writeBytes("record.tvn",
             "Srv\nmd PWNED\nx\r\n"            // a lone LF: the rest of the value goes
             "a\x1B]0;title\x07" "b\r\n"       // a terminal's escape sequence
             "nul\0byte\tand tab\r\n"          // NUL and TAB
             "c1\x81\x8D\x8F\x90\x9D" "end\r\n"  // the bytes that are C1 characters
             "\x80uro\r\n"s);                   // a defined high byte stays
  EXPECT_EQ(readLines(platform, at("record.tvn"), 23),
            (std::vector<std::string>{"Srv", "a]0;titleb", "nulbyteand tab", "c1end",
                                      "\u20ACuro"}));
  ASSERT_TRUE(writeLines(platform, at("out.tvn"),
                         {"Srv\nmd PWNED", "x\r\ny", "a\x1B[2Jb\u0085c\u009Dd", "\x01"}));
  EXPECT_EQ(readBytes("out.tvn"), crlf({"Srv", "x", "a[2Jbcd", ""}));
}

TEST(Utf8Test, MalformedSequencesAreOneReplacementCharacterPerByte) {
  const struct {
    const char* name;
    std::string text;
    std::u32string decoded;
  } cases[] = {
      {"ascii and two to four bytes", "a\u00E9\u20AC\U0001F600", U"a\u00E9\u20AC\U0001F600"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"a lead byte cut short",
       "\xE2\x82"
       "b",
       U"\uFFFD\uFFFDb"},
      {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    std::u32string decoded;
    for (std::size_t i = 0; i < c.text.size();) decoded += decodeUtf8(c.text, i);
    EXPECT_EQ(decoded, c.decoded) << c.name;
    std::string encoded;
    for (const char32_t ch : c.decoded) appendUtf8(encoded, ch);
    if (c.decoded.find(kReplacementCharacter) == std::u32string::npos) {
      EXPECT_EQ(encoded, c.text) << c.name;
    }
  }
}

TEST(CodePage1252, CharactersItLacksBecomeQuestionMarks) {
  EXPECT_EQ(utf8ToCp1252("\u03A9 \u4E2D\U0001F600"), "? ??");
  EXPECT_EQ(utf8ToCp1252("bad \xC3 byte"), "bad ? byte");
  // Every byte survives a round trip, the five undefined ones included.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST_F(TextFileTest, FailedReplaceLeavesTheOldFileWhole) {
  for (auto fault : {FaultyPlatform::Fault::Write, FaultyPlatform::Fault::Close,
                     FaultyPlatform::Fault::Rename}) {
    SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)));
    writeBytes("record.tvn", crlf({"old", "record"}));
    FaultyPlatform faulty;
    faulty.fault = fault;
    EXPECT_FALSE(writeLines(faulty, at("record.tvn"), {"new", "lines", "that", "fail"}));
    EXPECT_EQ(readBytes("record.tvn"), crlf({"old", "record"}));
    EXPECT_EQ(listDir("."), std::vector<std::string>{"record.tvn"}) << "temporary file left";
  }
}

TEST_F(TextFileTest, ReplaceCreatesAMissingFileButNeverReplacesAFolder) {
  ASSERT_TRUE(writeLines(platform, at("new.tvn"), {"x"}));
  EXPECT_EQ(readBytes("new.tvn"), "x\r\n");
  makeDir("folder.tvn");
  EXPECT_FALSE(writeLines(platform, at("folder.tvn"), {"x"}));
  EXPECT_FALSE(writeLines(platform, at("no-such-folder/file.tvn"), {"x"}));
  EXPECT_EQ(listDir(".").size(), 2u);
}

}  // namespace
}  // namespace tfp
