/*
 * Writes the raw image form of a decoded image and reads one back in place. rawImage premultiplies
 * a copy of the pixels and puts the width and height before them; readRawImage checks that header
 * and the exact pixel count, then points into the caller's bytes.
 */
#include "logic/raw_image.h"

namespace tfp::logic {
namespace {

constexpr std::size_t kHeaderSize = 8;

void appendLittleEndian(std::string& out, std::uint32_t value) {
  // Low byte first: 0x01020304 becomes bytes 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift & 0xFF);
}

std::uint32_t littleEndian(const std::uint8_t* bytes) {
  // Only the top byte is widened before its shift, since bytes[3] promoted to int and shifted by
  // 24 could reach the sign bit.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

void premultiplyAlpha(std::uint8_t* bgra, std::size_t size) {
  // A trailing partial pixel of fewer than four bytes is left as it is.
  for (std::size_t i = 0; i + 3 < size; i += 4) {
    const unsigned alpha = bgra[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) {
      // Adding 127 rounds to nearest: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      bgra[c] = static_cast<std::uint8_t>((bgra[c] * alpha + 127) / 255);
    }
  }
}

std::string rawImage(const DecodedImage& image) {
  std::vector<std::uint8_t> pixels = image.bgra;
  premultiplyAlpha(pixels);
  std::string raw;
  raw.reserve(kHeaderSize + pixels.size());
  appendLittleEndian(raw, static_cast<std::uint32_t>(image.width));
  appendLittleEndian(raw, static_cast<std::uint32_t>(image.height));
  raw.append(pixels.begin(), pixels.end());
  return raw;
}

std::optional<RawImageView> readRawImage(const std::uint8_t* data, std::size_t size) {
  if (!data || size < kHeaderSize) return std::nullopt;
  const std::uint32_t width = littleEndian(data);
  const std::uint32_t height = littleEndian(data + 4);
  const auto fits = [](std::uint32_t side) {
    return side >= 1 && side <= static_cast<std::uint32_t>(kLargestImageSide);
  };
  // With each side at most 16384, four bytes a pixel come to at most 2^30, so the product cannot
  // overflow even a 32-bit size_t.
  if (!fits(width) || !fits(height) || size - kHeaderSize != std::size_t{4} * width * height) {
    return std::nullopt;
  }
  // The view borrows `data`; it is valid only while those bytes live.
  return RawImageView{static_cast<int>(width), static_cast<int>(height), data + kHeaderSize};
}

}  // namespace tfp::logic
