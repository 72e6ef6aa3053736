// A window's geometry without a toolkit: twips to pixels at a scale, an element's place inside its
// holders, what of it can be seen, which element the pointer finds, where an image and a centred
// window go.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "logic/form_geometry.h"

namespace tfp::logic {

// Readable failure messages.
static void PrintTo(const PixelRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

using forms::Kind;

forms::Element row(std::string_view name, Kind kind, std::string_view parent, forms::Rect place,
                   int z, bool visible = true) {
  forms::Element element;
  element.name = name;
  element.kind = kind;
  element.parent = parent;
  element.place = place;
  element.z = z;
  element.visible = visible;
  return element;
}

// 200 x 100 pixels at 96 dots per inch (15 twips a pixel); the pixels in the comments are at 96.
const forms::Form& testForm() {
  static const forms::Form form = [] {
    forms::Form f;
    f.name = "test";
    f.clientWidth = 3000;
    f.clientHeight = 1500;
    f.elements = {
        row("panel", Kind::Panel, "", {300, 300, 1500, 750}, 0),  // 20,20 - 120,70
        // 30,30 - 230,50, seen up to the panel's edge
        row("panelLabel", Kind::Label, "panel", {150, 150, 3000, 300}, 0),
        row("panelHolder", Kind::Holder, "panel", {0, 0, 1500, 750}, 1),   // over all the panel
        row("nested", Kind::Panel, "panel", {750, 375, 1500, 750}, 2),     // 70,45 - 170,95
        row("deep", Kind::Label, "nested", {0, 0, 150, 150}, 0),           // 70,45 - 80,55
        row("gone", Kind::Label, "panel", {3000, 0, 150, 150}, 3),         // past the panel
        row("bar", Kind::Bar, "", {1650, 150, 900, 900}, 1),               // 110,10 - 170,70
        row("overBar", Kind::Label, "", {1800, 300, 300, 300}, 2),         // 120,20 - 140,40
        row("hidden", Kind::Label, "", {1800, 300, 300, 300}, 3, false),   // the same, hidden
        row("picture", Kind::Picture, "", {2700, 1200, 900, 900}, 4),      // 180,80 - 240,140, cut
        row("pictureLabel", Kind::Label, "picture", {0, 0, 150, 150}, 0),  // 180,80 - 190,90
        row("hiddenPanel", Kind::Panel, "", {0, 1050, 600, 450}, 5, false),  // 0,70 - 40,100
        row("inHiddenPanel", Kind::Label, "hiddenPanel", {0, 0, 300, 300}, 0),
        row("line", Kind::Line, "", {1500, 1200, 300, 150}, 6),  // from 100,80 to 120,90
    };
    return f;
  }();
  return form;
}

TEST(FormGeometry, TwipsBecomePixelsAtEachScale) {
  const struct {
    int twips;
    unsigned dpi;
    int pixels;
  } rows[] = {
      {15, 96, 1},     {7, 96, 0},     {8, 96, 1},       {22, 96, 1},      {23, 96, 2},
      {-600, 96, -40}, {1440, 96, 96}, {1440, 144, 144}, {8745, 120, 729}, {7125, 192, 950},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(scaleTwips(r.twips, r.dpi), r.pixels) << r.twips << " twips at " << r.dpi;
  }
  // The edges are rounded, not the size: a 15-twip box from 8 twips spans the pixel 1.
  EXPECT_EQ(scaleRect({8, 8, 15, 15}, 96), (PixelRect{1, 1, 2, 2}));
  EXPECT_EQ(scaleRect({8, 8, 15, 15}, 144), (PixelRect{1, 1, 2, 2}));
  EXPECT_EQ(scaleRect({300, 150, 1500, 750}, 144), (PixelRect{30, 15, 180, 90}));
}

TEST(FormGeometry, ElementsLieInsideTheirHoldersAndAreCutAtThem) {
  const FormGeometry geometry(testForm());
  const struct {
    const char* name;
    unsigned dpi;
    PixelRect place, visible, drawing;
  } rows[] = {
      {"panel", 96, {20, 20, 120, 70}, {20, 20, 120, 70}, {20, 20, 120, 70}},
      {"panelLabel", 96, {30, 30, 230, 50}, {30, 30, 120, 50}, {30, 30, 120, 50}},
      {"panelLabel", 144, {45, 45, 345, 75}, {45, 45, 180, 75}, {45, 45, 180, 75}},
      {"deep", 96, {70, 45, 80, 55}, {70, 45, 80, 55}, {70, 45, 80, 55}},
      {"nested", 96, {70, 45, 170, 95}, {70, 45, 120, 70}, {70, 45, 120, 70}},
      {"gone", 96, {220, 20, 230, 30}, {}, {}},
      {"picture", 96, {180, 80, 240, 140}, {180, 80, 200, 100}, {180, 80, 200, 100}},
      {"picture", 192, {360, 160, 480, 280}, {360, 160, 400, 200}, {360, 160, 400, 200}},
      // A line draws up to its end point, which its place leaves out.
      {"line", 96, {100, 80, 120, 90}, {100, 80, 120, 90}, {100, 80, 121, 91}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(r.dpi));
    const int index = geometry.indexOf(r.name);
    ASSERT_NE(index, FormGeometry::kNone);
    EXPECT_EQ(geometry.place(index, r.dpi), r.place);
    EXPECT_EQ(geometry.visibleArea(index, r.dpi), r.visible);
    EXPECT_EQ(geometry.drawingArea(index, r.dpi), r.drawing);
  }
  EXPECT_EQ(geometry.clientArea(96), (PixelRect{0, 0, 200, 100}));
  EXPECT_EQ(geometry.clientArea(120), (PixelRect{0, 0, 250, 125}));
  const int deep = geometry.indexOf("deep");
  EXPECT_EQ(geometry.windowTwips(deep), (forms::Rect{1050, 675, 150, 150}));
  EXPECT_EQ(geometry.parentOf(deep), geometry.indexOf("nested"));
  EXPECT_EQ(geometry.parentOf(geometry.indexOf("panel")), FormGeometry::kNone);
  EXPECT_EQ(geometry.indexOf("nothing"), FormGeometry::kNone);
}

TEST(FormGeometry, ThePointerFindsTheTopmostSeenElement) {
  const FormGeometry geometry(testForm());
  const struct {
    const char* what;
    PixelPoint point;
    const char* found;  // nullptr: the background
  } rows[] = {
      {"a panel around its elements", {25, 25}, "panel"},
      {"a panel's element, under the program's holder", {35, 35}, "panelLabel"},
      {"past the panel's edge its element is cut away", {150, 45}, "bar"},
      {"an element of the window over a panel", {115, 60}, "bar"},
      {"a hidden element lets the one below be found", {125, 35}, "overBar"},
      {"an element of a panel inside a panel", {75, 50}, "deep"},
      {"the inner panel", {100, 60}, "nested"},
      {"a picture's label", {185, 85}, "pictureLabel"},
      {"the picture around it", {195, 95}, "picture"},
      {"past the window's edge", {205, 95}, nullptr},
      {"the element of a hidden panel", {10, 80}, nullptr},
      {"a line's place", {110, 85}, "line"},
      {"the background", {5, 5}, nullptr},
      {"a right edge is outside", {190, 85}, "picture"},
      {"a bottom edge is outside", {25, 70}, nullptr},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const int found = geometry.elementAt(r.point, 96);
    if (r.found) {
      ASSERT_NE(found, FormGeometry::kNone);
      EXPECT_EQ(geometry.row(found).name, r.found);
    } else {
      EXPECT_EQ(found, FormGeometry::kNone) << geometry.row(found).name;
    }
  }
  // At another scale the same twips are found at other pixels.
  EXPECT_EQ(geometry.row(geometry.elementAt({150, 100}, 192)).name, "deep");
}

TEST(FormGeometry, HidingAHolderHidesWhatItHolds) {
  FormGeometry geometry(testForm());
  const int panel = geometry.indexOf("panel");
  const int label = geometry.indexOf("panelLabel");
  const int inHidden = geometry.indexOf("inHiddenPanel");
  EXPECT_TRUE(geometry.shownVisible(label));
  EXPECT_TRUE(geometry.visible(inHidden));
  EXPECT_FALSE(geometry.shownVisible(inHidden)) << "its panel is hidden";
  EXPECT_FALSE(geometry.shownVisible(geometry.indexOf("hidden")));

  geometry.setVisible(panel, false);
  EXPECT_TRUE(geometry.visible(label));
  EXPECT_FALSE(geometry.shownVisible(label));
  EXPECT_EQ(geometry.elementAt({35, 35}, 96), FormGeometry::kNone);
  EXPECT_EQ(geometry.row(geometry.elementAt({115, 60}, 96)).name, "bar");

  geometry.setVisible(panel, true);
  geometry.setVisible(geometry.indexOf("hiddenPanel"), true);
  EXPECT_EQ(geometry.elementAt({35, 35}, 96), label);
  EXPECT_EQ(geometry.elementAt({10, 80}, 96), inHidden);
}

TEST(FormGeometry, PlacesShareOnlyWhatOverlaps) {
  const struct {
    PixelRect a, b, shared;
  } rows[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}},
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {}},   // touching edges share nothing
      {{30, 30, 40, 40}, {0, 0, 10, 10}, {}},  // apart: all zeros, not a reversed place
      {{0, 0, 10, 10}, {5, 5, 5, 8}, {}},      // an empty place
  };
  for (const auto& r : rows) {
    EXPECT_EQ(intersection(r.a, r.b), r.shared);
    EXPECT_EQ(intersection(r.b, r.a), r.shared);
  }
}

