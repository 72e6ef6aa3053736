#include "textfile.h"

#include <cstring>

#include "platform/platform.h"

namespace tfp {

std::optional<std::vector<std::string>> readLines(Platform& platform, const std::string& path,
                                                  std::size_t maxLines) {
  auto reader = platform.openForReading(path);
  if (!reader) return std::nullopt;

  std::vector<std::string> lines;
  std::string current;
  bool inLine = false;      // bytes of a line have been seen since the last line end
  bool skipNextLf = false;  // the previous byte was a CR that ended a line
  char buffer[64 * 1024];
  while (lines.size() < maxLines) {
    const long long n = reader->read(buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    const char* p = buffer;
    const char* const end = buffer + n;
    if (skipNextLf && *p == '\n') ++p;
    skipNextLf = false;
    while (p < end && lines.size() < maxLines) {
      const auto* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
      if (!cr) {
        current.append(p, end);
        inLine = true;
        break;
      }
      current.append(p, cr);
      lines.push_back(platform.fileBytesToUtf8(current));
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
  if (inLine && lines.size() < maxLines) lines.push_back(platform.fileBytesToUtf8(current));
  return lines;
}

std::optional<std::string> readFirstLine(Platform& platform, const std::string& path) {
  auto lines = readLines(platform, path, 1);
  if (!lines || lines->empty()) return std::nullopt;
  return std::move(lines->front());
}

bool writeLines(Platform& platform, const std::string& path,
                const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += platform.utf8ToFileBytes(line);
    bytes += "\r\n";
  }
  return platform.replaceFile(path, bytes);
}

}  // namespace tfp
