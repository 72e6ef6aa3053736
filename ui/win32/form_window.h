// One window of the program, built from its rows in the window tables: the focusable elements
// (lists, text boxes, check boxes, buttons) as child windows made in the tab order, everything
// else (labels, pictures, shapes, panels) painted by the window itself in drawing order and found
// under the pointer from the rows. What each element does is left to the window's view.
// Its code is split by job: form_window.cpp (the core and lookups), form_building.cpp (the window
// and its controls), form_tool_tips.cpp, form_layout.cpp (places and scale), form_refresh.cpp
// (what refresh() shows), form_painting.cpp and form_messages.cpp; the arithmetic of places is
// logic::FormGeometry.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check.h"
#include "forms/accessibility.h"
#include "forms/element_keys.h"
#include "logic/dialog_logic.h"
#include "logic/form_geometry.h"
#include "logic/hover_rules.h"
#include "win32/util.h"

namespace tfp::win32 {

// The role a Windows screen reader is told (MSAA's ROLE_SYSTEM_...) for a role of the window
// tables; a decoration is a graphic.
LONG msaaRole(forms::AccessibleRole role);

class FormWindow {
 public:
  explicit FormWindow(const forms::Form& form);
  virtual ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Makes the window and its controls, hidden, centred on the screen or on `owner` as the form
  // places it.
  bool create(HWND owner);
  // Shows the window, brings it to the front and gives the form's focus element the focus.
  void show();
  void bringToFront();
  // Destroys the window (it stays destroyed; the object lives on until its owner drops it).
  void destroy();

  HWND hwnd() const { return hwnd_; }
  // The window's tool tip control, made with its tools when first needed: when the pointer first
  // reaches the window, or when asked for.
  HWND toolTips();
  const forms::Form& form() const { return form_; }
  UINT dpi() const { return dpi_; }
  // The child window of a control element, or nullptr.
  HWND control(std::string_view name) const;
  // An element's place in the window's client area, in pixels.
  RECT placeOf(std::string_view name) const;
  // The element under a point of the client area, as the pointer finds it (the topmost visible
  // one; an element of a panel or picture only inside its holder), or nullptr for the background.
  const forms::Element* elementAt(POINT point) const;

  // What the window shows now of an element.
  bool shownVisible(std::string_view name) const;
  bool shownEnabled(std::string_view name) const;
  const std::string& shownText(std::string_view name) const;
  forms::Image shownImage(std::string_view name) const;
  bool shownLit(std::string_view name) const;
  // The text the tool tip control holds for a painted element (empty: none).
  std::string toolTipText(std::string_view name);
  // The font an element's text is set in, at the window's dpi.
  HFONT fontOf(std::string_view name);
  // Whether the image button's hover image is shown.
  bool hoverVisible() const { return shownVisible(keys::kImageButtonHover); }

  // Shows the view's state; raises no handler.
  virtual void refresh() = 0;

  // Enter or Escape reached the window while `focused` had the focus (empty: no element); true
  // when the window took the key. Only the dialogs take them.
  virtual bool dialogKeyPressed(logic::DialogKey /*key*/, std::string_view /*focused*/) {
    return false;
  }
  // The element of one of the window's controls, or empty.
  std::string_view elementOf(HWND control) const;
  // Where a control lies in the client area: its element's place, but a text box only as high as
  // its line, in the middle of its place (which the window paints in the box's colour).
  RECT controlPlace(std::string_view name);

 protected:
  // A notification of a control (WM_COMMAND), outside a refresh.
  virtual void controlCommand(const forms::Element& /*element*/, HWND /*control*/, int /*code*/) {}
  // A message to a control before the control sees it; a value when the view handled it.
  virtual std::optional<LRESULT> controlMessage(const forms::Element& /*element*/, HWND /*control*/,
                                                UINT /*message*/, WPARAM /*wParam*/,
                                                LPARAM /*lParam*/) {
    return std::nullopt;
  }
  // A click (left press and release over the same painted element).
  virtual void elementClicked(const forms::Element& /*element*/) {}
  // The pointer moved over an element (nullptr: the background), after the hover image has
  // followed it.
  virtual void pointerMoved(const forms::Element* /*element*/) {}
  // WM_CONTEXTMENU: the right button released over an element (nullptr: the background, or a
  // control that left the menu to the window), at a point of the screen.
  virtual void contextMenuAt(const forms::Element* /*element*/, POINT /*screen*/) {}
  // The window and its controls have been made (before it is shown).
  virtual void created() {}
  // The close box, or the system ending the session.
  virtual void closeBoxClicked() { destroy(); }
  virtual void sessionEnding() {}
  // The window has gone.
  virtual void destroyed() {}

