// Build tool: writes the raw image (decoded, premultiplied) of one of the windows' PNG images.
// Usage: raw-image IN.png OUT.raw
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/png_decoder.h"
#include "logic/raw_image.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: raw-image IN.png OUT.raw\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string png(std::istreambuf_iterator<char>(in), {});
  const auto decoded = tfp::logic::decodePng(reinterpret_cast<const std::uint8_t*>(png.data()),
                                             png.size());
  if (!decoded) {
    std::fprintf(stderr, "raw-image: %s is not a PNG image the decoder takes\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << tfp::logic::rawImage(*decoded);
  if (!out.flush()) {
    std::fprintf(stderr, "raw-image: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
