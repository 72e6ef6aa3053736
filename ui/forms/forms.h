// Every window of the program as data: each element's name, kind, place in twips, text, tool tip,
// tab position, drawing order, colours and image. No toolkit here: the Qt view and the Win32 view
// both build their windows from these rows, and write no place, caption or tool tip themselves.
#pragma once

#include <string_view>
#include <vector>

#include "host.h"
#include "state.h"

namespace tfp::forms {

// What an element of a window is to an image button.
enum class HoverRole {
  Background,    // the window's own surface, or a shape painted on it
  NormalImage,   // the button's normal image
  HoverImage,    // the button's hover image
  LeaveElement,  // an element that hides the hover image
  Other,         // anything else: labels, pictures, panels, enabled fields and buttons
};

// A place in twips (1/1440 inch; 15 twips are one pixel at 96 dots per inch): left and top inside
// the element's parent (the window, or the panel or picture that holds it), width and height.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

inline constexpr int kTwipsPerPixel = 15;
// Twips to pixels at 96 dots per inch, rounded to the nearest pixel.
int twipsToPixels(int twips);
// A place in pixels. The edges are rounded, not the sizes, so that neighbouring elements stay
// neighbours.
Rect toPixels(const Rect& twips);

// A colour, or where an element's colour comes from when it has none of its own.
struct Colour {
  enum class Source : unsigned char {
    Default,      // the toolkit's own colour for this kind of element
    Transparent,  // none: whatever lies below shows through
    Rgb,          // r, g, b
    Highlight3D,  // the system's 3-D highlight, the light edge colour of buttons
  };
  Source source = Source::Default;
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
};

constexpr Colour rgb(unsigned char r, unsigned char g, unsigned char b) {
  return Colour{Colour::Source::Rgb, r, g, b};
}
constexpr bool operator==(const Colour& a, const Colour& b) {
  return a.source == b.source && a.r == b.r && a.g == b.g && a.b == b.b;
}
constexpr bool operator!=(const Colour& a, const Colour& b) {
  return !(a == b);
}

inline constexpr Colour kDefault{};
inline constexpr Colour kTransparent{Colour::Source::Transparent};
inline constexpr Colour kHighlight3D{Colour::Source::Highlight3D};
inline constexpr Colour kBlack = rgb(0, 0, 0);
inline constexpr Colour kWhite = rgb(255, 255, 255);
inline constexpr Colour kTeal = rgb(53, 168, 134);       // #35A886
inline constexpr Colour kLightTeal = rgb(73, 188, 156);  // #49BC9C
inline constexpr Colour kLinkRed = rgb(240, 15, 0);      // the link under the pointer

// Every text of every window is set in this face and size; `Element` says bold and underlined.
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
inline constexpr double kFontPointSize = 8.25;

// The home page that the help and credits windows link to.
inline constexpr std::string_view kHomePage = "fragstart.example.org";

// The windows' images, one file each in assets/images.
enum class Image {
  None,
  Banner,             // QUAKE 2 on teal and black, across the top of the main window
  Frame,              // the rounded metallic frame behind each list column
  Emblem,             // the dark emblem in the middle of the main window
  StartServerDark,    // START SERVER, at rest
  StartServerLit,     // START SERVER, under the pointer
  QuitDark,           // QUIT, at rest
  QuitLit,            // QUIT, under the pointer
  TabSingleActive,    // SINGLE written vertically, the shown view
  TabSingleInactive,  // SINGLE, the other view
  TabCycleActive,     // CYCLE written vertically, the shown view
  TabCycleInactive,   // CYCLE, the other view
  DialogBackground,   // the dark teal scene behind the small dialogs
  NamePicture,        // the program's name, in the mod dialogs
  HandCursor,         // the pointing hand over the links
};

struct ImageInfo {
  std::string_view stem;  // the file's name in assets/images without ".svg"; empty for None
  int width = 0;          // in pixels: the size it is shown at in its window at 100 %, so that
  int height = 0;         // it is drawn as it was rasterised, never resampled
  int hotX = 0;  // a pointer's hot spot, in pixels from the top left
  int hotY = 0;
};
const ImageInfo& imageInfo(Image image);

// The image a mode tab of the main window shows for the state's value.
Image tabImage(TabImage image);

// How a picture fits its image into its place.
enum class Fit {
  Stretch,            // fills the place, whatever the image's proportions
  KeepAspectCentred,  // as large as fits with the image's proportions, centred
  NaturalSize,        // the image's own size from the top left, cut at the place's edges
};

enum class Kind {
  List,      // a list box with single selection
  TextBox,   // a single-line text box
  CheckBox,  // the bare box; what it says is a separate label beside it
  Label,     // text, transparent unless it says otherwise
  Button,    // a command button
  Picture,   // an image, which may hold labels
  Panel,     // holds other elements, and hides them with itself
  Strip,     // a teal rectangle that makes a text box look larger
  Ellipse,   // a filled ellipse
  Bar,       // a filled rectangle
  Line,      // a thin line from (left, top) to (left + width, top + height)
  Holder,    // holds something for the program and draws nothing; its text names what it holds
};

// The shapes draw only their colour and take no input: to an image button they are the window's
// background.
constexpr bool isShape(Kind kind) {
  return kind == Kind::Strip || kind == Kind::Ellipse || kind == Kind::Bar || kind == Kind::Line;
}

enum class Align {
  Left,    // labels at the top left; text boxes left and centred vertically
  Centre,  // labels centred on their top line; text boxes centred both ways
};

struct Element {
  std::string_view name;  // the element's name, also its object name in a view
  Kind kind = Kind::Label;
  std::string_view parent;  // the element that holds it; empty: the window
  Rect place;               // inside the parent
  std::string_view text;    // caption, or the initial text of a text box
  std::string_view toolTip;
  std::string_view forCheckBox;  // a label's check box, which a click on the label clicks
  int tabIndex = -1;             // place in the window's tab order, from 0; -1: not in it
  int z = -1;  // drawing order among the elements of the same parent, from 0 at the bottom
  Colour background = kDefault;
  Colour foreground = kDefault;     // text, or a line's colour
  Colour litForeground = kDefault;  // the text while lit (a link under the pointer); kDefault: none
  Image image = Image::None;        // a picture's image when the window opens
  Fit fit = Fit::Stretch;
  Image cursor = Image::None;  // the pointer over it; None: the usual arrow
  bool bold = false;
  bool underline = false;
  Align align = Align::Left;
  bool wordWrap = false;
  int maxLength = 0;    // in characters; 0: no limit
  bool sorted = false;  // a list that keeps its items sorted (else in the order they were added)
  bool enabled = true;  // when the window is made
  bool visible = true;  // when the window is made
  HoverRole hoverRole = HoverRole::Other;  // to the window's image button
};

bool operator==(const Element& a, const Element& b);
inline bool operator!=(const Element& a, const Element& b) {
  return !(a == b);
}

enum class Placement { CentreOfScreen, CentreOfMainWindow };

struct Form {
  std::string_view name;  // the window's key: Q2M, q2map, q2mod, q2edit, Help, copyright
  std::string_view caption;
  int clientWidth = 0;  // the inner size in twips; what reaches past it is cut
  int clientHeight = 0;
  Colour background = kDefault;
  Image backgroundImage = Image::None;  // at its natural size from the top left
  Placement placement = Placement::CentreOfScreen;
  std::string_view focus;  // the element that has the focus when the window opens; empty: none
  std::vector<Element> elements;  // a panel or picture comes before the elements it holds
};

// The main window.
const Form& mainWindowForm();
// The add-map dialog.
const Form& addMapForm();
// The add-mod dialog.
const Form& addModForm();
// The edit-mod dialog: the add-mod dialog's layout with its own caption, QUIT a little higher,
// the mod name locked and the focus on the folder name.
const Form& editModForm();
// The help window.
const Form& helpForm();
// The credits window.
const Form& creditsForm();
// The form of a window.
const Form& formOf(Window window);

// The element of that name, or nullptr.
const Element* findElement(const Form& form, std::string_view name);
// The elements in the tab order.
std::vector<const Element*> tabOrder(const Form& form);
// The elements that `parent` holds directly (the window's own for an empty name), bottom first.
std::vector<const Element*> drawingOrder(const Form& form, std::string_view parent = {});

}  // namespace tfp::forms
