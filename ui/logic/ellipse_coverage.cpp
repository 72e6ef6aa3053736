#include "logic/ellipse_coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace tfp::logic {

std::vector<std::uint8_t> ellipseCoverage(int width, int height) {
  return ellipseCoverage(width, height, 0, height);
}

std::vector<std::uint8_t> ellipseCoverage(int width, int height, int firstRow, int rowCount) {
  const int first = std::max(0, firstRow);
  const int end = std::min(height, firstRow + std::max(0, rowCount));
  if (width <= 0 || height <= 0 || first >= end) return {};
  // Each row of pixels is cut into thin strips; a strip crosses the ellipse from one point of its
  // edge to the other. A pixel's share is the part of its width that the strips cross, averaged.
  // Pixels that every strip crosses whole are simply full, so only those along the edge are
  // worked out.
  constexpr int kStrips = 16;
  const double a = width / 2.0;
  const double b = height / 2.0;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * (end - first));
  std::array<double, kStrips> lefts{}, rights{};
  for (int y = first; y < end; ++y) {
    int crossing = 0;
    for (int strip = 0; strip < kStrips; ++strip) {
      const double dy = (y + (strip + 0.5) / kStrips - b) / b;
      if (dy * dy >= 1) continue;
      const double halfWidth = a * std::sqrt(1 - dy * dy);
      lefts[crossing] = a - halfWidth;
      rights[crossing] = a + halfWidth;
      ++crossing;
    }
    if (crossing == 0) continue;
    const double outermostLeft = *std::min_element(lefts.begin(), lefts.begin() + crossing);
    const double innermostLeft = *std::max_element(lefts.begin(), lefts.begin() + crossing);
    const double innermostRight = *std::min_element(rights.begin(), rights.begin() + crossing);
    const double outermostRight = *std::max_element(rights.begin(), rights.begin() + crossing);
    const int from = static_cast<int>(outermostLeft);
    const int to = std::min(width, static_cast<int>(std::ceil(outermostRight)));
    int fullFrom = static_cast<int>(std::ceil(innermostLeft));
    int fullTo = static_cast<int>(innermostRight);
    if (crossing < kStrips || fullFrom >= fullTo) fullFrom = fullTo = to;
    std::uint8_t* row = coverage.data() + static_cast<std::size_t>(y - first) * width;
    const auto share = [&](int x) {
      double crossed = 0;
      for (int strip = 0; strip < crossing; ++strip) {
        crossed +=
            std::max(0.0, std::min(rights[strip], x + 1.0) - std::max(lefts[strip], 1.0 * x));
      }
      return static_cast<std::uint8_t>(
          std::min(255, static_cast<int>(crossed * 255 / kStrips + 0.5)));
    };
    for (int x = from; x < fullFrom; ++x) row[x] = share(x);
    std::memset(row + fullFrom, 255, static_cast<std::size_t>(fullTo - fullFrom));
    for (int x = std::max(fullTo, from); x < to; ++x) row[x] = share(x);
  }
  return coverage;
}

}  // namespace tfp::logic
