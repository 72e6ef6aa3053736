#include "archives.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"

namespace tfp {
namespace {

std::uint32_t little32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t little16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// The bytes at [offset, offset + count) when the file holds them all.
bool readRange(ByteReader& file, unsigned long long fileSize, unsigned long long offset,
               std::size_t count, std::string& bytes) {
  if (offset > fileSize || count > fileSize - offset) return false;
  bytes.resize(count);
  return count == 0 || file.readAt(offset, bytes.data(), count);
}

constexpr std::size_t kPakEntry = 64;
constexpr std::size_t kPakName = 56;

// The zip records this reader uses, with the sizes of their fixed parts.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::size_t kEndSize = 22;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLongestComment = 0xFFFF;

}  // namespace

void forEachPakEntry(ByteReader& file, const EntryVisitor& visit) {
  const long long size = file.size();
  std::string header;
  if (size < 12 || !readRange(file, size, 0, 12, header) || header.compare(0, 4, "PACK") != 0) {
    return;
  }
  const unsigned long long offset = little32(&header[4]);
  // Whole entries only, and only as many as the file can hold after the offset.
  const unsigned long long length = little32(&header[8]) / kPakEntry * kPakEntry;
  std::string directory;
  if (!readRange(file, size, offset, static_cast<std::size_t>(length), directory)) return;
  for (std::size_t at = 0; at < directory.size(); at += kPakEntry) {
    const char* name = &directory[at];
    const auto* end = static_cast<const char*>(std::memchr(name, '\0', kPakName));
    if (end) visit(std::string_view(name, static_cast<std::size_t>(end - name)));
  }
}

void forEachZipEntry(ByteReader& file, const EntryVisitor& visit) {
  const long long size = file.size();
  if (size < static_cast<long long>(kEndSize)) return;
  // The end record lies in the last 22 bytes plus at most a 64 KiB comment; the last one found
  // from the end wins.
  const unsigned long long tailSize = std::min<unsigned long long>(
      static_cast<unsigned long long>(size), kEndSize + kLongestComment);
  std::string tail;
  if (!readRange(file, size, size - tailSize, static_cast<std::size_t>(tailSize), tail)) {
    return;
  }
  std::size_t end = tail.size() - kEndSize + 1;
  do {
    --end;
  } while (end > 0 && little32(&tail[end]) != kEndSignature);
  if (little32(&tail[end]) != kEndSignature) return;
  const std::uint16_t entries = little16(&tail[end + 10]);
  const unsigned long long directorySize = little32(&tail[end + 12]);
  const unsigned long long directoryOffset = little32(&tail[end + 16]);
  std::string directory;
  if (!readRange(file, size, directoryOffset, static_cast<std::size_t>(directorySize), directory)) {
    return;
  }
  std::size_t at = 0;
  for (std::uint16_t i = 0; i < entries && directory.size() - at >= kCentralSize; ++i) {
    const char* record = &directory[at];
    if (little32(record) != kCentralSignature) break;
    const std::size_t nameLength = little16(record + 28);
    const std::size_t rest = nameLength + little16(record + 30) + little16(record + 32);
    if (directory.size() - at - kCentralSize < nameLength) break;
    visit(std::string_view(record + kCentralSize, nameLength));
    if (directory.size() - at - kCentralSize < rest) break;
    at += kCentralSize + rest;
  }
}

std::vector<std::string> pakEntryNames(ByteReader& file) {
  std::vector<std::string> names;
  forEachPakEntry(file, [&names](std::string_view name) { names.emplace_back(name); });
  return names;
}

std::vector<std::string> zipEntryNames(ByteReader& file) {
  std::vector<std::string> names;
  forEachZipEntry(file, [&names](std::string_view name) { names.emplace_back(name); });
  return names;
}

}  // namespace tfp
