// The Windows program's PNG decoder against images compressed by zlib in each of its ways (stored,
// fixed and dynamic codes, long and short matches), every row filter, both colour types and the
// image data split over several chunks; and against PNGs that are cut short, damaged or of a kind
// the program does not carry. The Windows tests compare it with the system's decoder on every
// image the program carries.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "logic/png_decoder.h"

namespace tfp::logic {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Pixels {
  int width;
  int height;
  int channels;  // 4 for RGBA, 3 for RGB
  Bytes rgba;    // width * height * channels, top-down
};

// A picture with runs, gradients and noise, so that the compressor finds long and short matches
// and literals.
Pixels picture(int width, int height, int channels) {
  Pixels p{width, height, channels, {}};
  unsigned noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        noise = noise * 1103515245u + 12345u;
        std::uint8_t value = 0;
        if (x < width / 3) {
          value = static_cast<std::uint8_t>(c * 60 + (y > height / 2 ? 40 : 0));
        } else if (x < 2 * width / 3) {
          value = static_cast<std::uint8_t>(x * 7 + y * 3 + c * 50);
        } else {
          value = static_cast<std::uint8_t>(noise >> 16);
        }
        p.rgba.push_back(value);
      }
    }
  }
  return p;
}

std::uint8_t paethOf(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The rows as a PNG encoder writes them: row y with filter y % 5.
Bytes filtered(const Pixels& p) {
  const std::size_t rowBytes = static_cast<std::size_t>(p.width) * p.channels;
  Bytes out;
  for (int y = 0; y < p.height; ++y) {
    const std::uint8_t filter = static_cast<std::uint8_t>(y % 5);
    out.push_back(filter);
    const std::uint8_t* row = p.rgba.data() + y * rowBytes;
    const std::uint8_t* up = y > 0 ? row - rowBytes : nullptr;
    for (std::size_t x = 0; x < rowBytes; ++x) {
      const int a = x >= static_cast<std::size_t>(p.channels) ? row[x - p.channels] : 0;
      const int b = up ? up[x] : 0;
      const int c = up && x >= static_cast<std::size_t>(p.channels) ? up[x - p.channels] : 0;
      const int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? paethOf(a, b, c)
                                          : 0;
      out.push_back(static_cast<std::uint8_t>(row[x] - predicted));
    }
  }
  return out;
}

Bytes deflated(const Bytes& data, int level, int strategy) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
  Bytes out(deflateBound(&z, data.size()));
  z.next_in = const_cast<Bytes::value_type*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

void putBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(Bytes& out, const char* type, const Bytes& body) {
  putBigEndian(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  putBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, out.data() + typeAt, static_cast<uInt>(body.size() + 4))));
}

Bytes header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour,
             std::uint8_t interlace = 0) {
  Bytes body;
  putBigEndian(body, width);
  putBigEndian(body, height);
  body.insert(body.end(), {depth, colour, 0, 0, interlace});
  return body;
}

// A PNG of the picture, its image data in chunks of at most `chunkSize` bytes.
Bytes png(const Pixels& p, int level = 9, int strategy = Z_DEFAULT_STRATEGY,
          std::size_t chunkSize = 1 << 20) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(out, "IHDR",
           header(static_cast<std::uint32_t>(p.width), static_cast<std::uint32_t>(p.height), 8,
                  p.channels == 4 ? 6 : 2));
  putChunk(out, "tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'x'});
  const Bytes stream = deflated(filtered(p), level, strategy);
  for (std::size_t at = 0; at < stream.size(); at += chunkSize) {
    putChunk(out, "IDAT",
             Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                   stream.begin() +
                       static_cast<std::ptrdiff_t>(std::min(stream.size(), at + chunkSize))));
  }
  putChunk(out, "IEND", {});
  return out;
}

Bytes expectedBgra(const Pixels& p) {
  Bytes out;
  for (std::size_t i = 0; i < p.rgba.size(); i += static_cast<std::size_t>(p.channels)) {
    out.insert(out.end(), {p.rgba[i + 2], p.rgba[i + 1], p.rgba[i],
                           p.channels == 4 ? p.rgba[i + 3] : std::uint8_t{255}});
  }
  return out;
}

std::optional<DecodedImage> decode(const Bytes& data) {
  return decodePng(data.data(), data.size());
}

