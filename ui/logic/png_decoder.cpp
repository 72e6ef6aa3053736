#include "logic/png_decoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace tfp::logic {
namespace {

// --- Inflate (the deflate format inside a zlib stream) ---

// Reads the stream's bits, least significant first, as deflate packs them. Bits above the
// available ones may already hold the next input bytes; they are never used before being counted.
class BitReader {
 public:
  BitReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // Tops the buffer up to at least 32 bits, as far as the input goes.
  void fill() {
    if (available_ >= 32) return;
    if (size_ - position_ >= 8) {
      std::uint64_t word = 0;
      for (int i = 7; i >= 0; --i) word = (word << 8) | data_[position_ + i];
      buffer_ |= word << available_;
      const int taken = (63 - available_) >> 3;
      position_ += static_cast<std::size_t>(taken);
      available_ += taken * 8;
      return;
    }
    while (available_ <= 56 && position_ < size_) {
      buffer_ |= static_cast<std::uint64_t>(data_[position_++]) << available_;
      available_ += 8;
    }
  }
  // `count` bits (at most 16), or false where the input ends first.
  bool bits(int count, std::uint32_t& value) {
    fill();
    if (available_ < count) return false;
    value = static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << count) - 1));
    drop(count);
    return true;
  }
  std::uint64_t peek() const { return buffer_; }
  int available() const { return available_; }
  void drop(int count) {
    buffer_ >>= count;
    available_ -= count;
  }
  // Skips to the next whole byte.
  void align() { drop(available_ % 8); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  std::uint64_t buffer_ = 0;
  int available_ = 0;
};

constexpr int kMaxCodeLength = 15;
constexpr int kMaxSymbols = 288;

// A canonical Huffman code. The codes of up to kFastBits bits are looked up in one table indexed
// by the next input bits; the longer, rarer ones are found code length by code length.
class Huffman {
 public:
  // False for lengths that give more codes than there is room for.
  bool build(const std::uint8_t* lengths, int symbols) {
    count_.fill(0);
    for (int s = 0; s < symbols; ++s) ++count_[lengths[s]];
    count_[0] = 0;
    int left = 1;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
      left = left * 2 - count_[length];
      if (left < 0) return false;
    }
    // The symbols in the order of their codes: by length, then by symbol.
    std::array<int, kMaxCodeLength + 2> offset{};
    for (int length = 1; length <= kMaxCodeLength; ++length) {
      offset[length + 1] = offset[length] + count_[length];
    }
    for (int s = 0; s < symbols; ++s) {
      if (lengths[s] != 0) symbols_[offset[lengths[s]]++] = static_cast<std::uint16_t>(s);
    }
    fast_.fill(0);
    int code = 0;
    int index = 0;
    for (int length = 1; length <= kFastBits; ++length) {
      for (int n = 0; n < count_[length]; ++n, ++code, ++index) {
        // Deflate sends codes most significant bit first; the table is indexed by the bits as
        // read, least significant first.
        int reversed = 0;
        for (int b = 0; b < length; ++b) reversed |= ((code >> b) & 1) << (length - 1 - b);
        const auto entry = static_cast<std::uint16_t>((symbols_[index] << 4) | length);
        for (int i = reversed; i < (1 << kFastBits); i += 1 << length) fast_[i] = entry;
      }
      code <<= 1;
    }
    return true;
  }

  // The next symbol, or -1 where the input ends or holds no code.
  int decode(BitReader& in) const {
    in.fill();
    const std::uint16_t entry = fast_[in.peek() & ((1u << kFastBits) - 1u)];
    if (entry != 0) {
      const int length = entry & 15;
      if (length > in.available()) return -1;
      in.drop(length);
      return entry >> 4;
    }
    const std::uint64_t bits = in.peek();
    int code = 0;
    int first = 0;
    int index = 0;
    for (int length = 1; length <= kMaxCodeLength && length <= in.available(); ++length) {
      code |= static_cast<int>((bits >> (length - 1)) & 1);
      const int count = count_[length];
      if (code - first < count) {
        in.drop(length);
        return symbols_[index + code - first];
      }
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return -1;
  }

 private:
  static constexpr int kFastBits = 10;
  std::array<std::uint16_t, 1 << kFastBits> fast_{};  // symbol << 4 | length; 0: no short code
  std::array<std::uint16_t, kMaxCodeLength + 1> count_{};
  std::array<std::uint16_t, kMaxSymbols> symbols_{};
};

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Inflates into a buffer of a known size, which the data must fill exactly.
class Inflater {
 public:
  Inflater(BitReader& in, std::vector<std::uint8_t>& out) : in_(in), out_(out) {}

