// Painting: the window's own drawing (background, labels, pictures, shapes) kept in a canvas, the
// controls' colours, and the fonts and brushes they share.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "logic/text_wrap.h"
#include "logic/window_faces.h"
#include "win32/form_window.h"
#include "win32/images.h"
#include "win32/pixels.h"

namespace tfp::win32 {
namespace {

// A disabled teal box's text: darker teal, still readable on the teal.
constexpr COLORREF kDisabledFieldText = RGB(30, 94, 75);

// Draws a dotted frame one pixel wide: every other pixel in `dots`, the others in `gaps`. Drawn
// twice it stays the same (unlike DrawFocusRect, which inverts).
void dottedFrame(HDC dc, const RECT& frame, COLORREF dots, COLORREF gaps) {
  static const WORD kPattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  // A one-bit pattern brush is drawn in the DC's text and background colours, which is why both
  // are swapped in around FrameRect and put back after.
  HBITMAP bits = ::CreateBitmap(8, 8, 1, 1, kPattern);
  HBRUSH pattern = ::CreatePatternBrush(bits);
  const COLORREF oldText = ::SetTextColor(dc, dots);
  const COLORREF oldBack = ::SetBkColor(dc, gaps);
  ::FrameRect(dc, &frame, pattern);
  ::SetTextColor(dc, oldText);
  ::SetBkColor(dc, oldBack);
  ::DeleteObject(pattern);
  ::DeleteObject(bits);
}

// EnumFontFamiliesExW calls this once per matching face. It sets the flag whose address came in
// through the LPARAM, and returning zero stops the enumeration at the first face.
int CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

// Whether the system has a face of the family; asked once per family.
bool systemHas(std::string_view family) {
  // Answers are kept for the life of the program, keyed by family. The transparent comparator lets
  // a string_view find a std::string key without building one.
  static std::map<std::string, bool, std::less<>> known;
  const auto noted = known.find(family);
  if (noted != known.end()) return noted->second;
  LOGFONTW wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  const std::wstring name = widen(family);
  // At most LF_FACESIZE - 1 characters go into the zeroed name, so it stays terminated. A longer
  // family is cut short.
  name.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = ::GetDC(nullptr);
  ::EnumFontFamiliesExW(screen, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
  ::ReleaseDC(nullptr, screen);
  // A family that is missing is remembered too, so it is never enumerated twice.
  known.emplace(std::string(family), found);
  return found;
}

}  // namespace

// Returns the off-screen copy of the client area. The bitmap is remade when the client size
// differs from the one it was made for, and the canvas is repainted whole only when canvasCurrent_
// has been cleared. Layout, invalidate and colour changes clear it, so the next WM_PAINT or
// WM_PRINTCLIENT redraws it.
HDC FormWindow::canvas() {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  if (!canvas_ || canvasSize_.cx != client.right || canvasSize_.cy != client.bottom) {
    dropCanvas();
    HDC window = ::GetDC(hwnd_);
    canvas_ = ::CreateCompatibleDC(window);
    // The bitmap is at least one pixel each way, so an empty client area still gets one.
    // canvasSize_ keeps the true size, so the canvas is remade once the area grows.
    canvasBitmap_ = ::CreateCompatibleBitmap(window, std::max<LONG>(client.right, 1),
                                             std::max<LONG>(client.bottom, 1));
    ::ReleaseDC(hwnd_, window);
    // The DC's first bitmap is kept so that dropCanvas can select it back before the canvas bitmap
    // is deleted.
    canvasOld_ = ::SelectObject(canvas_, canvasBitmap_);
    canvasSize_ = {client.right, client.bottom};
  }
  if (!canvasCurrent_) {
    paint(canvas_, client);
    canvasCurrent_ = true;
  }
  return canvas_;
}

// Frees the canvas and marks it stale. It runs at final destroy and before a canvas of another
// size is made, and does nothing when there is no canvas.
void FormWindow::dropCanvas() {
  if (!canvas_) return;
  ::SelectObject(canvas_, canvasOld_);
  ::DeleteObject(canvasBitmap_);
  ::DeleteDC(canvas_);
  canvas_ = nullptr;
  canvasBitmap_ = nullptr;
  canvasCurrent_ = false;
}

// Canvas and target share client coordinates, so the same rectangle is read and written. Getting
// the canvas may repaint it first.
void FormWindow::copyCanvas(HDC dc, const RECT& area) {
  ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvas(),
           area.left, area.top, SRCCOPY);
}

// Fills with the form's colour, or with the system's 3D face colour when the form has none. Then
// it draws the background image at its natural size from the corner, then the elements through
// paintHeld.
void FormWindow::paint(HDC dc, const RECT& client) {
  ::FillRect(dc, &client, brush(colourRef(form_.background, ::GetSysColor(COLOR_3DFACE))));
  if (form_.backgroundImage != forms::Image::None) {
    const forms::ImageInfo& info = forms::imageInfo(form_.backgroundImage);
    const RECT natural =
        toRect(logic::imagePlace({}, forms::Fit::NaturalSize, {info.width, info.height}, dpi_));
    drawImage(dc, form_.backgroundImage, natural, dpi_);
  }
  paintHeld(dc, {});
}

// Walks the holder's elements in drawingOrder and skips those not shown. Controls draw themselves,
// so only a text box's coloured place is filled under it. Every other element is clipped to its
// drawing area, and a panel or picture then paints what it holds, by name, inside that clip.
// RestoreDC drops the clip before the next sibling.
void FormWindow::paintHeld(HDC dc, std::string_view holder) {
  for (const forms::Element* e : forms::drawingOrder(form_, holder)) {
    const int i = geometry_.indexOf(*e);
    if (!geometry_.shownVisible(i)) continue;
    if (isControl(*e)) {
      // A text box's control is its line: the rest of its place shows the box's colour.
      if (e->kind == forms::Kind::TextBox && isRgb(e->background)) {
        const RECT place = pixels(i);
        ::FillRect(dc, &place, brush(colourRef(e->background, 0)));
      }
      continue;
    }
    const RECT area = toRect(geometry_.drawingArea(i, dpi_));
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    paintElement(dc, i);
    if (e->kind == forms::Kind::Panel || e->kind == forms::Kind::Picture) paintHeld(dc, e->name);
    ::RestoreDC(dc, saved);
  }
}

// Kinds not listed here, such as controls, draw nothing. A panel, strip or bar without an RGB
// background leaves visible what lies beneath it.
void FormWindow::paintElement(HDC dc, int index) {
  const forms::Element& e = row(index);
  const RECT place = pixels(index);
  switch (e.kind) {
    case forms::Kind::Label:
      paintLabel(dc, index, place);
      break;
    case forms::Kind::Picture:
      paintPicture(dc, index, place);
      break;
    case forms::Kind::Panel:
    case forms::Kind::Strip:
    case forms::Kind::Bar:
      if (isRgb(e.background)) ::FillRect(dc, &place, brush(colourRef(e.background, 0)));
      break;
    case forms::Kind::Ellipse:
      paintEllipse(dc, e, place);
      break;
    case forms::Kind::Line:
      paintLine(dc, e, place);
      break;
    default:
      break;
  }
}

// The lit colour replaces the foreground only while the element is lit and has an RGB lit colour.
// Text is drawn transparently in the cached font for its bold and underline.
void FormWindow::paintLabel(HDC dc, int index, const RECT& place) {
  const forms::Element& e = row(index);
  const Live& l = element(index);
  if (isRgb(e.background)) ::FillRect(dc, &place, brush(colourRef(e.background, 0)));
  const bool lit = l.lit && isRgb(e.litForeground);
  ::SetTextColor(dc, colourRef(lit ? e.litForeground : e.foreground, RGB(0, 0, 0)));
  ::SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old = ::SelectObject(dc, font(e.bold, e.underline));
  // DT_SINGLELINE holds even when wrapping: each wrapped line gets its own DrawTextW call, moved
  // down by the font's tmHeight.
  const UINT flags = DT_NOPREFIX | DT_TOP | DT_SINGLELINE |
                     (e.align == forms::Align::Centre ? DT_CENTER : DT_LEFT);
  if (!e.wordWrap) {
    RECT box = place;
    const std::wstring text = widen(l.text);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, flags);
  } else {
    // The lines break where the window logic says; the spaces that end a line hang unseen.
    const auto width = [dc](std::string_view piece) {
      const std::wstring wide = widen(piece);
      SIZE size = {};
      ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
      return static_cast<int>(size.cx);
    };
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    RECT box = place;
    // wrapLines measures pieces with the font already selected into dc, so its breaks match what
    // is drawn, and the label's place width is the limit.
    for (std::string& line : logic::wrapLines(l.text, place.right - place.left, width)) {
      // Trailing spaces are cut. On an all-space line find_last_not_of gives npos, and npos + 1
      // wraps to zero, so the whole line is erased.
      line.erase(line.find_last_not_of(' ') + 1);
      const std::wstring text = widen(line);
      ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, flags);
      box.top += metrics.tmHeight;
    }
  }
  ::SelectObject(dc, old);
}

