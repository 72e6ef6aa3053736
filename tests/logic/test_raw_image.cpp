/*
 * Tests the raw image format end to end. `premultiplyAlpha` scales the three colour bytes of each
 * four-byte pixel by alpha/255, rounding to the nearest, and keeps the alpha byte. `rawImage`
 * writes width and height as 32-bit little-endian words, then the premultiplied pixels.
 * `readRawImage` returns a view into the buffer it is given. It refuses any buffer whose size is
 * not exactly header plus four bytes per pixel, and any zero side or side above
 * `kLargestImageSide`.
 */
#include "logic/raw_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tfp::logic {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reinterprets the string's own characters without copying, so the pointer lives only as long as
// the string; the view test relies on this to see where the pixels are read from.
const std::uint8_t* bytesOf(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

TEST(RawImageTest, ColoursAreMultipliedByTheirAlphaRoundedToTheNearest) {
  // Each case is one pixel, with alpha in the fourth byte. Worked case four: 3×85/255 = 1.0 → 1,
  // 2×85/255 = 0.667 → 1, 254×85/255 = 84.67 → 85, and alpha 85 stays.
  const struct {
    Bytes straight, premultiplied;
  } cases[] = {
      {{10, 200, 255, 255}, {10, 200, 255, 255}},  // opaque: as it was
      {{10, 200, 255, 0}, {0, 0, 0, 0}},           // transparent: nothing left
      {{255, 128, 1, 128}, {128, 64, 1, 128}},     // 128.5, 64.25 and 0.502 round to these
      {{3, 2, 254, 85}, {1, 1, 85, 85}},           // 1.0, 0.667 and 84.67
  };
  for (const auto& c : cases) {
    Bytes pixel = c.straight;
    premultiplyAlpha(pixel);
    // The alpha is widened to int so the failure message prints a number, not the character a
    // uint8_t would stream as.
    EXPECT_EQ(pixel, c.premultiplied) << "alpha " << int{c.straight[3]};
  }
}

TEST(RawImageTest, ReadsBackWhatItWroteWithTheAlphaMultipliedIn) {
  DecodedImage image;
  image.width = 3;
  image.height = 2;
  // Six pixels with v = 0, 40 … 200, second byte v+1 (at most 201), third 255, and alpha 255, 205
  // … 5; only the first is opaque, so premultiplying changes the rest.
  for (int i = 0; i < 6; ++i) {
    const auto v = static_cast<std::uint8_t>(40 * i);
    image.bgra.insert(image.bgra.end(), {v, static_cast<std::uint8_t>(v + 1), 255,
                                         static_cast<std::uint8_t>(255 - 50 * i)});
  }
  const std::string raw = rawImage(image);
  // Eight header bytes, then 3 × 2 pixels × 4 bytes = 24.
  ASSERT_EQ(raw.size(), 8u + 24u);
  // Width 3 and height 2, low byte first; the length 8 is passed because the literal holds zero
  // bytes that would otherwise end it.
  EXPECT_EQ(raw.substr(0, 8), std::string("\x03\0\0\0\x02\0\0\0", 8));
  const auto view = readRawImage(bytesOf(raw), raw.size());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->width, 3);
  EXPECT_EQ(view->height, 2);
  // The view copies nothing: its pixels start 8 bytes into the buffer, so it is valid only while
  // `raw` lives.
  EXPECT_EQ(view->pixels, bytesOf(raw) + 8) << "the pixels are read where they lie";
  Bytes expected = image.bgra;
  premultiplyAlpha(expected);
  EXPECT_EQ(Bytes(view->pixels, view->pixels + 24), expected);
  EXPECT_NE(expected, image.bgra) << "the sample has pixels that are not opaque";
}

TEST(RawImageTest, RefusesWhatIsNotOneWholeRawImage) {
  // Writes each value low byte first by shifting 0, 8, 16 and 24, matching the header `rawImage`
  // makes.
  const auto header = [](std::uint32_t width, std::uint32_t height) {
    std::string bytes;
    for (const std::uint32_t value : {width, height}) {
      for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
  };
  // A 2×1 image: 8 header bytes plus 2 × 4 pixel bytes; accepted, so each refused case below fails
  // for its own one difference.
  const std::string twoByOne = header(2, 1) + std::string(8, '\x7F');
  ASSERT_TRUE(readRawImage(bytesOf(twoByOne), twoByOne.size()));
  // "too wide" and "too tall" carry exactly 4 × (kLargestImageSide + 1) pixel bytes, so their size
  // matches and only the side limit can refuse them.
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"nothing", ""},
      {"half a header", header(2, 1).substr(0, 5)},
      {"a pixel short", twoByOne.substr(0, twoByOne.size() - 4)},
      {"a byte too many", twoByOne + 'x'},
      {"no width", header(0, 1)},
      {"no height", header(1, 0)},
      {"too wide", header(kLargestImageSide + 1, 1) + std::string(4 * (kLargestImageSide + 1), 'x')},
      {"too tall", header(1, kLargestImageSide + 1) + std::string(4 * (kLargestImageSide + 1), 'x')},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(readRawImage(bytesOf(r.bytes), r.bytes.size())) << r.what;
  }
  // A null buffer of length zero is refused like the empty string.
  EXPECT_FALSE(readRawImage(nullptr, 0));
}

}  // namespace
}  // namespace tfp::logic