  bool run() {
    std::uint32_t last = 0;
    do {
      std::uint32_t type = 0;
      if (!in_.bits(1, last) || !in_.bits(2, type)) return false;
      bool ok = false;
      if (type == 0) {
        ok = stored();
      } else if (type == 1) {
        ok = fixedCodes() && codes();
      } else if (type == 2) {
        ok = dynamicCodes() && codes();
      }
      if (!ok) return false;
    } while (!last);
    return at_ == out_.size();
  }

 private:
  bool stored() {
    in_.align();
    std::uint32_t length = 0;
    std::uint32_t complement = 0;
    if (!in_.bits(16, length) || !in_.bits(16, complement) || (length ^ 0xFFFFu) != complement ||
        length > out_.size() - at_) {
      return false;
    }
    for (std::uint32_t i = 0; i < length; ++i) {
      std::uint32_t byte = 0;
      if (!in_.bits(8, byte)) return false;
      out_[at_++] = static_cast<std::uint8_t>(byte);
    }
    return true;
  }

  bool fixedCodes() {
    std::array<std::uint8_t, 288> lengths{};
    for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> distances{};
    distances.fill(5);
    return literals_.build(lengths.data(), 288) && distances_.build(distances.data(), 30);
  }

  bool dynamicCodes() {
    std::uint32_t literalCount = 0;
    std::uint32_t distanceCount = 0;
    std::uint32_t lengthCodeCount = 0;
    if (!in_.bits(5, literalCount) || !in_.bits(5, distanceCount) ||
        !in_.bits(4, lengthCodeCount)) {
      return false;
    }
    literalCount += 257;
    distanceCount += 1;
    lengthCodeCount += 4;
    if (literalCount > 286 || distanceCount > 30) return false;
    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengths{};
    for (std::uint32_t i = 0; i < lengthCodeCount; ++i) {
      std::uint32_t length = 0;
      if (!in_.bits(3, length)) return false;
      codeLengths[kOrder[i]] = static_cast<std::uint8_t>(length);
    }
    Huffman lengthCode;
    if (!lengthCode.build(codeLengths.data(), 19)) return false;
    std::array<std::uint8_t, 286 + 30> lengths{};
    const std::uint32_t total = literalCount + distanceCount;
    for (std::uint32_t i = 0; i < total;) {
      const int symbol = lengthCode.decode(in_);
      if (symbol < 0) return false;
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t repeated = 0;
      std::uint32_t times = 0;
      if (symbol == 16) {
        if (i == 0 || !in_.bits(2, times)) return false;
        repeated = lengths[i - 1];
        times += 3;
      } else if (symbol == 17) {
        if (!in_.bits(3, times)) return false;
        times += 3;
      } else {
        if (!in_.bits(7, times)) return false;
        times += 11;
      }
      if (times > total - i) return false;
      while (times-- > 0) lengths[i++] = repeated;
    }
    if (lengths[256] == 0) return false;  // the end of the block must have a code
    return literals_.build(lengths.data(), static_cast<int>(literalCount)) &&
           distances_.build(lengths.data() + literalCount, static_cast<int>(distanceCount));
  }

