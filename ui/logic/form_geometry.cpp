/*
 * Converts the window table's twip places to pixels at a given dots per inch, cuts each element's
 * place at its holders and at the client area, and finds the topmost seen element under a point.
 * FormGeometry resolves each holder name to an index once, when it is built, and keeps its own
 * copy of visibility for setVisible to change. Places are relative to the holder, so windowTwips
 * adds up the holders' corners before scaling; visibleArea and elementAt build on that.
 */
#include "logic/form_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tfp::logic {

// The multiplication is done in double before dividing, then rounded half away from zero: 1440
// twips at 96 dpi give 96 pixels, and 100 twips give 6.67, so 7.
int scaleTwips(int twips, unsigned dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

// At 96 dpi a place at left 100 and width 100 twips has edges 6.67 and 13.33, so 7 and 13, six
// pixels wide; a neighbour starting at 200 twips also starts at 13.
PixelRect scaleRect(const forms::Rect& twips, unsigned dpi) {
  return {scaleTwips(twips.left, dpi), scaleTwips(twips.top, dpi),
          scaleTwips(twips.left + twips.width, dpi), scaleTwips(twips.top + twips.height, dpi)};
}

int scalePixels(int pixels, unsigned dpi) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * dpi / 96.0));
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
  const PixelRect shared = {std::max(a.left, b.left), std::max(a.top, b.top),
                            std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Edges that leave no width or height collapse to the all-zero rect rather than an inverted one.
  return shared.empty() ? PixelRect{} : shared;
}

PixelPoint centredCorner(const PixelRect& area, PixelSize size) {
  return {area.left + (area.width() - size.width) / 2,
          area.top + (area.height() - size.height) / 2};
}

PixelRect centredLine(const PixelRect& place, int lineHeight) {
  if (lineHeight <= 0 || lineHeight >= place.height()) return place;
  // The +1 puts an odd spare pixel above the line: a place 21 high with a 10-pixel line leaves 11,
  // so 6 above and 5 below.
  const int top = place.top + (place.height() - lineHeight + 1) / 2;
  return {place.left, top, place.right, top + lineHeight};
}

int toolTipMaxWidth(unsigned dpi) {
  return scalePixels(kToolTipMaxWidth, dpi);
}

PixelRect imagePlace(const PixelRect& place, forms::Fit fit, PixelSize image, unsigned dpi) {
  switch (fit) {
    case forms::Fit::NaturalSize:
      return {place.left, place.top, place.left + scalePixels(image.width, dpi),
              place.top + scalePixels(image.height, dpi)};
    case forms::Fit::KeepAspectCentred: {
      if (image.width <= 0 || image.height <= 0) return place;
      const double width = place.width();
      const double height = place.height();
      // The smaller ratio keeps the whole image inside: 400x100 into 200x100 gives 0.5, so 200x50,
      // placed 25 pixels down.
      const double scale = std::min(width / image.width, height / image.height);
      const int fittedWidth = static_cast<int>(std::lround(image.width * scale));
      const int fittedHeight = static_cast<int>(std::lround(image.height * scale));
      const int left = place.left + static_cast<int>(std::lround((width - fittedWidth) / 2.0));
      const int top = place.top + static_cast<int>(std::lround((height - fittedHeight) / 2.0));
      return {left, top, left + fittedWidth, top + fittedHeight};
    }
    case forms::Fit::Stretch:
      break;
  }
  // Stretch fills the whole place.
  return place;
}

FormGeometry::FormGeometry(const forms::Form& form)
    : form_(form), parents_(form.elements.size(), kNone), visible_(form.elements.size()) {
  for (std::size_t i = 0; i < form.elements.size(); ++i) {
    const forms::Element& element = form.elements[i];
    visible_[i] = element.visible;
    // A parent name with no matching row resolves to kNone, so the element is treated as placed on
    // the window.
    if (!element.parent.empty()) parents_[i] = indexOf(element.parent);
  }
}

int FormGeometry::indexOf(std::string_view name) const {
  for (int i = 0; i < count(); ++i) {
    if (row(i).name == name) return i;
  }
  return kNone;
}

int FormGeometry::indexOf(const forms::Element& element) const {
  // The row's position in the form's element vector; `element` must be one of form_.elements.
  return static_cast<int>(&element - form_.elements.data());
}

const forms::Element& FormGeometry::row(int index) const {
  return form_.elements[slot(index)];
}

int FormGeometry::parentOf(int index) const {
  return parents_[slot(index)];
}

bool FormGeometry::visible(int index) const {
  return visible_[slot(index)];
}

void FormGeometry::setVisible(int index, bool visible) {
  visible_[slot(index)] = visible;
}

bool FormGeometry::shownVisible(int index) const {
  for (int i = index; i != kNone; i = parentOf(i)) {
    if (!visible(i)) return false;
  }
  return true;
}

forms::Rect FormGeometry::windowTwips(int index) const {
  forms::Rect place = row(index).place;
  // Only the corner moves; the width and height stay the element's own.
  for (int holder = parentOf(index); holder != kNone; holder = parentOf(holder)) {
    place.left += row(holder).place.left;
    place.top += row(holder).place.top;
  }
  return place;
}

PixelRect FormGeometry::place(int index, unsigned dpi) const {
  return scaleRect(windowTwips(index), dpi);
}

PixelRect FormGeometry::clientArea(unsigned dpi) const {
  return {0, 0, scaleTwips(form_.clientWidth, dpi), scaleTwips(form_.clientHeight, dpi)};
}

PixelRect FormGeometry::visibleArea(int index, unsigned dpi) const {
  PixelRect area = place(index, dpi);
  for (int holder = parentOf(index); holder != kNone; holder = parentOf(holder)) {
    area = intersection(area, place(holder, dpi));
  }
  return intersection(area, clientArea(dpi));
}

PixelRect FormGeometry::drawingArea(int index, unsigned dpi) const {
  // A line is not cut at its holders or the client area: its box runs from one end to one pixel
  // past the other.
  if (row(index).kind != forms::Kind::Line) return visibleArea(index, dpi);
  const PixelRect ends = place(index, dpi);
  return {ends.left, ends.top, ends.right + 1, ends.bottom + 1};
}

int FormGeometry::elementAt(PixelPoint point, unsigned dpi) const {
  return topmostIn({}, point, dpi);
}

int FormGeometry::topmostIn(std::string_view holder, PixelPoint point, unsigned dpi) const {
  // Topmost first; inside a holder its own elements come before the holder itself.
  const std::vector<const forms::Element*> order = forms::drawingOrder(form_, holder);
  // drawingOrder lists the bottom element first, so walking it backwards meets the topmost first;
  // hidden elements and those of kind Holder are passed over.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const forms::Element& element = **it;
    const int index = indexOf(element);
    if (element.kind == forms::Kind::Holder || !shownVisible(index)) continue;
    if (!visibleArea(index, dpi).contains(point)) continue;
    if (element.kind == forms::Kind::Panel || element.kind == forms::Kind::Picture) {
      // An element inside the panel or picture wins over it; when none lies under the point, the
      // panel or picture itself is found.
      const int inner = topmostIn(element.name, point, dpi);
      if (inner != kNone) return inner;
    }
    return index;
  }
  return kNone;
}

}  // namespace tfp::logic