// The image drawn is the live one set by showImage. imagePlace fits it into the place by the
// element's fit at the window's scale.
void FormWindow::paintPicture(HDC dc, int index, const RECT& place) {
  const forms::Element& e = row(index);
  const forms::Image image = element(index).image;
  if (isRgb(e.background)) ::FillRect(dc, &place, brush(colourRef(e.background, 0)));
  if (image == forms::Image::None) return;
  const forms::ImageInfo& info = forms::imageInfo(image);
  const RECT target =
      toRect(logic::imagePlace(toPixelRect(place), e.fit, {info.width, info.height}, dpi_));
  drawImage(dc, image, target, dpi_);
}

// The right and bottom are widened by one, so that with no pen the filled ellipse reaches the
// place's own right and bottom edges.
void FormWindow::paintEllipse(HDC dc, const forms::Element& e, const RECT& place) {
  HGDIOBJ oldBrush = ::SelectObject(dc, brush(colourRef(e.background, 0)));
  HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
  ::Ellipse(dc, place.left, place.top, place.right + 1, place.bottom + 1);
  ::SelectObject(dc, oldPen);
  ::SelectObject(dc, oldBrush);
}

// Draws the diagonal from the place's top-left to its bottom-right corner, and LineTo leaves out
// that last pixel. The pen is made for each call and deleted after.
void FormWindow::paintLine(HDC dc, const forms::Element& e, const RECT& place) {
  HPEN pen = ::CreatePen(PS_SOLID, 1, colourRef(e.foreground, 0));
  HGDIOBJ old = ::SelectObject(dc, pen);
  ::MoveToEx(dc, place.left, place.top, nullptr);
  ::LineTo(dc, place.right, place.bottom);
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
}

