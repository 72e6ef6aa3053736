/*
 * Reads and writes the data folder's line files through a Platform. Reading runs in two steps:
 * readLinesFrom splits the raw bytes at CR within the line and count limits, then lineText turns
 * each line's file bytes into a value's UTF-8 text. Writing runs the other way: linesBytes keeps
 * what a value may hold, converts each line to the file's bytes and ends it with CR LF, and
 * writeLines hands the whole to replaceFile. Running out of memory while reading gives nullopt,
 * not an exception.
 */
#include "textfile.h"

#include <cstring>
#include <new>
#include <utility>

#include "platform/platform.h"
#include "text.h"

namespace tfp {

namespace {

// The lines' bytes as they stand in the file, without their line ends.
std::optional<std::vector<std::string>> readLinesFrom(ByteReader& reader, std::size_t maxLines) {
  std::vector<std::string> lines;
  std::string current;
  bool inLine = false;      // bytes of a line have been seen since the last line end
  bool skipNextLf = false;  // the previous byte was a CR that ended a line
  char buffer[64 * 1024];
  while (lines.size() < maxLines) {
    const long long n = reader.read(buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    const char* p = buffer;
    const char* const end = buffer + n;
    // A CR at the very end of the previous chunk may have its LF at the start of this one: chunks
    // "ab\r" then "\ncd" still give the lines "ab" and "cd", with no empty line between.
    if (skipNextLf && *p == '\n') ++p;
    skipNextLf = false;
    while (p < end && lines.size() < maxLines) {
      const auto* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
      if (!cr) {
        // The length is checked before appending, so current never grows past kMaxLineBytes; one
        // overlong line makes the whole file unreadable.
        if (current.size() + static_cast<std::size_t>(end - p) > kMaxLineBytes) return std::nullopt;
        current.append(p, end);
        inLine = true;
        break;
      }
      if (current.size() + static_cast<std::size_t>(cr - p) > kMaxLineBytes) return std::nullopt;
      current.append(p, cr);
      lines.push_back(std::move(current));
      current.clear();
      inLine = false;
      p = cr + 1;
      if (p == end) {
        skipNextLf = true;
      } else if (*p == '\n') {
        ++p;
      }
    }
  }
  // Only text after the last line end adds a line: "ab\r\n" gives one line, not a second empty
  // one, and an empty file gives none.
  if (inLine && lines.size() < maxLines) lines.push_back(std::move(current));
  return lines;
}

std::optional<std::vector<std::string>> readLineBytes(Platform& platform, const std::string& path,
                                                      std::size_t maxLines) {
  auto reader = platform.openForReading(path);
  if (!reader) return std::nullopt;
  try {
    return readLinesFrom(*reader, maxLines);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

std::string lineText(Platform& platform, const std::string& bytes) {
  if (isPrintableAscii(bytes)) return bytes;
  // The bytes are converted first and cleaned after, so a lone LF cuts the line there and control
  // characters are removed as characters, not as raw bytes.
  return singleLineInput(platform.fileBytesToUtf8(bytes));
}

std::optional<std::vector<std::string>> readLines(Platform& platform, const std::string& path,
                                                  std::size_t maxLines) {
  auto lines = readLineBytes(platform, path, maxLines);
  if (!lines) return std::nullopt;
  try {
    for (std::string& line : *lines) line = lineText(platform, line);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return lines;
}

std::optional<std::string> readFirstLineBytes(Platform& platform, const std::string& path) {
  // With maxLines 1, no chunk is read after the first line end. A file holding only "\r\n" gives
  // an empty line; an empty file gives nullopt.
  auto lines = readLineBytes(platform, path, 1);
  if (!lines || lines->empty()) return std::nullopt;
  return std::move(lines->front());
}

std::optional<std::string> readFirstLine(Platform& platform, const std::string& path) {
  auto bytes = readFirstLineBytes(platform, path);
  if (!bytes) return std::nullopt;
  try {
    return lineText(platform, *bytes);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::string linesBytes(Platform& platform, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += platform.utf8ToFileBytes(singleLineInput(line));
    bytes += "\r\n";
  }
  return bytes;
}

bool writeLines(Platform& platform, const std::string& path,
                const std::vector<std::string>& lines) {
  return platform.replaceFile(path, linesBytes(platform, lines));
}

bool fileHolds(Platform& platform, const std::string& path, const std::string& bytes) {
  const auto reader = platform.openForReading(path);
  if (!reader || reader->size() != static_cast<long long>(bytes.size())) return false;
  // One byte more than expected is asked for, so that a file grown since its size was told
  // does not pass for the expected one.
  std::string held(bytes.size() + 1, '\0');
  std::size_t got = 0;
  while (got < held.size()) {
    const long long n = reader->read(held.data() + got, held.size() - got);
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // got reaches bytes.size() + 1 when the file has grown since size() was asked, and then the file
  // does not match.
  return got == bytes.size() && held.compare(0, got, bytes) == 0;
}

}  // namespace tfp
