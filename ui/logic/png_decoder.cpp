#include "logic/png_decoder.h"

#include <emmintrin.h>
#include <zlib.h>

#include <cstring>

namespace tfp::logic {
namespace {

// Inflates a zlib stream into exactly `expected` bytes; zlib checks the stream's own checksum.
bool inflateZlib(const std::vector<std::uint8_t>& stream, std::size_t expected,
                 std::vector<std::uint8_t>& out) {
  // Deflate makes at most 1032 bytes of each byte (a 258-byte copy in two bits): a header that
  // promises more than its data can hold is refused before anything is allocated for it.
  if (stream.empty() || expected / 1032 > stream.size()) return false;
  out.assign(expected, 0);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(expected);
  const int result = inflate(&z, Z_FINISH);
  // The data must fill the buffer exactly: a stream that ends early, or has more, is broken.
  const bool whole = result == Z_STREAM_END && z.avail_out == 0;
  inflateEnd(&z);
  return whole;
}

// --- PNG ---

std::uint32_t bigEndian(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Undoes the Paeth filter of a row of 3- or 4-byte pixels a pixel at a time, the pixel's bytes side
// by side in 16-bit lanes: each byte gets the neighbour nearest to left + up - upLeft (ties going
// to left, then up). The left neighbour is the byte just made, so the pixels go one after another.
template <std::size_t n>
void undoPaeth(std::uint8_t* row, const std::uint8_t* up, std::size_t rowBytes) {
  const __m128i zero = _mm_setzero_si128();
  const auto load = [&](const std::uint8_t* p) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, p, n);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero);
  };
  const auto absolute = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
  const auto choose = [](__m128i mask, __m128i ifSet, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, otherwise));
  };
  __m128i left = zero;
  __m128i upLeft = zero;  // both 0 before the first pixel
  for (std::size_t x = 0; x < rowBytes; x += n) {
    const __m128i above = load(up + x);
    const __m128i towardsUp = _mm_sub_epi16(above, upLeft);
    const __m128i towardsLeft = _mm_sub_epi16(left, upLeft);
    const __m128i toLeft = absolute(towardsUp);  // |left + up - upLeft - left|
    const __m128i toUp = absolute(towardsLeft);
    const __m128i toUpLeft = absolute(_mm_add_epi16(towardsUp, towardsLeft));
    const __m128i nearest = _mm_min_epi16(toUpLeft, _mm_min_epi16(toLeft, toUp));
    __m128i predicted = choose(_mm_cmpeq_epi16(nearest, toUp), above, upLeft);
    predicted = choose(_mm_cmpeq_epi16(nearest, toLeft), left, predicted);
    const __m128i made =
        _mm_and_si128(_mm_add_epi16(load(row + x), predicted), _mm_set1_epi16(0xFF));
    const auto bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(made, made)));
    std::memcpy(row + x, &bytes, n);
    left = made;
    upLeft = above;
  }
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
        if (n == 4) {
          undoPaeth<4>(row, up, rowBytes);
        } else {
          undoPaeth<3>(row, up, rowBytes);
        }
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
