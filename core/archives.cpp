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

// A directory read front to back through a window of about kChunk bytes, whatever length its
// header claims: the memory it takes is bounded by the window and the longest record.
class DirectoryReader {
 public:
  static constexpr std::size_t kChunk = 64 * 1024;

  // The directory at [offset, offset + length), cut after kMostDirectoryBytes; empty when the
  // file does not hold all of it (the archive is damaged there).
  DirectoryReader(ByteReader& file, unsigned long long fileSize, unsigned long long offset,
                  unsigned long long length)
      : file_(file), at_(offset), end_(offset), windowStart_(offset) {
    if (offset <= fileSize && length <= fileSize - offset) {
      end_ = offset + std::min(length, kMostDirectoryBytes);
    }
  }

  // The next `count` bytes, without moving on; null when the directory or the file ends first.
  const char* peek(std::size_t count) {
    if (count > end_ - at_) return nullptr;
    const unsigned long long windowEnd = windowStart_ + window_.size();
    if (at_ + count <= windowEnd) return window_.data() + (at_ - windowStart_);
    // Keep what is left of the window, then read on to a full window (or to the end).
    const std::size_t kept = at_ < windowEnd ? static_cast<std::size_t>(windowEnd - at_) : 0;
    window_.erase(0, window_.size() - kept);
    windowStart_ = at_;
    const std::size_t size =
        static_cast<std::size_t>(std::min<unsigned long long>(std::max(count, kChunk), end_ - at_));
    window_.resize(size);
    if (!file_.readAt(at_ + kept, window_.data() + kept, size - kept)) {
      window_.clear();
      end_ = at_;  // a read error ends the directory here
      return nullptr;
    }
    return window_.data();
  }
  // Moves on by `count` bytes; false when the directory ends first.
  bool skip(unsigned long long count) {
    if (count > end_ - at_) return false;
    at_ += count;
    return true;
  }

 private:
  ByteReader& file_;
  unsigned long long at_;  // the next byte of the directory
  unsigned long long end_;
  unsigned long long windowStart_;  // the file offset of window_'s first byte
  std::string window_;
};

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
  // Whole entries only, and no more than kMostArchiveEntries of them.
  const unsigned long long length = little32(&header[8]) / kPakEntry * kPakEntry;
  DirectoryReader directory(file, size, little32(&header[4]), length);
  for (unsigned long long i = 0; i < kMostArchiveEntries; ++i) {
    const char* name = directory.peek(kPakEntry);
    if (!name) break;
    const auto* end = static_cast<const char*>(std::memchr(name, '\0', kPakName));
    if (end) visit(std::string_view(name, static_cast<std::size_t>(end - name)));
    directory.skip(kPakEntry);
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
  // The entry count has 16 bits, so it stays within kMostArchiveEntries.
  const std::uint16_t entries = little16(&tail[end + 10]);
  const unsigned long long directorySize = little32(&tail[end + 12]);
  const unsigned long long directoryOffset = little32(&tail[end + 16]);
  tail = std::string();
  DirectoryReader directory(file, size, directoryOffset, directorySize);
  for (std::uint16_t i = 0; i < entries; ++i) {
    const char* record = directory.peek(kCentralSize);
    if (!record || little32(record) != kCentralSignature) break;
    const std::size_t nameLength = little16(record + 28);
    const unsigned long long rest = nameLength + little16(record + 30) + little16(record + 32);
    record = directory.peek(kCentralSize + nameLength);
    if (!record) break;
    visit(std::string_view(record + kCentralSize, nameLength));
    if (!directory.skip(kCentralSize + rest)) break;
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