  // Mirror setters for refresh(): each changes what is shown only when it differs.
  void showVisible(std::string_view name, bool visible);
  void showEnabled(std::string_view name, bool enabled);
  // A label's caption, or a text box's text (the box keeps its caret when nothing changes).
  void showText(std::string_view name, const std::string& text);
  void showImage(std::string_view name, forms::Image image);
  void showLit(std::string_view name, bool lit);
  // A check box.
  void showCheck(std::string_view name, Check value);
  // A painted element's tool tip, which need not be in the table (an empty text takes it away).
  void showToolTip(std::string_view name, const std::string& text);
  // A list's items (when `revision` differs from the one shown) and selection.
  void showList(std::string_view name, const std::vector<std::string>& items,
                unsigned long long revision, int selected);

  // What a single-line text box keeps of the user's edit that left it as it is now: nullopt when
  // nothing changed from `before` (an edit the box refused still notifies), else the kept text,
  // which the box then shows.
  std::optional<std::string> editedText(HWND control, const std::string& before);

  // True while refresh() runs: notifications then come from the program, not from the user.
  bool refreshing() const { return refreshing_ > 0; }
  class RefreshGuard {
   public:
    explicit RefreshGuard(FormWindow& window) : window_(window) { ++window_.refreshing_; }
    ~RefreshGuard() { --window_.refreshing_; }
    RefreshGuard(const RefreshGuard&) = delete;
    RefreshGuard& operator=(const RefreshGuard&) = delete;

   private:
    FormWindow& window_;
  };

 private:
  // What the window shows of an element beyond the geometry (which keeps its visibility).
  struct Live {
    HWND control = nullptr;
    bool enabled = true;
    std::string text;
    forms::Image image = forms::Image::None;
    bool lit = false;
    unsigned long long listRevision = ~0ULL;
    std::string toolTip;  // a tool tip given by the view, over the table's
    bool toolTipGiven = false;
    bool hasToolRect = false;
    HWND standIn = nullptr;  // a painted element's stand-in for screen readers
    // The window procedures of the control's and the stand-in's classes, which controlProc hands
    // their messages on to.
    WNDPROC controlClassProc = nullptr;
    WNDPROC standInClassProc = nullptr;
  };

  static constexpr int kNone = logic::FormGeometry::kNone;
  // A control's child-window id is this plus its element's index.
  static constexpr int kFirstControlId = 1000;
  static constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  static constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

  // The class core and lookups (form_window.cpp). Elements are known by their index in the
  // form's rows, kNone for none.
  int indexOf(std::string_view name) const { return geometry_.indexOf(name); }
  const forms::Element& row(int index) const { return geometry_.row(index); }
  Live& element(int index);
  const Live& element(int index) const;
  const Live* live(std::string_view name) const;
  Live* live(std::string_view name);
  // The element of a control's child-window id, or kNone.
  int indexOfControlId(LONG_PTR id) const;
  static bool isControl(const forms::Element& element);

  // Building (form_building.cpp): the controls, made in the tab order.
  void makeControls();
  RECT controlPixels(int index);

  // Screen readers (form_accessibility.cpp): the painted elements' stand-ins, and the accessible
  // objects of the controls and stand-ins, named from the window tables.
  void makeStandIns();
  // The name a screen reader reads for an element now, from the texts the window shows.
  std::string spokenName(int index) const;
  // Gives a painted element's stand-in its name again, after the element's text changed.
  void nameStandIn(int index);
  // The answer to WM_GETOBJECT for a control's or stand-in's own object.
  LRESULT accessibleObject(int index, HWND window, WPARAM flags);

  // Tool tips (form_tool_tips.cpp), beside showToolTip and toolTipText above. The control and
  // its tools are made when first needed: a start pays nothing for them before the first paint.
  void makeToolTips();
  // Gives the tool tip control the view's tip of a painted element.
  void applyToolTip(int index);
  // Hands a mouse message of the window or of one of its controls to the tool tip control (the
  // tools do not subclass the windows: see controlProc).
  void relayToToolTips(HWND from, UINT message, WPARAM wParam, LPARAM lParam);
  // Moves the painted elements' tool tip areas to their places at the window's scale.
  void placeToolTips();
  // Where an element's tip shows on the window: where it can be seen.
  RECT toolArea(int index) const;

  // Layout and scale (form_layout.cpp).
  // An element's place in the client area, and the part of it the pointer finds or sees.
  RECT pixels(int index) const;
  RECT visibleArea(int index) const;
  int hitTest(POINT point) const;
  // The window's outer size for its client area at its scale.
  SIZE frameSize() const;
  // Where a frame of `size` lies centred on the main window or on the screen's work area.
  POINT centredCorner(SIZE size) const;
  // Sizes the window and places every control again at the window's scale.
  void layout();

