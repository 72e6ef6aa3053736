// The windows' images at 100 %, stored decoded: the Qt program paints them straight from its own
// file, with nothing to inflate, unfilter or convert while its first window is drawn. A raw image
// is the width and the height (32 bits each, little-endian), then the pixels: top-down rows of
// blue, green, red and alpha bytes, the colours already multiplied by the alpha. That is the
// memory layout of a 32-bit premultiplied image on a little-endian machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/png_decoder.h"

namespace tfp::logic {

// Multiplies each pixel's colours by its alpha, rounding to the nearest value, in `size` bytes of
// blue, green, red and alpha.
void premultiplyAlpha(std::uint8_t* bgra, std::size_t size);
inline void premultiplyAlpha(std::vector<std::uint8_t>& bgra) {
  premultiplyAlpha(bgra.data(), bgra.size());
}

// The raw image of a decoded one (its alpha not multiplied in yet).
std::string rawImage(const DecodedImage& image);

struct RawImageView {
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;  // inside the bytes read
};

// The raw image in `data`, or nothing when the bytes are not one whole raw image of at most
// kLargestImageSide pixels a side.
std::optional<RawImageView> readRawImage(const std::uint8_t* data, std::size_t size);

}  // namespace tfp::logic
