// Text files of the data folder: lines ended by CR LF, bytes in the platform's code page.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tfp {

class Platform;

// The longest line a data file may hold; a longer one makes the file unreadable.
inline constexpr std::size_t kMaxLineBytes = 16u << 20;

// Reads up to `maxLines` lines from the start of the file. A line ends at a CR (a CR LF pair is
// one line end; a lone LF belongs to the line); text after the last line end is a last line of
// its own. Each line is a value and keeps what a value may hold (see singleLineInput): of a line
// with a lone LF only the text before it, and no control characters. Returns nullopt when the file cannot be opened or read, when a line is longer than
// kMaxLineBytes, or when memory runs out; an empty file gives no lines.
std::optional<std::vector<std::string>> readLines(Platform& platform, const std::string& path,
                                                  std::size_t maxLines);

// The first line, or nullopt when the file cannot be read or holds no bytes at all.
std::optional<std::string> readFirstLine(Platform& platform, const std::string& path);
// The first line's bytes as they stand in the file (no line end), or nullopt as above.
std::optional<std::string> readFirstLineBytes(Platform& platform, const std::string& path);
// A line's bytes from a file as the value they hold (see readLines).
std::string lineText(Platform& platform, const std::string& bytes);

// Replaces the file safely with the lines, each ended by CR LF. Each line keeps what a value may
// hold (see singleLineInput), so that no line ends early and no control character is stored.
bool writeLines(Platform& platform, const std::string& path, const std::vector<std::string>& lines);
// The bytes that writeLines writes for the lines.
std::string linesBytes(Platform& platform, const std::vector<std::string>& lines);
// Whether the file holds exactly these bytes; a file that cannot be read holds none.
bool fileHolds(Platform& platform, const std::string& path, const std::string& bytes);

}  // namespace tfp