TEST(FormGeometry, AWindowIsCentredOnItsOwner) {
  const struct {
    PixelRect area;
    PixelSize size;
    PixelPoint corner;
  } rows[] = {
      {{0, 0, 1000, 800}, {200, 100}, {400, 350}},
      {{100, 50, 300, 250}, {101, 51}, {149, 124}},  // the odd pixel goes right and down
      {{0, 0, 100, 100}, {201, 150}, {-50, -25}},    // larger than the area: over its edges
  };
  for (const auto& r : rows) {
    const PixelPoint corner = centredCorner(r.area, r.size);
    EXPECT_EQ(corner.x, r.corner.x);
    EXPECT_EQ(corner.y, r.corner.y);
  }
}

// A text box's line lies in the middle of its place, as a box of the other program shows it.
TEST(FormGeometry, ATextBoxsLineIsCentredInItsPlace) {
  struct Case {
    PixelRect place;
    int lineHeight;
    PixelRect expected;
  };
  const Case cases[] = {
      {{328, 136, 361, 153}, 13, {328, 138, 361, 151}},  // a value box at 100 %: 17 px high
      {{80, 80, 345, 103}, 13, {80, 85, 345, 98}},       // the add-map box: 23 px, one left over
      {{656, 272, 722, 306}, 27, {656, 276, 722, 303}},  // a value box at 200 %
      {{10, 10, 50, 20}, 13, {10, 10, 50, 20}},          // lower than a line: the place
      {{10, 10, 50, 23}, 0, {10, 10, 50, 23}},           // no line height known
  };
  for (const Case& c : cases) {
    EXPECT_EQ(centredLine(c.place, c.lineHeight), c.expected) << c.place.top << " " << c.lineHeight;
  }
}

