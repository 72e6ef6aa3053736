// One window of the program, built from its rows in the window tables: the focusable elements
// (lists, text boxes, check boxes, buttons) as child windows made in the tab order, everything
// else (labels, pictures, shapes, panels) painted by the window itself in drawing order and found
// under the pointer from the rows. What each element does is left to the window's view.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check.h"
#include "forms/element_keys.h"
#include "logic/hover_rules.h"
#include "win32/util.h"

namespace tfp::win32 {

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
  // The window's tool tip control.
  HWND toolTips() const { return toolTip_; }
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
  std::string toolTipText(std::string_view name) const;
  // Whether the image button's hover image is shown.
  bool hoverVisible() const { return shownVisible(keys::kImageButtonHover); }

  // Shows the view's state; raises no handler.
  virtual void refresh() = 0;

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
  // A check box: 0 off, 1 on, 2 greyed.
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
  struct Live {
    const forms::Element* row = nullptr;
    int parent = -1;  // index of the holding element, -1: the window
    HWND control = nullptr;
    bool visible = true;
    bool enabled = true;
    std::string text;
    forms::Image image = forms::Image::None;
    bool lit = false;
    unsigned long long listRevision = ~0ULL;
    std::string toolTip;  // a tool tip given by the view, over the table's
    bool hasToolRect = false;
  };

  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR data);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  // The window's own drawing, everything but its controls, kept between paints and drawn again
  // only after something on it changed: the controls ask for the background behind them each
  // time they paint (WM_PRINTCLIENT), and it is copied, not drawn, for each.
  HDC canvas();
  void dropCanvas();
  void copyCanvas(HDC dc, const RECT& area);
  // Sets the pointer of the element under it, if it has one of its own.
  bool setElementCursor();
  // The window became active or inactive; true when the focus went back to a control.
  bool activated(bool active);

  int indexOf(std::string_view name) const;
  const Live* live(std::string_view name) const;
  Live* live(std::string_view name);
  bool isControl(const forms::Element& element) const;
  // An element's place in twips inside the window.
  forms::Rect windowTwips(int index) const;
  RECT pixels(int index) const;
  bool effectivelyVisible(int index) const;
  // Where the pointer may find or see an element: its place cut at its holders'.
  RECT visibleArea(int index) const;
  int hitTest(POINT point) const;

  // The window's outer size for its client area at its scale.
  SIZE frameSize() const;
  // Where a frame of `size` lies centred on the main window or on the screen's work area.
  POINT centredCorner(SIZE size) const;
  void makeControls();
  void makeToolTips();
  // Sizes the window and places every control again at the window's scale.
  void layout();
  void applyVisibility();
  void invalidate(int index);
  HFONT font(bool bold, bool underline);
  void dropFonts();
  void paint(HDC dc, const RECT& client);
  void paintElement(HDC dc, int index);
  void pointerAt(POINT point);
  HBRUSH brush(COLORREF colour);
  LRESULT controlColours(HDC dc, HWND control);

  const forms::Form& form_;
  std::vector<Live> elements_;
  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  HWND toolTip_ = nullptr;
  HWND savedFocus_ = nullptr;
  UINT dpi_ = 96;
  int refreshing_ = 0;
  int pressed_ = -1;  // the painted element a left press started on
  HDC canvas_ = nullptr;
  HBITMAP canvasBitmap_ = nullptr;
  HGDIOBJ canvasOld_ = nullptr;
  SIZE canvasSize_ = {};
  bool canvasCurrent_ = false;
  std::map<int, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace tfp::win32
