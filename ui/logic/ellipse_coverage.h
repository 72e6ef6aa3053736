// How much of each pixel a filled ellipse covers, for drawing it with smooth edges as one image.
#pragma once

#include <cstdint>
#include <vector>

namespace tfp::logic {

// The ellipse that fills a `width` x `height` rectangle of pixels: each pixel's covered share,
// from 0 (outside) to 255 (inside), row by row from the top. Empty when either side is not
// positive.
std::vector<std::uint8_t> ellipseCoverage(int width, int height);
// The same for `rowCount` rows from `firstRow` only (the rows outside the rectangle left out).
std::vector<std::uint8_t> ellipseCoverage(int width, int height, int firstRow, int rowCount);

}  // namespace tfp::logic
