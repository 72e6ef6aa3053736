// The Windows program at the keyboard: Tab round every window, Enter and Escape in the dialogs,
// the focus seen on every kind of control, and text boxes and tool tips at their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "logic/dialog_logic.h"
#include "logic/focus_order.h"
#include "logic/form_geometry.h"
#include "logic/launch_menu.h"
#include "win32_view_fixture.h"
// After <windows.h>, which it needs.
#include <commctrl.h>

namespace tfp::win32::testing {
namespace {

using Lines = std::vector<std::string>;
using Ring = std::vector<std::string_view>;

// The pixels of a part of a window's client area, as it shows them now.
class Pixels {
 public:
  Pixels(HWND window, const RECT& area) : width_(area.right - area.left) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC screen = ::GetDC(window);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -(area.bottom - area.top);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width_, area.bottom - area.top, screen, area.left, area.top, SRCCOPY);
    ::GdiFlush();
    const auto* first = static_cast<const DWORD*>(bits);
    pixels_.assign(first, first + width_ * (area.bottom - area.top));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(window, screen);
  }
  bool operator==(const Pixels& other) const { return pixels_ == other.pixels_; }
  bool operator!=(const Pixels& other) const { return pixels_ != other.pixels_; }
  // 0x00RRGGBB
  DWORD at(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF;
  }
  int width() const { return width_; }
  int height() const { return static_cast<int>(pixels_.size()) / std::max(width_, 1); }

 private:
  int width_;
  std::vector<DWORD> pixels_;
};

RECT inflated(RECT r, int by) {
  ::InflateRect(&r, by, by);
  return r;
}

class KeyboardTest : public Win32ViewTest {
 protected:
  void SetUp() override {
    Win32ViewTest::SetUp();
    writeDataFolder("q2dm1/", "ctf/");
    writeRecord("ctf", recordWith("ctf", "5"));
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});  // ctf loaded: all on
  }

  // The ring Tab goes round in a window now, by the shared rules.
  static Ring ringOf(FormWindow& window) {
    return logic::tabRing(window.form(), [&window](const forms::Element& e) {
      HWND c = window.control(e.name);
      return c && ::IsWindowEnabled(c) && ::IsWindowVisible(c);
    });
  }

  // Tab (or Shift+Tab) as the message loop hands it to the window.
  void tab(FormWindow& window, bool back = false) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = back ? 0x80 : 0;
    ::SetKeyboardState(keys);
    MSG key = {::GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {0, 0}};
    EXPECT_FALSE(program().preTranslate(key));
    EXPECT_TRUE(::IsDialogMessageW(window.hwnd(), &key));
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
  }

  // A key as the message loop hands it to the program first; true when the program took it.
  bool key(HWND to, WPARAM code) {
    const MSG down = {to, WM_KEYDOWN, code, 1, 0, {0, 0}};
    return program().preTranslate(down);
  }

  std::string focusedName(FormWindow& window) {
    return std::string(window.elementOf(::GetFocus()));
  }

  void goesRound(FormWindow& window) {
    const Ring ring = ringOf(window);
    ASSERT_FALSE(ring.empty());
    ::SetFocus(window.control(ring.front()));
    for (std::size_t step = 1; step <= 2 * ring.size(); ++step) {
      tab(window);
      EXPECT_EQ(focusedName(window), ring[step % ring.size()]) << step;
    }
    for (std::size_t step = 1; step <= ring.size(); ++step) {
      tab(window, true);
      EXPECT_EQ(focusedName(window), ring[(ring.size() - step) % ring.size()]) << step;
    }
  }
};

TEST_F(KeyboardTest, TabGoesRoundEveryFieldThatIsOnInEachWindow) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  goesRound(w);
  click(w, "Command6");
  FormWindow* add = dialog(Window::AddMod);
  ASSERT_NE(add, nullptr);
  click(*add, "opck2");  // its two fields join the ring
  EXPECT_EQ(ringOf(*add),
            (Ring{"mname", "fname", "opck1", "opck2", "opcpt2", "opcl2", "opck3", "cfgck"}));
  goesRound(*add);
  click(w, "Command2");
  ASSERT_NE(dialog(Window::AddMap), nullptr);
  goesRound(*dialog(Window::AddMap));
}

