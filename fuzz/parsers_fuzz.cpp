// One libFuzzer target for every parser of outside input, and for the Windows program's image
// decoder: the first byte picks the parser, the rest is its input. The text-file reader gets the
// bytes in chunks of fuzzed sizes, so line ends split across reads are covered too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "archives.h"
#include "logic/png_decoder.h"
#include "listfiles.h"
#include "numbers.h"
#include "platform/codepage1252.h"
#include "platform/command_line.h"
#include "platform/platform.h"
#include "textfile.h"

namespace {

// A file held in memory, handed out in chunks of at most `chunk` bytes.
class MemoryReader : public tfp::ByteReader {
 public:
  MemoryReader(std::string bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
  long long read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, chunk_, bytes_.size() - at_});
    std::memcpy(buffer, bytes_.data() + at_, n);
    at_ += n;
    return static_cast<long long>(n);
  }
  long long size() override { return static_cast<long long>(bytes_.size()); }
  bool readAt(unsigned long long offset, char* buffer, std::size_t count) override {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    std::memcpy(buffer, bytes_.data() + offset, count);
    return true;
  }

 private:
  std::string bytes_;
  std::size_t chunk_;
  std::size_t at_ = 0;
};

// A file of `size` bytes holding the bytes over and over: a directory many times longer than the
// fuzzer's input, read through more than one of the archive readers' windows.
class RepeatingReader : public tfp::ByteReader {
 public:
  RepeatingReader(std::string bytes, unsigned long long size)
      : bytes_(std::move(bytes)), size_(bytes_.empty() ? 0 : size) {}
  long long read(char*, std::size_t) override { return -1; }
  long long size() override { return static_cast<long long>(size_); }
  bool readAt(unsigned long long offset, char* buffer, std::size_t count) override {
    if (offset > size_ || count > size_ - offset) return false;
    for (std::size_t done = 0; done < count;) {
      const std::size_t from = static_cast<std::size_t>((offset + done) % bytes_.size());
      const std::size_t n = std::min(count - done, bytes_.size() - from);
      std::memcpy(buffer + done, bytes_.data() + from, n);
      done += n;
    }
    return true;
  }

 private:
  std::string bytes_;
  unsigned long long size_;
};

class MemoryPlatform : public tfp::Platform {
 public:
  MemoryPlatform(std::string bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
  std::string currentDirectory() override { return "/game"; }
  bool setCurrentDirectory(const std::string&) override { return false; }
  char pathSeparator() const override { return '/'; }
  bool makeDirectory(const std::string&) override { return false; }
  bool deleteFile(const std::string&) override { return false; }
  std::unique_ptr<tfp::ByteReader> openForReading(const std::string&) override {
    return std::make_unique<MemoryReader>(bytes_, chunk_);
  }
  bool replaceFile(const std::string&, const std::string&) override { return true; }
  tfp::LockResult lockFile(const std::string&, std::unique_ptr<tfp::HeldLock>&) override {
    return tfp::LockResult::Failed;
  }
  std::vector<std::string> listFolder(const std::string&) override { return {}; }
  std::string writePrivateTemporaryFile(const std::string&, const std::string&) override {
    return {};
  }
  std::string linkTarget(const std::string&) override { return {}; }
  bool isReplaceTemporary(const std::string&) const override { return false; }
  std::string fileBytesToUtf8(const std::string& bytes) const override {
    return tfp::cp1252ToUtf8(bytes);
  }
  std::string utf8ToFileBytes(const std::string& text) const override {
    return tfp::utf8ToCp1252(text);
  }
  bool startProcess(const std::string&, const std::string&) override { return false; }

 private:
  std::string bytes_;
  std::size_t chunk_;
};

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void putChunk(std::string& out, const char* type, const std::string& body) {
  putBigEndian(out, static_cast<std::uint32_t>(body.size()));
  out.append(type, 4);
  out += body;
  putBigEndian(out, 0);  // the decoder does not check the chunks' CRCs
}

// A PNG of 16 x 16 pixels of `channels` (3 or 4) whose image data is `stream`: the fuzzer's bytes
// go to the inflater straight away instead of having to make up a PNG's header first.
std::string pngAround(const std::string& stream, int channels) {
  std::string out("\x89PNG\r\n\x1A\n", 8);
  std::string header;
  putBigEndian(header, 16);
  putBigEndian(header, 16);
  header += std::string{8, static_cast<char>(channels == 4 ? 6 : 2), 0, 0, 0};
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", stream);
  putChunk(out, "IEND", {});
  return out;
}

void decodeAsPng(const std::string& bytes) {
  const auto image =
      tfp::logic::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (image && image->bgra.size() != static_cast<std::size_t>(image->width) * image->height * 4) {
    __builtin_trap();  // the pixels are always the header's size
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int parser = data[0] % 8;
  const std::size_t chunk = 1 + data[1];
  const std::string input(reinterpret_cast<const char*>(data + 2), size - 2);
  switch (parser) {
    case 0: {  // list, record and settings files: lines, then the list items of the first
      MemoryPlatform platform(input, chunk);
      if (const auto lines = tfp::readLines(platform, "file", 23)) {
        if (!lines->empty()) {
          tfp::ListBox list(tfp::ListBox::Order::Sorted);
          list.addItems(tfp::SlashList::split(lines->front()));
          if (tfp::SlashList::join(list.items()).size() > lines->front().size() + list.count()) {
            __builtin_trap();  // joining never makes the line longer than it was
          }
        }
      }
      break;
    }
    case 1:  // index and check-box lines
      tfp::indexFromLine(input);
      tfp::checkValueFromLine(input);
      break;
    case 2:  // the game's command line
      tfp::splitCommandLine(input);
      break;
    case 3: {  // the code page: a file's bytes survive a round trip
      if (tfp::utf8ToCp1252(tfp::cp1252ToUtf8(input)) != input) __builtin_trap();
      tfp::utf8ToCp1252(input);
      break;
    }
    case 5: {  // the directories of the game's archives, as a .pak and as a zip
      MemoryReader pak(input, chunk);
      MemoryReader zip(input, chunk);
      std::size_t bytes = 0;
      for (const auto& name : tfp::pakEntryNames(pak)) bytes += name.size();
      for (const auto& name : tfp::zipEntryNames(zip)) bytes += name.size();
      if (bytes > 2 * input.size()) __builtin_trap();  // no more than the archive holds
      // The input repeated up to 256 times: directories that cross the readers' windows.
      const unsigned long long repeated = input.size() * (1 + data[1]);
      RepeatingReader longPak(input, repeated);
      RepeatingReader longZip(input, repeated);
      bytes = 0;
      for (const auto& name : tfp::pakEntryNames(longPak)) bytes += name.size();
      for (const auto& name : tfp::zipEntryNames(longZip)) bytes += name.size();
      if (bytes > 2 * repeated) __builtin_trap();
      break;
    }
    case 6:  // a PNG
      decodeAsPng(input);
      break;
    case 7:  // a PNG's image data
      decodeAsPng(pngAround(input, chunk % 2 ? 4 : 3));
      break;
    default: {  // names from a data folder
      tfp::ListBox list(tfp::ListBox::Order::Sorted);
      list.addItems(tfp::SlashList::split(input));
      for (int i = 0; i + 1 < list.count(); ++i) {
        if (tfp::lessIgnoringCase(list.item(i + 1), list.item(i))) __builtin_trap();
      }
      break;
    }
  }
  return 0;
}