TEST(PngDecoderTest, DecodesWhatZlibWroteInEachOfItsWays) {
  struct Way {
    const char* name;
    int level;
    int strategy;
    std::size_t chunkSize;
  };
  const Way ways[] = {
      {"stored blocks", 0, Z_DEFAULT_STRATEGY, 1 << 20},
      {"fixed codes", 6, Z_FIXED, 1 << 20},
      {"dynamic codes, fastest", 1, Z_DEFAULT_STRATEGY, 1 << 20},
      {"dynamic codes, smallest", 9, Z_DEFAULT_STRATEGY, 1 << 20},
      {"literals only", 9, Z_HUFFMAN_ONLY, 1 << 20},
      {"runs only", 9, Z_RLE, 1 << 20},
      {"image data in 97-byte chunks", 9, Z_DEFAULT_STRATEGY, 97},
  };
  for (const int channels : {4, 3}) {
    // Wide enough for several blocks and for matches up to the longest distance.
    const Pixels p = picture(301, 97, channels);
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + (channels == 4 ? ", RGBA" : ", RGB"));
      const auto image = decode(png(p, way.level, way.strategy, way.chunkSize));
      ASSERT_TRUE(image);
      EXPECT_EQ(image->width, p.width);
      EXPECT_EQ(image->height, p.height);
      EXPECT_TRUE(image->bgra == expectedBgra(p));
    }
  }
}

TEST(PngDecoderTest, RefusesWhatIsNotAWholePngOfTheKindItDecodes) {
  const Pixels p = picture(40, 30, 4);
  const Bytes good = png(p);
  ASSERT_TRUE(decode(good));

  // Cut short anywhere.
  for (std::size_t length = 0; length < good.size(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    EXPECT_FALSE(decodePng(good.data(), length));
  }

  const Bytes signature(good.begin(), good.begin() + 8);
  const Bytes stream = deflated(filtered(p), 9, Z_DEFAULT_STRATEGY);
  auto with = [&](const Bytes& ihdr, const Bytes& idat) {
    Bytes out = signature;
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", idat);
    putChunk(out, "IEND", {});
    return out;
  };
  Bytes wrongChecksum = stream;
  wrongChecksum.back() ^= 1;
  Bytes unknownFilter = filtered(p);
  unknownFilter[0] = 5;
  Bytes tooMuchData = filtered(p);
  tooMuchData.push_back(0);
  Bytes headerSecond = signature;
  putChunk(headerSecond, "tEXt", {'a', 0, 'b'});
  putChunk(headerSecond, "IHDR", header(40, 30, 8, 6));
  putChunk(headerSecond, "IDAT", stream);
  putChunk(headerSecond, "IEND", {});
  Bytes noEnd = signature;
  putChunk(noEnd, "IHDR", header(40, 30, 8, 6));
  putChunk(noEnd, "IDAT", stream);
  Bytes chunkPastTheEnd = good;
  chunkPastTheEnd[8 + 25] = 0x7F;  // the length of the chunk after the header

  const struct {
    const char* name;
    Bytes data;
  } refused[] = {
      {"not a PNG", Bytes(good.begin() + 1, good.end())},
      {"16 bits per channel", with(header(40, 30, 16, 6), stream)},
      {"palette", with(header(40, 30, 8, 3), stream)},
      {"grey", with(header(40, 30, 8, 0), stream)},
      {"interlaced", with(header(40, 30, 8, 6, 1), stream)},
      {"no width", with(header(0, 30, 8, 6), stream)},
      {"wider than the largest side", with(header(kLargestImageSide + 1, 1, 8, 6), stream)},
      {"other size than the data", with(header(40, 29, 8, 6), stream)},
      {"far larger than its data could make",
       with(header(kLargestImageSide, kLargestImageSide, 8, 6), stream)},
      {"wrong data checksum", with(header(40, 30, 8, 6), wrongChecksum)},
      {"unknown row filter", with(header(40, 30, 8, 6), deflated(unknownFilter, 9, 0))},
      {"more data than rows", with(header(40, 30, 8, 6), deflated(tooMuchData, 9, 0))},
      {"header not first", headerSecond},
      {"no end", noEnd},
      {"a chunk longer than the file", chunkPastTheEnd},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(decode(r.data));
  }

  // Damage anywhere in the compressed data is refused or gives an image of the header's size;
  // it never reads or writes out of bounds (the sanitizer build runs this too).
  const std::size_t dataAt = 8 + 25 + 21 + 8;  // signature, IHDR, tEXt, then IDAT's body
  for (std::size_t at = dataAt; at < good.size() - 12 - 4; ++at) {
    for (const std::uint8_t mask : {0x01, 0x80, 0xFF}) {
      Bytes damaged = good;
      damaged[at] ^= mask;
      const auto image = decode(damaged);
      if (image) {
        EXPECT_EQ(image->bgra.size(), std::size_t{40} * 30 * 4) << "damage at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace tfp::logic
