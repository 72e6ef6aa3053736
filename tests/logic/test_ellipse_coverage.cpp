// The share of each pixel that a filled ellipse covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "logic/ellipse_coverage.h"

namespace tfp::logic {
namespace {

constexpr double kPi = 3.14159265358979;

struct Sized {
  int width, height;
  std::vector<std::uint8_t> coverage;
  int at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

Sized ellipse(int width, int height) {
  return {width, height, ellipseCoverage(width, height)};
}

TEST(EllipseCoverageTest, CoversTheEllipsesAreaSymmetricallyWithSmoothEdges) {
  // A wide flat one as the main window's, an upright one, and a circle.
  for (const auto& [width, height] : {std::pair{585, 49}, std::pair{20, 61}, std::pair{30, 30}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const Sized e = ellipse(width, height);
    ASSERT_EQ(e.coverage.size(), static_cast<std::size_t>(width) * height);
    double covered = 0;
    for (const std::uint8_t value : e.coverage) covered += value / 255.0;
    const double area = kPi * width * height / 4;
    EXPECT_NEAR(covered, area, area * 0.005);
    // Full in the middle, nothing in the corners, a part where the edge crosses a row.
    EXPECT_EQ(e.at(width / 2, height / 2), 255);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1},
                               std::pair{width - 1, height - 1}}) {
      EXPECT_EQ(e.at(x, y), 0) << x << ", " << y;
    }
    int edge = 0;
    while (e.at(edge, height / 4) == 0) ++edge;
    EXPECT_LT(e.at(edge, height / 4), 255);
    // The same seen from either side and from above or below.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_NEAR(e.at(x, y), e.at(width - 1 - x, y), 1) << x << ", " << y;
        ASSERT_NEAR(e.at(x, y), e.at(x, height - 1 - y), 1) << x << ", " << y;
      }
    }
  }
}

TEST(EllipseCoverageTest, SomeRowsAreThoseRowsOfTheWhole) {
  const Sized whole = ellipse(41, 17);
  const auto rows = [&](int first, int count) {
    const auto from = whole.coverage.begin() + first * whole.width;
    return std::vector<std::uint8_t>(from, from + count * whole.width);
  };
  EXPECT_EQ(ellipseCoverage(41, 17, 0, 17), whole.coverage);
  EXPECT_EQ(ellipseCoverage(41, 17, 5, 3), rows(5, 3));
  EXPECT_EQ(ellipseCoverage(41, 17, 15, 10), rows(15, 2));  // cut at the bottom
  EXPECT_EQ(ellipseCoverage(41, 17, -2, 4), rows(0, 2));    // and at the top
  EXPECT_TRUE(ellipseCoverage(41, 17, 17, 3).empty());
  EXPECT_TRUE(ellipseCoverage(41, 17, 3, 0).empty());
}

TEST(EllipseCoverageTest, TinyAndEmptyRectangles) {
  EXPECT_TRUE(ellipseCoverage(0, 10).empty());
  EXPECT_TRUE(ellipseCoverage(10, 0).empty());
  EXPECT_TRUE(ellipseCoverage(-3, -3).empty());
  // One pixel: the inscribed circle covers a quarter of pi of it.
  ASSERT_EQ(ellipseCoverage(1, 1).size(), 1u);
  EXPECT_NEAR(ellipseCoverage(1, 1)[0], 255 * kPi / 4, 3);
  // One pixel high: a thin ellipse, each pixel covered in part or whole.
  const Sized line = ellipse(9, 1);
  EXPECT_GT(line.at(4, 0), 190);
  EXPECT_LT(line.at(0, 0), line.at(4, 0));
}

}  // namespace
}  // namespace tfp::logic
