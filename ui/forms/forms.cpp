#include "forms/forms.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>

#include "forms/element_keys.h"

namespace tfp::forms {
namespace {

// One row as it is written: the kind's usual look first, then what differs.
class Row {
 public:
  Row(Kind kind, std::string_view name, Rect place) {
    e_.kind = kind;
    e_.name = name;
    e_.place = place;
  }
  Row& in(std::string_view parent) {
    e_.parent = parent;
    return *this;
  }
  Row& text(std::string_view text) {
    e_.text = text;
    return *this;
  }
  Row& tip(std::string_view toolTip) {
    e_.toolTip = toolTip;
    return *this;
  }
  Row& forCheckBox(std::string_view checkBox) {
    e_.forCheckBox = checkBox;
    return *this;
  }
  Row& colours(Colour background, Colour foreground) {
    e_.background = background;
    e_.foreground = foreground;
    return *this;
  }
  Row& bold() {
    e_.bold = true;
    return *this;
  }
  Row& underline() {
    e_.underline = true;
    return *this;
  }
  Row& centred() {
    e_.align = Align::Centre;
    return *this;
  }
  Row& wrap() {
    e_.wordWrap = true;
    return *this;
  }
  Row& limit(int characters) {
    e_.maxLength = characters;
    return *this;
  }
  Row& sorted() {
    e_.sorted = true;
    return *this;
  }
  Row& disabled() {
    e_.enabled = false;
    return *this;
  }
  Row& hidden() {
    e_.visible = false;
    return *this;
  }
  Row& role(HoverRole role) {
    e_.hoverRole = role;
    return *this;
  }
  Row& image(Image image, Fit fit) {
    e_.image = image;
    e_.fit = fit;
    return *this;
  }
  // The link to the home page: underlined, a pointing hand over it, red while the pointer is on it.
  Row& link() {
    e_.underline = true;
    e_.cursor = Image::HandCursor;
    e_.litForeground = kLinkRed;
    return *this;
  }
  operator Element() const { return e_; }