TEST_F(KeyboardTest, EnterAndEscapeFinishEveryDialog) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();

  // Escape in add mod discards what was typed.
  click(w, "Command6");
  FormWindow* add = dialog(Window::AddMod);
  ASSERT_NE(add, nullptr);
  type(*add, "mname", L"Other");
  EXPECT_TRUE(key(control(*add, "mname"), VK_ESCAPE));
  EXPECT_EQ(dialog(Window::AddMod), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/\r\n");

  // Enter on a check box is the box's; in a text box it is QUIT.
  click(w, "Command6");
  add = dialog(Window::AddMod);
  ASSERT_NE(add, nullptr);
  EXPECT_FALSE(key(control(*add, "opck3"), VK_RETURN));
  type(*add, "mname", L"CTF2");
  EXPECT_TRUE(key(control(*add, "fname"), VK_RETURN));
  EXPECT_EQ(dialog(Window::AddMod), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/CTF2/\r\n");

  // Edit mod: Enter in the folder name rewrites the record and closes.
  clickRow(w, "List2", 0);
  click(w, "Command8");
  FormWindow* edit = dialog(Window::EditMod);
  ASSERT_NE(edit, nullptr);
  type(*edit, "fname", L"ctfnew");
  EXPECT_TRUE(key(control(*edit, "fname"), VK_RETURN));
  EXPECT_EQ(dialog(Window::EditMod), nullptr);
  EXPECT_EQ(recordFileLines("ctf").at(0), "ctfnew");

  // Escape in add map adds nothing.
  click(w, "Command2");
  FormWindow* addMap = dialog(Window::AddMap);
  ASSERT_NE(addMap, nullptr);
  type(*addMap, "Text1", L"q2dm9");
  EXPECT_TRUE(key(control(*addMap, "Text1"), VK_ESCAPE));
  EXPECT_EQ(dialog(Window::AddMap), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/\r\n");

  // Help, opened with Space on its focused button (which is not told of its focus), closes with
  // Escape; Credits opens its link with Enter, then closes.
  ::SetFocus(control(w, "Command5"));
  pressKey(w, "Command5", VK_SPACE);
  ASSERT_NE(dialog(Window::Help), nullptr);
  EXPECT_TRUE(key(dialog(Window::Help)->hwnd(), VK_ESCAPE));
  EXPECT_EQ(dialog(Window::Help), nullptr);
  EXPECT_TRUE(documents.empty());
  click(w, "Command4");
  ASSERT_NE(dialog(Window::Credits), nullptr);
  EXPECT_TRUE(key(dialog(Window::Credits)->hwnd(), VK_RETURN));
  EXPECT_EQ(documents.size(), 1u);
  EXPECT_EQ(dialog(Window::Credits), nullptr);

  // In the main window Escape is nobody's.
  EXPECT_FALSE(key(control(w, "List2"), VK_ESCAPE));
  EXPECT_TRUE(messages.empty());
}

// A bare check box shows its focus as a frame around it, drawn by the window, and a button its
// frame inside its edge, a pixel clear of its text all round; neither looks different without
// the focus.
TEST_F(KeyboardTest, CheckBoxesAndButtonsShowTheirFocus) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  // As after a first Tab: the window shows the focus from now on.
  ::SendMessageW(w.hwnd(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  const auto focusOn = [&](const char* name) { ::SetFocus(name ? control(w, name) : nullptr); };
  // The check box: its surroundings change only while it has the focus.
  const RECT around = inflated(w.placeOf("sweapons"), logic::scalePixels(2, w.dpi()) + 1);
  focusOn("Text1");
  const Pixels before(w.hwnd(), around);
  focusOn("sweapons");
  const Pixels focused(w.hwnd(), around);
  EXPECT_NE(focused, before);
  focusOn("Text1");
  EXPECT_EQ(Pixels(w.hwnd(), around), before);

  // Each button of one line of text: the changed pixels frame the text and never touch it.
  for (const char* button : {"Command8", "Command7", "Command6", "Command5", "Command4"}) {
    SCOPED_TRACE(button);
    HWND b = control(w, button);
    RECT client;
    ::GetClientRect(b, &client);
    focusOn("Text1");
    const Pixels rest(b, client);
    focusOn(button);
    const Pixels lit(b, client);
    focusOn("Text1");
    EXPECT_EQ(Pixels(b, client), rest);
    // The text: the pixels of the text's colour inside the raised edge.
    const DWORD text = ::GetSysColor(COLOR_BTNTEXT);
    const DWORD textRgb = (GetRValue(text) << 16) | (GetGValue(text) << 8) | GetBValue(text);
    RECT ink = {rest.width(), rest.height(), 0, 0};
    int changed = 0;
    for (int y = 2; y < rest.height() - 2; ++y) {
      for (int x = 2; x < rest.width() - 2; ++x) {
        if (rest.at(x, y) != textRgb) continue;
        ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
               std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
      }
    }
    ASSERT_LT(ink.left, ink.right) << "the button shows its text";
    for (int y = 0; y < rest.height(); ++y) {
      for (int x = 0; x < rest.width(); ++x) {
        if (lit.at(x, y) == rest.at(x, y)) continue;
        ++changed;
        // A pixel of space at least between the frame and the text.
        EXPECT_FALSE(x >= ink.left - 2 && x < ink.right + 2 && y >= ink.top - 2 &&
                     y < ink.bottom + 2)
            << "the focus touches the text at " << x << "," << y;
      }
    }
    EXPECT_GT(changed, 0) << "the focus shows";
  }
}

// A text box's line lies in the middle of its place, which is all in the box's colour; a click
// above the line still puts the caret in the box.
TEST_F(KeyboardTest, TextBoxesShowTheirLineInTheMiddleOfTheirPlace) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  for (const char* name : {"sfrag", "Text1", "scfgfile"}) {
    SCOPED_TRACE(name);
    const RECT place = w.placeOf(name);
    RECT edit;
    ::GetWindowRect(control(w, name), &edit);
    ::MapWindowPoints(nullptr, w.hwnd(), reinterpret_cast<POINT*>(&edit), 2);
    EXPECT_EQ(edit.left, place.left);
    EXPECT_EQ(edit.right, place.right);
    // One line of the window's font, which is lower than each of these places.
    HDC dc = ::GetDC(control(w, name));
    HGDIOBJ old = ::SelectObject(
        dc, reinterpret_cast<HFONT>(::SendMessageW(control(w, name), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(control(w, name), dc);
    EXPECT_EQ(edit.bottom - edit.top, std::min(metrics.tmHeight, place.bottom - place.top));
    // As far from the top as from the bottom, give or take the odd pixel.
    EXPECT_LE(std::abs((edit.top - place.top) - (place.bottom - edit.bottom)), 1);
    EXPECT_EQ(edit.top, w.controlPlace(name).top);
    if (edit.top > place.top) {
      const Pixels above(w.hwnd(), {place.left, place.top, place.right, edit.top});
      EXPECT_EQ(above.at(0, 0), 0x35A886u) << "teal";
    }
  }
  // The frag limit's line is lower than its place (17 pixels at 100 %): a click above it.
  const RECT place = w.placeOf("sfrag");
  ASSERT_GT(w.controlPlace("sfrag").top, place.top);
  ::SetFocus(control(w, "Text1"));
  const LPARAM top = MAKELPARAM((place.left + place.right) / 2, place.top);
  ::SendMessageW(w.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, top);
  ::SendMessageW(w.hwnd(), WM_LBUTTONUP, 0, top);
  EXPECT_EQ(::GetFocus(), control(w, "sfrag"));
}

// The launch button's tool tip wraps at a width that grows with the scale; its last line tells
// the key that reaches the button.
TEST_F(KeyboardTest, TheLaunchToolTipWrapsAndNamesItsKey) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  EXPECT_EQ(::SendMessageW(w.toolTips(), TTM_GETMAXTIPWIDTH, 0, 0),
            logic::toolTipMaxWidth(w.dpi()));
  const std::string tip = w.toolTipText("Picture2");
  EXPECT_EQ(tip.substr(tip.rfind('\n') + 1), logic::kLaunchKeyHint);
}

}  // namespace
}  // namespace tfp::win32::testing
