// Where the elements of a window lie in pixels at a scale, what of each one can be seen, and which
// one the pointer finds at a point: the arithmetic a view does with the window tables, without a
// toolkit.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "forms/forms.h"

namespace tfp::logic {

struct PixelPoint {
  int x = 0;
  int y = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// A place in pixels by its edges: left and top inside it, right and bottom just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(PixelPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
};

constexpr bool operator==(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
constexpr bool operator!=(const PixelRect& a, const PixelRect& b) {
  return !(a == b);
}

// Twips to pixels at `dpi` (1440 twips are one inch), rounded to the nearest pixel.
int scaleTwips(int twips, unsigned dpi);
// A place in twips to pixels at `dpi`. The edges are rounded, not the sizes, so that neighbouring
// elements stay neighbours.
PixelRect scaleRect(const forms::Rect& twips, unsigned dpi);
// Pixels of 96 dots per inch (an image's own size) to pixels at `dpi`, rounded to the nearest.
int scalePixels(int pixels, unsigned dpi);

// The part two places share; all zeros when they share none.
PixelRect intersection(const PixelRect& a, const PixelRect& b);

// The top left corner of a frame of `size` centred on `area` (a window's, or a screen's work
// area).
PixelPoint centredCorner(const PixelRect& area, PixelSize size);

// Where a text box of one line shows its text inside its place: the whole width, a line of
// `lineHeight` pixels centred in the height (the place itself when it is lower than a line).
PixelRect centredLine(const PixelRect& place, int lineHeight);

// The widest a tool tip grows before its lines wrap, at `dpi`: about half a screen of 800 pixels.
inline constexpr int kToolTipMaxWidth = 400;  // pixels at 96 dots per inch
int toolTipMaxWidth(unsigned dpi);

// Where a picture placed at `place` draws an image of `image` pixels (its size at 96 dots per
// inch), as the picture fits it, at `dpi`.
PixelRect imagePlace(const PixelRect& place, forms::Fit fit, PixelSize image, unsigned dpi);

// One window's elements, by their index in the form's rows: who holds whom, which are shown, and
// where each lies at a scale. Visibility is what the window shows now; it starts as the table's.
class FormGeometry {
 public:
  // No element: the window itself, or the background under the pointer.
  static constexpr int kNone = -1;

  explicit FormGeometry(const forms::Form& form);

  const forms::Form& form() const { return form_; }
  int count() const { return static_cast<int>(parents_.size()); }
  // The index of the element of that name, or kNone.
  int indexOf(std::string_view name) const;
  // The index of an element given by its row of the form.
  int indexOf(const forms::Element& row) const;
  const forms::Element& row(int index) const;
  // The holding element, or kNone for an element placed on the window.
  int parentOf(int index) const;

  // The element's own visibility, and whether it is seen: it and every holder visible.
  bool visible(int index) const;
  void setVisible(int index, bool visible);
  bool shownVisible(int index) const;

  // The element's place in twips inside the window.
  forms::Rect windowTwips(int index) const;
  // The element's place in pixels inside the window.
  PixelRect place(int index, unsigned dpi) const;
  // The window's client area; what reaches past it is cut.
  PixelRect clientArea(unsigned dpi) const;
  // Where the pointer may find or see an element: its place cut at its holders' and the window's.
  PixelRect visibleArea(int index, unsigned dpi) const;
  // Where the element may draw: its visible area; a line, which has no area of its own, up to and
  // including its end point.
  PixelRect drawingArea(int index, unsigned dpi) const;
  // The element the pointer finds at a point of the client area: the topmost seen one (a holder
  // of the program's never; an element of a panel or picture only inside its holder), or kNone for
  // the background.
  int elementAt(PixelPoint point, unsigned dpi) const;

 private:
  static std::size_t slot(int index) { return static_cast<std::size_t>(index); }
  int topmostIn(std::string_view holder, PixelPoint point, unsigned dpi) const;

  const forms::Form& form_;
  std::vector<int> parents_;
  std::vector<bool> visible_;
};

}  // namespace tfp::logic