TEST(FormGeometry, AToolTipWrapsAtTheSameWidthOnEveryScale) {
  EXPECT_EQ(toolTipMaxWidth(96), kToolTipMaxWidth);
  EXPECT_EQ(toolTipMaxWidth(144), kToolTipMaxWidth * 3 / 2);
  EXPECT_EQ(toolTipMaxWidth(192), 2 * kToolTipMaxWidth);
}

TEST(FormGeometry, APictureFitsItsImage) {
  const PixelRect place = {10, 20, 110, 70};  // 100 x 50
  const struct {
    const char* what;
    forms::Fit fit;
    PixelSize image;
    unsigned dpi;
    PixelRect drawn;
  } rows[] = {
      {"stretched", forms::Fit::Stretch, {40, 30}, 96, place},
      {"natural size", forms::Fit::NaturalSize, {40, 30}, 96, {10, 20, 50, 50}},
      {"natural size, scaled", forms::Fit::NaturalSize, {40, 30}, 144, {10, 20, 70, 65}},
      {"natural size, rounded", forms::Fit::NaturalSize, {40, 30}, 120, {10, 20, 60, 58}},
      {"square in a wide place", forms::Fit::KeepAspectCentred, {40, 40}, 96, {35, 20, 85, 70}},
      {"wide in a wide place", forms::Fit::KeepAspectCentred, {200, 50}, 96, {10, 33, 110, 58}},
      {"no image size", forms::Fit::KeepAspectCentred, {0, 0}, 96, place},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(imagePlace(place, r.fit, r.image, r.dpi), r.drawn);
  }
}

// Every image is drawn at its own size (twice it at 200 %), so it is never resampled, in both
// programs. The mode tabs show the tab images, and an image button either of its images.
TEST(FormGeometry, EveryPictureDrawsItsImageAtTheImagesOwnSize) {
  const forms::Image tabImages[] = {forms::Image::TabSingleActive, forms::Image::TabSingleInactive,
                                    forms::Image::TabCycleActive, forms::Image::TabCycleInactive};
  int pictures = 0;
  for (const Window window : {Window::Main, Window::AddMap, Window::AddMod, Window::EditMod,
                               Window::Help, Window::Credits}) {
    for (const forms::Element& element : forms::formOf(window).elements) {
      if (element.kind != Kind::Picture) continue;
      std::vector<forms::Image> images(std::begin(tabImages), std::end(tabImages));
      if (element.image != forms::Image::None) images = {element.image};
      for (const forms::Image image : images) {
        const forms::ImageInfo& info = forms::imageInfo(image);
        for (const unsigned dpi : {96u, 192u}) {
          SCOPED_TRACE(std::string(element.name) + " showing " + std::string(info.stem) + " at " +
                       std::to_string(dpi));
          const PixelRect drawn =
              imagePlace(scaleRect(element.place, dpi), element.fit, {info.width, info.height}, dpi);
          EXPECT_EQ(drawn.width(), scalePixels(info.width, dpi));
          EXPECT_EQ(drawn.height(), scalePixels(info.height, dpi));
        }
      }
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 10);
}

}  // namespace
}  // namespace tfp::logic