  // The block's literals and copies, up to its end.
  bool codes() {
    std::uint8_t* const out = out_.data();
    const std::size_t size = out_.size();
    for (;;) {
      const int symbol = literals_.decode(in_);
      if (symbol < 0) return false;
      if (symbol < 256) {
        if (at_ == size) return false;
        out[at_++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      if (symbol == 256) return true;
      const int lengthIndex = symbol - 257;
      if (lengthIndex >= static_cast<int>(kLengthBase.size())) return false;
      std::uint32_t extra = 0;
      if (!in_.bits(kLengthExtra[lengthIndex], extra)) return false;
      const std::size_t length = kLengthBase[lengthIndex] + extra;
      const int distanceIndex = distances_.decode(in_);
      if (distanceIndex < 0 || distanceIndex >= static_cast<int>(kDistanceBase.size())) {
        return false;
      }
      if (!in_.bits(kDistanceExtra[distanceIndex], extra)) return false;
      const std::size_t distance = kDistanceBase[distanceIndex] + extra;
      if (distance > at_ || length > size - at_) return false;
      std::uint8_t* to = out + at_;
      const std::uint8_t* from = to - distance;
      if (distance >= length) {
        std::memcpy(to, from, length);
      } else {
        // The copy overlaps what it writes: it repeats the last `distance` bytes.
        for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
      }
      at_ += length;
    }
  }

  BitReader& in_;
  std::vector<std::uint8_t>& out_;
  std::size_t at_ = 0;
  Huffman literals_;
  Huffman distances_;
};

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  std::size_t i = 0;
  while (i < data.size()) {
    // 5552 bytes are the most that can be summed before the sums could overflow.
    const std::size_t end = std::min(data.size(), i + 5552);
    for (; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return (b << 16) | a;
}

// Inflates a zlib stream into exactly `expected` bytes.
bool inflateZlib(const std::vector<std::uint8_t>& stream, std::size_t expected,
                 std::vector<std::uint8_t>& out) {
  // Deflate makes at most 1032 bytes of each byte (a 258-byte copy in two bits): a header that
  // promises more than its data can hold is refused before anything is allocated for it.
  if (stream.size() < 6 || expected / 1032 > stream.size()) return false;
  const unsigned method = stream[0];
  const unsigned flags = stream[1];
  if ((method & 15) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 ||
      (flags & 0x20) != 0) {  // deflate, a window of at most 32 KiB, no preset dictionary
    return false;
  }
  BitReader in(stream.data() + 2, stream.size() - 2);
  out.assign(expected, 0);
  if (!Inflater(in, out).run()) return false;
  in.align();
  std::uint32_t checksum = 0;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t byte = 0;
    if (!in.bits(8, byte)) return false;
    checksum = (checksum << 8) | byte;
  }
  return checksum == adler32(out);
}

// --- PNG ---

std::uint32_t bigEndian(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// The Paeth predictor, written without branches: the neighbour nearest to left + up - upLeft,
// ties going to left, then up.
inline std::uint8_t paeth(int left, int up, int upLeft) {
  const int toLeft = std::abs(up - upLeft);
  const int toUp = std::abs(left - upLeft);
  const int toUpLeft = std::abs(left + up - 2 * upLeft);
  const int upOrUpLeft = toUp <= toUpLeft ? up : upLeft;
  return static_cast<std::uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : upOrUpLeft);
}

// Undoes each row's filter in place; false for an unknown filter.
bool unfilter(std::vector<std::uint8_t>& raw, std::size_t rowBytes, int height, int pixelBytes) {
  const std::size_t stride = rowBytes + 1;
  const std::size_t n = static_cast<std::size_t>(pixelBytes);
  const std::vector<std::uint8_t> zeros(rowBytes, 0);  // the row above the first
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * stride + 1;
    const std::uint8_t* up = y > 0 ? row - stride : zeros.data();
    switch (row[-1]) {
      case 0:
        break;
      case 1:
        for (std::size_t x = n; x < rowBytes; ++x) row[x] += row[x - n];
        break;
      case 2:
        for (std::size_t x = 0; x < rowBytes; ++x) row[x] += up[x];
        break;
      case 3:
        for (std::size_t x = 0; x < n; ++x) row[x] += up[x] / 2;
        for (std::size_t x = n; x < rowBytes; ++x) row[x] += (row[x - n] + up[x]) / 2;
        break;
      case 4:
        for (std::size_t x = 0; x < n; ++x) row[x] += up[x];  // the predictor of 0, up, 0
        for (std::size_t x = n; x < rowBytes; ++x) row[x] += paeth(row[x - n], up[x], up[x - n]);
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

std::optional<DecodedImage> decodePng(const std::uint8_t* data, std::size_t size) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!data || size < 8 || std::memcmp(data, kSignature, 8) != 0) return std::nullopt;
  DecodedImage image;
  int pixelBytes = 0;
  std::vector<std::uint8_t> stream;
  bool ended = false;
  for (std::size_t at = 8; at + 12 <= size && !ended;) {
    const std::uint32_t length = bigEndian(data + at);
    const std::uint8_t* type = data + at + 4;
    if (length > size - at - 12) return std::nullopt;
    const std::uint8_t* body = data + at + 8;
    const bool header = std::memcmp(type, "IHDR", 4) == 0;
    if (header != (at == 8)) return std::nullopt;  // the header comes first, and once
    if (header) {
      if (length != 13) return std::nullopt;
      const std::uint32_t width = bigEndian(body);
      const std::uint32_t height = bigEndian(body + 4);
      const std::uint8_t depth = body[8];
      const std::uint8_t colour = body[9];
      if (width == 0 || height == 0 || width > kLargestImageSide || height > kLargestImageSide ||
          depth != 8 || (colour != 6 && colour != 2) || body[10] != 0 || body[11] != 0 ||
          body[12] != 0) {
        return std::nullopt;
      }
      image.width = static_cast<int>(width);
      image.height = static_cast<int>(height);
      pixelBytes = colour == 6 ? 4 : 3;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      stream.insert(stream.end(), body, body + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    at += 12 + static_cast<std::size_t>(length);
  }
  if (!ended || pixelBytes == 0) return std::nullopt;

  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * pixelBytes;
  std::vector<std::uint8_t> raw;
  if (!inflateZlib(stream, (rowBytes + 1) * image.height, raw) ||
      !unfilter(raw, rowBytes, image.height, pixelBytes)) {
    return std::nullopt;
  }
  image.bgra.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  std::uint8_t* to = image.bgra.data();
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* from = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
    for (int x = 0; x < image.width; ++x, from += pixelBytes, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = pixelBytes == 4 ? from[3] : 255;
    }
  }
  return image;
}

}  // namespace tfp::logic