 private:
  Element e_;
};

// White text on whatever lies below, wrapped at the label's width.
Row label(std::string_view name, Rect place, std::string_view text) {
  return Row(Kind::Label, name, place).text(text).colours(kTransparent, kWhite).wrap();
}

// A teal box with black text and no border.
Row textBox(std::string_view name, Rect place, std::string_view text) {
  return Row(Kind::TextBox, name, place).text(text).colours(kTeal, kBlack);
}

Row button(std::string_view name, Rect place, std::string_view text, std::string_view toolTip) {
  return Row(Kind::Button, name, place).text(text).tip(toolTip);
}

// The bare box, 200 x 200.
Row checkBox(std::string_view name, int left, int top) {
  return Row(Kind::CheckBox, name, {left, top, 200, 200});
}

Row list(std::string_view name, Rect place, Colour background, Colour foreground) {
  return Row(Kind::List, name, place).colours(background, foreground).sorted();
}

Row picture(std::string_view name, Rect place, Image image, Fit fit) {
  return Row(Kind::Picture, name, place).image(image, fit).colours(kTransparent, kDefault);
}

// A filled shape; to an image button it is the window's background.
Row shape(Kind kind, std::string_view name, Rect place, Colour fill) {
  return Row(kind, name, place).colours(fill, kDefault).role(HoverRole::Background);
}

Row line(std::string_view name, Rect place, Colour colour) {
  return Row(Kind::Line, name, place).colours(kTransparent, colour).role(HoverRole::Background);
}

// An image button: the normal image, always shown, and the hover image above it, shown while the
// pointer is over the normal one.
Row normalImage(Rect place, Image image) {
  return picture(keys::kImageButton, place, image, Fit::KeepAspectCentred)
      .role(HoverRole::NormalImage);
}
Row hoverImage(Rect place, Image image) {
  return picture(keys::kImageButtonHover, place, image, Fit::KeepAspectCentred)
      .hidden()
      .role(HoverRole::HoverImage);
}

Element& at(std::vector<Element>& elements, std::string_view name) {
  const auto found = std::find_if(elements.begin(), elements.end(),
                                  [name](const Element& e) { return e.name == name; });
  if (found == elements.end()) throw std::logic_error("no element " + std::string(name));
  return *found;
}

// Gives the elements of one parent their drawing order, bottom first.
void stack(std::vector<Element>& elements, std::initializer_list<std::string_view> bottomFirst) {
  int z = 0;
  for (std::string_view name : bottomFirst) at(elements, name).z = z++;
}

void tabOrder(std::vector<Element>& elements, std::initializer_list<std::string_view> order) {
  int index = 0;
  for (std::string_view name : order) at(elements, name).tabIndex = index++;
}

// The help and credits lines end in a space, an at-sign and 34 spaces: the label wraps them onto
// blank lines, over which the link lies.
constexpr std::string_view kHelpLine =
    "Download the latest versions from the home page @"
    "                                  ";
constexpr std::string_view kCreditsLine =
    "\xC2\xA9 2026 Tavrin Fragstart team. Visit us for updates @"
    "                                  ";

// The copyright sign, in UTF-8.
constexpr std::string_view kCopyrightSign = "\xC2\xA9";

Form buildMainWindow() {
  Form form;
  form.name = "Q2M";
  form.caption = kProgramTitle;
  form.clientWidth = 8745;
  form.clientHeight = 7125;
  form.background = kBlack;
  form.focus = keys::mainWindow::kModList;
  std::vector<Element>& e = form.elements;
  e = {
      // Top: the banner names the mod folder and the map; it runs past the window's right edge.
      picture("Picture1", {720, 0, 8775, 1695}, Image::Banner, Fit::NaturalSize),
      label(keys::mainWindow::kModFolder, {-240, 1320, 2415, 375}, "")
          .in("Picture1")
          .bold()
          .centred(),
      label(keys::mainWindow::kMapTitle, {5160, 1320, 2415, 375}, "")
          .in("Picture1")
          .bold()
          .centred(),
      // The carried page, which the help and credits links open. It lies almost wholly outside
      // the banner and shows nothing.
      Row(Kind::Holder, "OLE1", {-600, -240, 1215, 495}).in("Picture1").text("launcher.htm"),
      button(keys::mainWindow::kHelpButton, {8185, 0, 255, 255}, "?", ""),
      button(keys::mainWindow::kCreditsButton, {8435, 0, 255, 255}, kCopyrightSign, ""),

      // Left: the mods.
      list(keys::mainWindow::kModList, {480, 1920, 2415, 4320}, kBlack, kWhite)
          .role(HoverRole::LeaveElement),
      button(keys::mainWindow::kEditModButton, {480, 6480, 1215, 255}, "Edit mod",
             "Click to edit selected mod")
          .disabled(),
      button(keys::mainWindow::kRemoveModButton, {480, 6720, 1215, 255}, "Remove mod",
             "Click to remove selected mod")
          .disabled(),
      button(keys::mainWindow::kAddModButton, {1680, 6480, 1215, 495}, "Add mod to list",
             "Click to add a mod")
          .role(HoverRole::LeaveElement),

      // Middle: the selected mod's settings, each value box beside its caption. They stay off
      // until a mod's record is loaded; the options show when the mod has them.
      label("Frag", {3240, 2040, 2295, 375}, "Fraglimit (0 = off)"),
      textBox(keys::mainWindow::kFragLimit, {4920, 2040, 495, 255}, "0")
          .centred()
          .limit(3)
          .disabled(),
      label("Label1", {3240, 2400, 2295, 375}, "Timelimit (0 = off)"),
      textBox(keys::mainWindow::kTimeLimit, {4920, 2400, 495, 255}, "0")
          .centred()
          .limit(3)
          .disabled(),
      label("Label3", {3240, 2760, 2415, 255}, "Max. Clients"),
      textBox(keys::mainWindow::kMaxClients, {4920, 2760, 495, 255}, "0")
          .centred()
          .limit(3)
          .disabled(),
      label(keys::mainWindow::kOption1Caption, {3240, 3120, 1575, 255}, "Option 1").hidden(),
      textBox(keys::mainWindow::kOption1Value, {4920, 3120, 495, 255}, "0")
          .centred()
          .disabled()
          .hidden(),
      label(keys::mainWindow::kOption2Caption, {3240, 3480, 1575, 255}, "Option 2").hidden(),
      textBox(keys::mainWindow::kOption2Value, {4920, 3480, 495, 255}, "0")
          .centred()
          .disabled()
          .hidden(),
      label(keys::mainWindow::kOption3Caption, {3240, 3840, 1575, 255}, "Option 3").hidden(),
      textBox(keys::mainWindow::kOption3Value, {4920, 3840, 495, 255}, "0")
          .centred()
          .disabled()
          .hidden(),

      // The check boxes, each with a clickable label to its right.
      checkBox(keys::mainWindow::kWeaponsStay, 3240, 4320).disabled(),
      label("Label2", {3510, 4320, 1815, 255}, "Weapons stay on/off")
          .forCheckBox(keys::mainWindow::kWeaponsStay),
      checkBox(keys::mainWindow::kDedicatedServer, 3240, 4665).disabled(),
      label("Label4", {3510, 4665, 1935, 375}, "run dedicated server on/off")
          .forCheckBox(keys::mainWindow::kDedicatedServer),
      checkBox(keys::mainWindow::kExecConfig, 3240, 5025)
          .tip("doesn't work if there's an autoexec.cfg")
          .disabled(),
      label("Label5", {3510, 5025, 2055, 255}, "Execute Config-File:")
          .tip("doesn't work if there's an autoexec.cfg")
          .forCheckBox(keys::mainWindow::kExecConfig),
      shape(Kind::Strip, "scfgfileStrip", {3480, 5280, 1950, 255}, kTeal),
      textBox(keys::mainWindow::kConfigFile, {3510, 5280, 1900, 195}, "config.cfg").disabled(),
      checkBox(keys::mainWindow::kCloseOnLaunch, 3240, 5625).disabled(),
      label("Label6", {3510, 5625, 1935, 375}, "close when launching Q2")
          .forCheckBox(keys::mainWindow::kCloseOnLaunch),

      // The server name, and START SERVER.
      shape(Kind::Strip, "Text1Strip", {3240, 6000, 2200, 255}, kTeal),
      textBox(keys::mainWindow::kServerName, {3270, 6000, 2145, 195}, "Tavrin Fragstart Server"),
      normalImage({3000, 6480, 2775, 615}, Image::StartServerDark),
      hoverImage({3000, 6480, 2775, 615}, Image::StartServerLit),

      // Right: the maps, or the cycle panel in its place.
      list(keys::mainWindow::kMapList, {5880, 2010, 2415, 4320}, kBlack, kWhite)
          .role(HoverRole::LeaveElement),
      Row(Kind::Panel, keys::mainWindow::kCyclePanel, {5880, 2040, 2415, 4215})
          .colours(kBlack, kDefault)
          .hidden(),
      label("Label12", {0, 0, 2415, 375}, "Available Maps")
          .in(keys::mainWindow::kCyclePanel)
          .bold()
          .centred(),
      list(keys::mainWindow::kOfferedMapList, {0, 240, 2415, 1785}, kLightTeal, kBlack)
          .in(keys::mainWindow::kCyclePanel),
      button(keys::mainWindow::kAddToCycleButton, {120, 2160, 615, 375}, "\\/", "Add to cycle list")
          .in(keys::mainWindow::kCyclePanel)
          .disabled(),
      button(keys::mainWindow::kRemoveFromCycleButton, {720, 2160, 615, 375}, "/\\",
             "Remove from cycle list")
          .in(keys::mainWindow::kCyclePanel)
          .disabled(),
      button(keys::mainWindow::kClearCycleButton, {1440, 2280, 855, 255}, "Clear",
             "Clear Cycle List")
          .in(keys::mainWindow::kCyclePanel),
      // The cycle keeps the order in which its maps were added.
      Row(Kind::List, keys::mainWindow::kCycleList, {0, 2640, 2415, 1200})
          .in(keys::mainWindow::kCyclePanel)
          .colours(kLightTeal, kBlack),
      label("Label13", {0, 3960, 2415, 495}, "Selected Maps")
          .in(keys::mainWindow::kCyclePanel)
          .bold()
          .centred(),
      button(keys::mainWindow::kRemoveMapButton, {5880, 6480, 1215, 495}, "Remove map",
             "Click to remove selected map")
          .disabled()
          .role(HoverRole::LeaveElement),
      button(keys::mainWindow::kAddMapButton, {7080, 6480, 1215, 495}, "Add map to list",
             "Click to add a map"),
      // The view tabs show no image until start-up chooses the view (see tabImage).
      picture(keys::mainWindow::kSingleMapTab, {8375, 2200, 450, 1275}, Image::None,
              Fit::KeepAspectCentred)
          .colours(kBlack, kDefault),
      picture(keys::mainWindow::kCycleTab, {8375, 3400, 450, 1275}, Image::None,
              Fit::KeepAspectCentred)
          .tip("supported only by a few mods like King Of The Hill"),

      // Decoration without behaviour: a frame behind each list column, the emblem in the middle,
      // and a teal ellipse across the bottom with a black bar over its middle. Only the upper 405
      // twips of the ellipse and the bar lie inside the window.
      picture("frameLeft", {225, 1680, 2955, 5040}, Image::Frame, Fit::Stretch),
      picture("frameRight", {5640, 1680, 2955, 5040}, Image::Frame, Fit::Stretch),
      picture("emblem", {2640, 2280, 3450, 3300}, Image::Emblem, Fit::Stretch),
      shape(Kind::Ellipse, "ellipse", {0, 6720, 8775, 735}, kTeal),
      shape(Kind::Bar, "bar", {1680, 6720, 5415, 735}, kBlack),

      // Not here: the hidden elements that only hold values (a frame with the option prefixes,
      // the additional command line and its flag; the mod list's focus, whether maps.txt was
      // written, and the server name's quote) and the four hidden pictures that hold the tab
      // images. Their values live in the
      // main window's state, tabImage() gives the tabs' images, and no view draws them.
  };

  // The shapes lie at the bottom, the bar over the ellipse; then the decorative pictures, the
  // emblem over the frames; the strips over the emblem; the captions, each over the next one
  // down, whose top its lower edge reaches; the banner; the controls; START SERVER, its hover
  // image on top.
  stack(e, {"ellipse",
            "bar",
            "frameLeft",
            "frameRight",
            "emblem",
            "scfgfileStrip",
            "Text1Strip",
            "Label6",
            "Label5",
            "Label4",
            "Label2",
            keys::mainWindow::kOption3Caption,
            keys::mainWindow::kOption2Caption,
            keys::mainWindow::kOption1Caption,
            "Label3",
            "Label1",
            "Frag",
            "Picture1",
            keys::mainWindow::kModList,
            keys::mainWindow::kEditModButton,
            keys::mainWindow::kRemoveModButton,
            keys::mainWindow::kAddModButton,
            keys::mainWindow::kFragLimit,
            keys::mainWindow::kTimeLimit,
            keys::mainWindow::kMaxClients,
            keys::mainWindow::kOption1Value,
            keys::mainWindow::kOption2Value,
            keys::mainWindow::kOption3Value,
            keys::mainWindow::kWeaponsStay,
            keys::mainWindow::kDedicatedServer,
            keys::mainWindow::kExecConfig,
            keys::mainWindow::kConfigFile,
            keys::mainWindow::kCloseOnLaunch,
            keys::mainWindow::kMapList,
            keys::mainWindow::kRemoveMapButton,
            keys::mainWindow::kAddMapButton,
            keys::mainWindow::kHelpButton,
            keys::mainWindow::kCreditsButton,
            keys::mainWindow::kCyclePanel,
            keys::mainWindow::kSingleMapTab,
            keys::mainWindow::kCycleTab,
            keys::mainWindow::kServerName,
            keys::kImageButton,
            keys::kImageButtonHover});
  stack(e, {keys::mainWindow::kModFolder, keys::mainWindow::kMapTitle, "OLE1"});
  // In the cycle panel the headings lie under the lists; minus lies under plus, which overlaps it.
  stack(e, {"Label13", "Label12", keys::mainWindow::kRemoveFromCycleButton,
            keys::mainWindow::kAddToCycleButton, keys::mainWindow::kClearCycleButton,
            keys::mainWindow::kOfferedMapList, keys::mainWindow::kCycleList});

  tabOrder(e, {keys::mainWindow::kModList,
               keys::mainWindow::kEditModButton,
               keys::mainWindow::kRemoveModButton,
               keys::mainWindow::kAddModButton,
               keys::mainWindow::kFragLimit,
               keys::mainWindow::kTimeLimit,
               keys::mainWindow::kMaxClients,
               keys::mainWindow::kOption1Value,
               keys::mainWindow::kOption2Value,
               keys::mainWindow::kOption3Value,
               keys::mainWindow::kWeaponsStay,
               keys::mainWindow::kDedicatedServer,
               keys::mainWindow::kExecConfig,
               keys::mainWindow::kConfigFile,
               keys::mainWindow::kCloseOnLaunch,
               keys::mainWindow::kMapList,
               keys::mainWindow::kRemoveMapButton,
               keys::mainWindow::kAddMapButton,
               keys::mainWindow::kHelpButton,
               keys::mainWindow::kCreditsButton,
               keys::mainWindow::kRemoveFromCycleButton,
               keys::mainWindow::kAddToCycleButton,
               keys::mainWindow::kClearCycleButton,
               keys::mainWindow::kOfferedMapList,
               keys::mainWindow::kCycleList,
               keys::mainWindow::kServerName});
  return form;
}

// A small window on the dark teal scene with QUIT at the bottom, on a black bar.
Form pictureDialog(std::string_view name, std::string_view caption, int clientWidth) {
  Form form;
  form.name = name;
  form.caption = caption;
  form.clientWidth = clientWidth;
  form.clientHeight = 2490;
  form.backgroundImage = Image::DialogBackground;
  form.elements = {
      shape(Kind::Bar, "bar", {0, 1680, 4455, 855}, kBlack),
      normalImage({1200, 1800, 1815, 615}, Image::QuitDark),
      hoverImage({1200, 1800, 1815, 615}, Image::QuitLit),
  };
  return form;
}

Form buildAddMap() {
  Form form = pictureDialog("q2map", "Add map", 4440);
  form.focus = keys::addMap::kTypedMap;
  std::vector<Element>& e = form.elements;
  e.insert(e.end(), {
                        label("Label2", {120, 600, 4335, 375},
                              " Please fill in the name of the .bsp file (f.ex. q2dm1):"),
                        shape(Kind::Strip, "Text1Strip", {120, 1080, 4215, 495}, kTeal),
                        textBox(keys::addMap::kTypedMap, {240, 1200, 3975, 350}, ""),
                    });
  stack(e, {"bar", "Text1Strip", "Label2", keys::addMap::kTypedMap, keys::kImageButton,
            keys::kImageButtonHover});
  tabOrder(e, {keys::addMap::kTypedMap});
  return form;
}

Form buildAddMod() {
  Form form;
  form.name = "q2mod";
  form.caption = "Add mod";
  form.clientWidth = 6150;
  form.clientHeight = 3870;
  form.background = kBlack;
  form.placement = Placement::CentreOfMainWindow;
  form.focus = keys::modDialog::kOption3On;
  std::vector<Element>& e = form.elements;
  e = {
      label("Label1", {120, 240, 1000, 255}, "Mod name"),
      textBox(keys::modDialog::kModName, {1200, 240, 1695, 285}, "Deathmatch"),
      label("Label2", {3120, 240, 1000, 255}, "Folder name"),
      textBox(keys::modDialog::kFolderName, {4200, 240, 1695, 285}, "xatrix"),
      line("separator1", {120, 675, 5880, 0}, kHighlight3D),

      // The column headings, and a row per option: its check box turns its fields on.
      label("Label9", {120, 840, 1000, 255}, "Option Nr.").bold().underline(),
      label("Label10", {1200, 840, 1455, 255}, "Caption").bold().underline(),
      label("Label11", {2760, 840, 3135, 255}, "Commandline (e.g. +set capturelimit)")
          .bold()
          .underline(),
      checkBox(keys::modDialog::kOption1On, 120, 1200),
      label("Label3", {360, 1200, 800, 255}, "Option 1"),
      textBox(keys::modDialog::kOption1Caption, {1200, 1200, 1455, 285}, "opcpt1").disabled(),
      textBox(keys::modDialog::kOption1Prefix, {2760, 1200, 3135, 285}, "+").disabled(),
      checkBox(keys::modDialog::kOption2On, 120, 1560),
      label("Label6", {360, 1560, 800, 255}, "Option 2"),
      textBox(keys::modDialog::kOption2Caption, {1200, 1560, 1455, 285}, "opcpt2").disabled(),
      textBox(keys::modDialog::kOption2Prefix, {2760, 1560, 3135, 285}, "+").disabled(),
      checkBox(keys::modDialog::kOption3On, 120, 1920),
      label("Label4", {360, 1920, 800, 255}, "Option 3"),
      textBox(keys::modDialog::kOption3Caption, {1200, 1920, 1455, 285}, "opcpt3").disabled(),
      textBox(keys::modDialog::kOption3Prefix, {2760, 1920, 3135, 285}, "+").disabled(),
      line("separator2", {120, 2355, 5880, 0}, kHighlight3D),

      // The additional command line.
      checkBox(keys::modDialog::kExtraCommandLineOn, 120, 2565),
      label("Label5", {360, 2520, 2900, 255}, "add. commandline (e.g. +exec hook.cfg)"),
      textBox(keys::modDialog::kExtraCommandLine, {3360, 2520, 2535, 285}, "+").disabled(),
      line("separator3", {120, 3000, 5880, 0}, kHighlight3D),

      // The program's name, and QUIT.
      picture("namePicture", {120, 2760, 3735, 1095}, Image::NamePicture, Fit::Stretch),
      normalImage({4080, 3200, 1815, 615}, Image::QuitDark),
      hoverImage({4080, 3200, 1815, 615}, Image::QuitLit),
  };
  // The lines are drawn on the window, under the picture; the labels lie under the fields.
  stack(e, {"separator1",
            "separator2",
            "separator3",
            "namePicture",
            "Label1",
            "Label2",
            "Label9",
            "Label10",
            "Label11",
            "Label3",
            "Label6",
            "Label4",
            "Label5",
            keys::modDialog::kModName,
            keys::modDialog::kFolderName,
            keys::modDialog::kOption1On,
            keys::modDialog::kOption1Caption,
            keys::modDialog::kOption1Prefix,
            keys::modDialog::kOption2On,
            keys::modDialog::kOption2Caption,
            keys::modDialog::kOption2Prefix,
            keys::modDialog::kOption3On,
            keys::modDialog::kOption3Caption,
            keys::modDialog::kOption3Prefix,
            keys::modDialog::kExtraCommandLineOn,
            keys::modDialog::kExtraCommandLine,
            keys::kImageButton,
            keys::kImageButtonHover});
  tabOrder(e, {keys::modDialog::kModName, keys::modDialog::kFolderName, keys::modDialog::kOption1On,
               keys::modDialog::kOption1Caption, keys::modDialog::kOption1Prefix,
               keys::modDialog::kOption2On, keys::modDialog::kOption2Caption,
               keys::modDialog::kOption2Prefix, keys::modDialog::kOption3On,
               keys::modDialog::kOption3Caption, keys::modDialog::kOption3Prefix,
               keys::modDialog::kExtraCommandLineOn, keys::modDialog::kExtraCommandLine});
  return form;
}

Form buildEditMod(const Form& addMod) {
  Form form = addMod;
  form.name = "q2edit";
  form.caption = "Edit mod";
  form.focus = keys::modDialog::kFolderName;
  // The mod's name names its record: it cannot be changed here.
  at(form.elements, keys::modDialog::kModName).enabled = false;
  for (std::string_view quit : {keys::kImageButton, keys::kImageButtonHover})
    at(form.elements, quit).place.top = 3195;
  return form;
}

// Help and Credits: a few lines, the link to the home page over the blank end of the first, and
// QUIT.
Form infoDialog(std::string_view name, std::string_view caption, std::string_view line, Rect lineAt,
                Rect linkAt, std::string_view info, Rect infoAt) {
  Form form = pictureDialog(name, caption, 4380);
  std::vector<Element>& e = form.elements;
  e.insert(e.end(), {
                        label(keys::infoWindow::kInvitation, lineAt, line).centred(),
                        label(keys::infoWindow::kLink, linkAt, kHomePage).link(),
                        label("Label1", infoAt, info).centred(),
                    });
  stack(e, {"bar", keys::infoWindow::kInvitation, keys::infoWindow::kLink, "Label1",
            keys::kImageButton, keys::kImageButtonHover});
  return form;
}

}  // namespace

int twipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

Rect toPixels(const Rect& twips) {
  const int left = twipsToPixels(twips.left);
  const int top = twipsToPixels(twips.top);
  return {left, top, twipsToPixels(twips.left + twips.width) - left,
          twipsToPixels(twips.top + twips.height) - top};
}

const ImageInfo& imageInfo(Image image) {
  static const ImageInfo kNone{};
  static const ImageInfo kImages[] = {
      {"banner", 484, 116},
      {"frame", 197, 336},
      {"emblem", 230, 220},
      {"start_server_dark", 185, 38},
      {"start_server_lit", 185, 38},
      {"quit_dark", 121, 39},
      {"quit_lit", 121, 39},
      {"tab_single_active", 23, 85},
      {"tab_single_inactive", 23, 85},
      {"tab_cycle_active", 23, 85},
      {"tab_cycle_inactive", 23, 85},
      {"dialog_background", 299, 244},
      {"name_picture", 249, 73},
      {"hand_cursor", 32, 32, 6, 0},  // the hot spot at the fingertip
  };
  const auto index = static_cast<std::size_t>(image);
  if (image == Image::None || index > std::size(kImages)) return kNone;
  return kImages[index - 1];
}

Image tabImage(TabImage image) {
  switch (image) {
    case TabImage::SingleActive:
      return Image::TabSingleActive;
    case TabImage::SingleInactive:
      return Image::TabSingleInactive;
    case TabImage::CycleActive:
      return Image::TabCycleActive;
    case TabImage::CycleInactive:
      return Image::TabCycleInactive;
    case TabImage::None:
      break;
  }
  return Image::None;
}

bool operator==(const Element& a, const Element& b) {
  return a.name == b.name && a.kind == b.kind && a.parent == b.parent && a.place == b.place &&
         a.text == b.text && a.toolTip == b.toolTip && a.forCheckBox == b.forCheckBox &&
         a.tabIndex == b.tabIndex && a.z == b.z && a.background == b.background &&
         a.foreground == b.foreground && a.litForeground == b.litForeground && a.image == b.image &&
         a.fit == b.fit && a.cursor == b.cursor && a.bold == b.bold && a.underline == b.underline &&
         a.align == b.align && a.wordWrap == b.wordWrap && a.maxLength == b.maxLength &&
         a.sorted == b.sorted && a.enabled == b.enabled && a.visible == b.visible &&
         a.hoverRole == b.hoverRole;
}

const Form& mainWindowForm() {
  static const Form form = buildMainWindow();
  return form;
}

const Form& addMapForm() {
  static const Form form = buildAddMap();
  return form;
}

const Form& addModForm() {
  static const Form form = buildAddMod();
  return form;
}

const Form& editModForm() {
  static const Form form = buildEditMod(addModForm());
  return form;
}

const Form& helpForm() {
  static const Form form =
      infoDialog("Help", "Help", kHelpLine, {960, 240, 2535, 855}, {1200, 600, 1935, 255},
                 "For further information please consult readme.txt", {960, 960, 2175, 375});
  return form;
}

const Form& creditsForm() {
  static const Form form =
      infoDialog("copyright", "Credits", kCreditsLine, {840, 240, 2535, 855},
                 {1440, 600, 1935, 255}, "Version: 2.0", {1680, 960, 975, 255});
  return form;
}

const Form& formOf(Window window) {
  switch (window) {
    case Window::AddMap:
      return addMapForm();
    case Window::AddMod:
      return addModForm();
    case Window::EditMod:
      return editModForm();
    case Window::Help:
      return helpForm();
    case Window::Credits:
      return creditsForm();
    case Window::Main:
      break;
  }
  return mainWindowForm();
}

const Element* findElement(const Form& form, std::string_view name) {
  for (const Element& element : form.elements) {
    if (element.name == name) return &element;
  }
  return nullptr;
}

std::vector<const Element*> tabOrder(const Form& form) {
  std::vector<const Element*> order;
  for (const Element& element : form.elements) {
    if (element.tabIndex >= 0) order.push_back(&element);
  }
  std::sort(order.begin(), order.end(),
            [](const Element* a, const Element* b) { return a->tabIndex < b->tabIndex; });
  return order;
}

std::vector<const Element*> drawingOrder(const Form& form, std::string_view parent) {
  std::vector<const Element*> order;
  for (const Element& element : form.elements) {
    if (element.parent == parent) order.push_back(&element);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Element* a, const Element* b) { return a->z < b->z; });
  return order;
}

}  // namespace tfp::forms
