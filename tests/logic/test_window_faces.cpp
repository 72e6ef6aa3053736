// Which face sets the windows' texts at each scale and weight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "logic/window_faces.h"

namespace tfp::logic {
namespace {

// The predicate captures the set by value, so the supply stays usable after the argument is gone;
// the flag says whether the bitmap face can be drawn bold.
FaceSupply supplyOf(std::set<std::string_view> families, bool drawsClassicBold) {
  return {[families](std::string_view family) { return families.count(family) > 0; },
          drawsClassicBold};
}

// At scale 1.0, MS Sans Serif 8.25 is chosen whenever it is present. If bold is asked and the
// supply cannot draw it bold, it is marked overstruck. At any other scale the bitmap face is never
// chosen, and the cases show Microsoft Sans Serif before Tahoma and Liberation Sans before Tahoma.
// With none known, the result is "Sans Serif" 6.75.
TEST(WindowFacesTest, TheBitmapFaceAtOneHundredPercentElseTheFirstScalableFaceThere) {
  const Face classic{"MS Sans Serif", 8.25};
  const Face microsoft{"Microsoft Sans Serif", 8.25};
  const Face tahoma{"Tahoma", 7.5};
  const Face liberation{"Liberation Sans", 7.5};
  const Face plain{"Sans Serif", 6.75};
  // The third field is the overstruck mark, expected only for Qt at 100 % bold.
  const Face classicOverstruck{"MS Sans Serif", 8.25, true};
  // Windows: every face, and the bitmap face drawn bold.
  const FaceSupply windows = supplyOf({"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}, true);
  // Wine with fonts-wine: no Microsoft Sans Serif.
  const FaceSupply wine = supplyOf({"MS Sans Serif", "Tahoma"}, true);
  // Wine that also sees the host's fonts.
  const FaceSupply wineOnDebian = supplyOf({"MS Sans Serif", "Tahoma", "Liberation Sans"}, true);
  // Qt on Debian with fonts-wine loaded: the bitmap face has no bold.
  const FaceSupply qtDebian = supplyOf({"MS Sans Serif", "Liberation Sans"}, false);
  // DejaVu Sans is present, yet Liberation Sans is expected, so only the families the chooser asks
  // for matter.
  const FaceSupply noWineFonts = supplyOf({"Liberation Sans", "DejaVu Sans"}, false);
  const FaceSupply bare = supplyOf({}, false);
  struct Case {
    const char* what;
    // Held by reference to the supplies above, which outlive the array.
    const FaceSupply& supply;
    double scale;
    bool bold;
    Face expected;
  };
  const Case cases[] = {
      {"Windows, 100 %", windows, 1.0, false, classic},
      {"Windows, 100 %, bold: drawn bold", windows, 1.0, true, classic},
      {"Windows, 200 %: the bitmap's TrueType twin", windows, 2.0, false, microsoft},
      {"Windows, 125 %", windows, 1.25, true, microsoft},
      {"wine, 100 %, bold", wine, 1.0, true, classic},
      {"wine, 200 %: Tahoma", wine, 2.0, false, tahoma},
      {"wine, 200 %, bold", wine, 2.0, true, tahoma},
      {"wine with the host's faces, 200 %: Liberation first", wineOnDebian, 2.0, true, liberation},
      {"wine with the host's faces, 100 %", wineOnDebian, 1.0, true, classic},
      {"Qt, 100 %", qtDebian, 1.0, false, classic},
      {"Qt, 100 %, bold: the bitmap face overstruck", qtDebian, 1.0, true, classicOverstruck},
      {"Qt, 125 %, bold: a scalable face that has bold", qtDebian, 1.25, true, liberation},
      {"Qt, 200 %", qtDebian, 2.0, false, liberation},
      {"Qt without fonts-wine, 100 %", noWineFonts, 1.0, false, liberation},
      {"nothing known there", bare, 1.0, false, plain},
      {"nothing known there, 200 %, bold", bare, 2.0, true, plain},
  };
  for (const Case& c : cases) {
    const Face face = windowFace(c.scale, c.bold, c.supply);
    // On a mismatch, prints the face that was chosen, so the wrong one can be named.
    EXPECT_EQ(face, c.expected) << c.what << ": " << face.family << " " << face.pointSize
                                << (face.overstruck ? " overstruck" : "");
  }
}

}  // namespace
}  // namespace tfp::logic