// The box's place is grown on every side by a scaled two-pixel gap, plus one for the frame's own
// line. checkBoxMessage invalidates this same rectangle on focus changes, so an old frame is
// painted over.
RECT FormWindow::checkBoxFocusFrame(int index) const {
  RECT frame = pixels(index);
  const int gap = logic::scalePixels(2, dpi_);
  ::InflateRect(&frame, gap + 1, gap + 1);
  return frame;
}

// Runs from onPaint after the canvas is copied, so the frame lies over the canvas and is never
// kept in it. Only a focused check box gets one.
void FormWindow::paintCheckBoxFocus(HDC dc) {
  const int i = indexOf(elementOf(::GetFocus()));
  if (i == kNone || row(i).kind != forms::Kind::CheckBox) return;
  // White dots on black show on any colour the window has around a box.
  dottedFrame(dc, checkBoxFocusFrame(i), RGB(255, 255, 255), RGB(0, 0, 0));
}

// Draws straight onto the button's own DC. buttonMessage calls it after the button has painted
// itself.
void FormWindow::paintButtonFocus(HWND button) {
  RECT frame;
  ::GetClientRect(button, &frame);
  // Just inside the button's edge: in a button of 17 pixels the usual frame, a pixel further in,
  // touches the line of text above and below; this one keeps two pixels clear of it.
  const int inset = logic::scalePixels(1, dpi_);
  ::InflateRect(&frame, -inset, -inset);
  HDC dc = ::GetDC(button);
  dottedFrame(dc, frame, ::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNFACE));
  ::ReleaseDC(button, dc);
}

