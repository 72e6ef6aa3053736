// Which face, at which size, sets the windows' texts: per scale and weight, from the faces the
// system has. The windows' face, "MS Sans Serif", is a bitmap drawn for 96 dpi: it sets the texts
// at 100 %, its bold texts too (overstruck where the system cannot draw it bold). Everything else
// takes the first scalable face the system has, at the size at which the windows' texts keep their
// widths.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tfp::logic {

struct Face {
  std::string_view family;
  double pointSize = 0;
  // A bold text in a face that the system cannot draw bold itself: it is drawn twice, a pixel
  // apart, each character a pixel wider, as Windows draws the bitmap face bold.
  bool overstruck = false;
};
bool operator==(const Face& a, const Face& b);
inline bool operator!=(const Face& a, const Face& b) {
  return !(a == b);
}

// The scalable faces, the preferred first, each at its size. The last one is the system's plain
// sans-serif, which every system has under some name.
const std::vector<Face>& scalableFaces();

// What a system offers.
struct FaceSupply {
  // Whether the system has a face of that family.
  std::function<bool(std::string_view family)> has;
  // Whether it draws the bitmap face bold itself (Windows does; Qt draws it in its one weight, so
  // its bold texts are overstruck).
  bool drawsClassicBold = false;
};

// The face for a text at `scale` device pixels per logical pixel (dpi / 96).
Face windowFace(double scale, bool bold, const FaceSupply& supply);

}  // namespace tfp::logic