  // What refresh() shows (form_refresh.cpp), beside the setters above.
  void applyVisibility();
  void invalidate(int index);

  // Painting (form_painting.cpp). The window's own drawing, everything but its controls, kept
  // between paints and drawn again only after something on it changed: the controls ask for the
  // background behind them each time they paint (WM_PRINTCLIENT), and it is copied, not drawn,
  // for each.
  HDC canvas();
  void dropCanvas();
  void copyCanvas(HDC dc, const RECT& area);
  void paint(HDC dc, const RECT& client);
  // The painted elements that `holder` holds (the window's own for an empty name), bottom first,
  // each cut at its drawing area and followed by what it holds.
  void paintHeld(HDC dc, std::string_view holder);
  void paintElement(HDC dc, int index);
  void paintLabel(HDC dc, int index, const RECT& place);
  void paintPicture(HDC dc, int index, const RECT& place);
  void paintEllipse(HDC dc, const forms::Element& row, const RECT& place);
  void paintLine(HDC dc, const forms::Element& row, const RECT& place);
  // The focus of a bare check box, a dotted frame around it (the box fills its control, so its own
  // focus would be drawn nowhere); and the frame of a button, at its inner edge rather than
  // through its text.
  void paintCheckBoxFocus(HDC dc);
  void paintButtonFocus(HWND button);
  RECT checkBoxFocusFrame(int index) const;
  // A control's text and background colours; 0 when it keeps the system's.
  LRESULT controlColours(HDC dc, HWND control);
  HFONT font(bool bold, bool underline);
  // The height of a line of text in that font, measured once per font.
  int lineHeight(bool bold, bool underline);
  void dropFonts();
  HBRUSH brush(COLORREF colour);

  // Messages (form_messages.cpp): one handler each, the answer or nullopt for the default one.
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The controls' and stand-ins' procedure, put in front of their classes' own: the window is
  // found from the child window's user data, and its class procedure from the child's id. (Not
  // SetWindowSubclass, which looks its chain up in a window property for each message: a call
  // to the wine server each time under wine.)
  static LRESULT CALLBACK controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  // Puts controlProc in front of a child window's class procedure; that procedure.
  WNDPROC subclassChild(HWND child);
  // What the child's class does with a message.
  LRESULT classProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) const;
  // The check boxes' and buttons' messages, for their focus.
  LRESULT checkBoxMessage(int index, HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT buttonMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> onPaint();
  std::optional<LRESULT> onPrintClient(HDC dc);
  std::optional<LRESULT> onSystemColoursChanged();
  std::optional<LRESULT> onEraseBackground();
  std::optional<LRESULT> onControlColour(HDC dc, HWND control);
  std::optional<LRESULT> onCommand(int id, int code, HWND control);
  std::optional<LRESULT> onMouseMove(POINT point);
  std::optional<LRESULT> onLeftButtonDown(POINT point);
  std::optional<LRESULT> onLeftButtonDoubleClick();
  std::optional<LRESULT> onLeftButtonUp(POINT point);
  std::optional<LRESULT> onSetCursor(HWND window, int hitArea);
  std::optional<LRESULT> onActivate(bool active);
  std::optional<LRESULT> onDpiChanged(UINT dpi, const RECT& suggested);
  std::optional<LRESULT> onContextMenu(POINT screen, bool fromKeyboard);
  std::optional<LRESULT> onClose();
  std::optional<LRESULT> onQueryEndSession();
  std::optional<LRESULT> onEndSession(bool ending);
  // WM_NCDESTROY, the window's last message: it forgets its controls.
  void onFinalDestroy();
  // The pointer is at a point of the client area, over the window or one of its controls.
  void pointerAt(POINT point);

  const forms::Form& form_;
  logic::FormGeometry geometry_;
  std::vector<Live> elements_;
  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  HWND toolTip_ = nullptr;
  HWND savedFocus_ = nullptr;
  UINT dpi_ = 96;
  int refreshing_ = 0;
  int pressed_ = kNone;  // the painted element a left press started on
  HDC canvas_ = nullptr;
  HBITMAP canvasBitmap_ = nullptr;
  HGDIOBJ canvasOld_ = nullptr;
  SIZE canvasSize_ = {};
  bool canvasCurrent_ = false;
  std::map<int, HFONT> fonts_;
  std::map<int, int> lineHeights_;
  std::map<COLORREF, HBRUSH> brushes_;
  bool standInsMade_ = false;  // the painted elements' stand-ins, made when first asked for
};

}  // namespace tfp::win32
