// A decoder for the PNG images both programs carry (rasterised from the SVG images at build time):
// 8 bits per channel, RGBA or RGB, not interlaced, inflated by zlib. The windows' first paint
// waits for their images: this does only what these images need, which costs less than the
// system's or the toolkit's general image decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tfp::logic {

struct DecodedImage {
  int width = 0;
  int height = 0;
  // Top-down rows of blue, green, red and alpha, one byte each; the alpha is not multiplied in.
  std::vector<std::uint8_t> bgra;
};

// The largest width or height decoded; anything larger is refused.
constexpr int kLargestImageSide = 16384;

// The image, or nothing for a PNG of another kind and for anything that is not a whole, valid
// PNG. The image data's own checksum (zlib's Adler-32) is checked; the chunks' CRCs are not.
std::optional<DecodedImage> decodePng(const std::uint8_t* data, std::size_t size);

}  // namespace tfp::logic