// Answers the WM_CTLCOLOR messages: a nonzero brush gives the control these colours, and zero
// sends onControlColour to the default handling. A control without an RGB background keeps the
// system's colours, except a check box, which takes the form's colour if that is RGB. The brush
// comes from the shared cache.
LRESULT FormWindow::controlColours(HDC dc, HWND c) {
  const int i = indexOfControlId(::GetWindowLongPtrW(c, GWLP_ID));
  if (i == kNone) return 0;
  const forms::Element& e = row(i);
  forms::Colour background = e.background;
  if (!isRgb(background)) {
    if (e.kind != forms::Kind::CheckBox) return 0;
    background = form_.background;  // the bare box stands on the window's own colour
    if (!isRgb(background)) return 0;
  }
  const COLORREF back = colourRef(background, 0);
  COLORREF text = colourRef(e.foreground, RGB(0, 0, 0));
  // A disabled text box uses the darker field text in place of its foreground.
  if (e.kind == forms::Kind::TextBox && !element(i).enabled) text = kDisabledFieldText;
  ::SetTextColor(dc, text);
  ::SetBkColor(dc, back);
  return reinterpret_cast<LRESULT>(brush(back));
}

// Caches up to four fonts, keyed as 2 for bold plus 1 for underline, so bold and underlined is key
// 3. dropFonts empties the cache when the DPI changes.
HFONT FormWindow::font(bool bold, bool underline) {
  const int key = (bold ? 2 : 0) + (underline ? 1 : 0);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // Windows draws the bitmap face bold by thickening its strokes.
  const logic::Face face = logic::windowFace(dpi_ / 96.0, bold, {systemHas, true});
  // "Sans Serif" names no face here: the empty name takes the system's sans-serif by the pitch.
  const std::wstring family = face.family == "Sans Serif" ? std::wstring() : widen(face.family);
  // A negative height asks for the character height rather than the cell height. A 9-point face at
  // 120 dots per inch gives -lround(9 * 120 / 72) = -15.
  const int height = -static_cast<int>(std::lround(face.pointSize * dpi_ / 72.0));
  HFONT made = ::CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str());
  fonts_[key] = made;
  return made;
}

HFONT FormWindow::fontOf(std::string_view name) {
  const int i = indexOf(name);
  return i == kNone ? nullptr : font(row(i).bold, row(i).underline);
}

// Measured once per key on the window's DC with the same cached font, and kept until dropFonts.
int FormWindow::lineHeight(bool bold, bool underline) {
  const int key = (bold ? 2 : 0) + (underline ? 1 : 0);
  const auto found = lineHeights_.find(key);
  if (found != lineHeights_.end()) return found->second;
  HDC dc = ::GetDC(hwnd_);
  HGDIOBJ old = ::SelectObject(dc, font(bold, underline));
  TEXTMETRICW metrics = {};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(hwnd_, dc);
  return lineHeights_[key] = static_cast<int>(metrics.tmHeight);
}

// Both caches are cleared together, since the heights were measured with the fonts being deleted.
// Brushes stay, as they do not depend on the scale.
void FormWindow::dropFonts() {
  for (auto& [key, f] : fonts_) ::DeleteObject(f);
  fonts_.clear();
  lineHeights_.clear();
}

// Brushes are cached by colour and reused, and callers never delete them.
HBRUSH FormWindow::brush(COLORREF colour) {
  const auto found = brushes_.find(colour);
  if (found != brushes_.end()) return found->second;
  HBRUSH made = ::CreateSolidBrush(colour);
  brushes_[colour] = made;
  return made;
}

}  // namespace tfp::win32
