#include "logic/window_faces.h"

#include "forms/forms.h"

namespace tfp::logic {

bool operator==(const Face& a, const Face& b) {
  return a.family == b.family && a.pointSize == b.pointSize && a.overstruck == b.overstruck;
}

const std::vector<Face>& scalableFaces() {
  // Microsoft's TrueType twin of the bitmap face has its metrics, so it keeps the size. The
  // others run wider at the same size: they are set smaller, so that the longest texts of the
  // windows ("add. commandline (e.g. +exec hook.cfg)", the bold "Commandline (e.g. +set
  // capturelimit)") stay on one line in their boxes.
  static const std::vector<Face> faces = {
      {"Microsoft Sans Serif", forms::kFontPointSize},
      {"Liberation Sans", 7.5},  // Arial's metrics, with a true bold
      {"Tahoma", 7.5},           // Windows' dialog face; wine's own copy has hardly any bold
      {"Sans Serif", 6.75},      // whatever the system has; DejaVu Sans on Debian, wider still
  };
  return faces;
}

Face windowFace(double scale, bool bold, const FaceSupply& supply) {
  if (scale <= 1.0 && supply.has(forms::kFontFamily)) {
    return {forms::kFontFamily, forms::kFontPointSize, bold && !supply.drawsClassicBold};
  }
  const std::vector<Face>& faces = scalableFaces();
  for (const Face& face : faces) {
    if (supply.has(face.family)) return face;
  }
  return faces.back();
}

}  // namespace tfp::logic
