// The windows' texts in the fonts the Windows program sets them in, at 96 and 192 dpi: every text
// of the window tables fits its box without an unplanned line break, and bold texts are bold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/text_wrap.h"
#include "logic/window_faces.h"
#include "win32/util.h"
#include "win32_view_fixture.h"

namespace tfp::win32::testing {
namespace {

// How much a text in the font darkens a white ground.
long ink(HFONT font, const std::wstring& text) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 1000;
  info.bmiHeader.biHeight = -80;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
  RECT all = {0, 0, 1000, 80};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  HGDIOBJ oldFont = ::SelectObject(dc, font);
  ::SetTextColor(dc, RGB(0, 0, 0));
  ::SetBkMode(dc, TRANSPARENT);
  ::TextOutW(dc, 2, 2, text.c_str(), static_cast<int>(text.size()));
  ::GdiFlush();
  long dark = 0;
  const auto* pixel = static_cast<const unsigned char*>(bits);
  for (int i = 0; i < 1000 * 80; ++i) dark += 255 - pixel[4 * i + 1];  // the green of each
  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldBitmap);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  return dark;
}

class WindowFontsTest : public Win32ViewTest, public ::testing::WithParamInterface<UINT> {
 protected:
  void SetUp() override {
    Win32ViewTest::SetUp();
    writeDataFolder("q2dm1/", "ctf/");
    writeRecord("ctf", recordWith("ctf", "5"));
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});  // the mod selected, to edit
  }

  // Moves the window to `dpi` as Windows does when it reaches a screen of that dpi.
  static void moveToDpi(FormWindow& window, UINT dpi) {
    if (window.dpi() == dpi) return;
    RECT place;
    ::GetWindowRect(window.hwnd(), &place);
    ::SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&place));
  }

  // Every labelled element's text in its font, measured as the window paints it.
  static void expectTextsFitAndBoldIsBold(FormWindow& window) {
    HDC dc = ::GetDC(window.hwnd());
    for (const forms::Element& row : window.form().elements) {
      if (row.kind != forms::Kind::Label && row.kind != forms::Kind::Button) continue;
      const std::string name(row.name);
      HFONT font = window.fontOf(row.name);
      ASSERT_NE(font, nullptr) << name;
      HGDIOBJ old = ::SelectObject(dc, font);
      TEXTMETRICW metrics = {};
      ::GetTextMetricsW(dc, &metrics);
      wchar_t face[LF_FACESIZE] = {};
      ::GetTextFaceW(dc, LF_FACESIZE, face);
      EXPECT_EQ(metrics.tmWeight >= FW_BOLD, row.bold) << name << " in " << narrow(face);
      EXPECT_EQ(metrics.tmUnderlined != 0, row.underline) << name;
      if (row.bold) {
        // Bold shows: its strokes cover more of the screen than the regular weight's.
        LOGFONTW regular = {};
        ::GetObjectW(font, sizeof(regular), &regular);
        regular.lfWeight = FW_NORMAL;
        HFONT regularFont = ::CreateFontIndirectW(&regular);
        const std::wstring sample = row.text.empty() ? L"Bold and regular" : widen(row.text);
        const long boldInk = ink(font, sample);
        const long regularInk = ink(regularFont, sample);
        ::DeleteObject(regularFont);
        EXPECT_GT(boldInk, regularInk * 115 / 100) << name << " in " << narrow(face);
      }
      const auto width = [dc](std::string_view piece) {
        const std::wstring wide = widen(piece);
        SIZE size = {};
        ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
      };
      const RECT place = window.placeOf(row.name);
      const int boxWidth = place.right - place.left;
      const int boxHeight = place.bottom - place.top;
      const std::string text(row.text);
      const std::string seen = name + " \"" + text + "\" in " + narrow(face) + " " +
                               std::to_string(metrics.tmHeight) + " px, box " +
                               std::to_string(boxWidth) + " x " + std::to_string(boxHeight);
      if (!text.empty() && row.kind == forms::Kind::Button) {
        EXPECT_LE(width(text), boxWidth) << seen;
      } else if (!text.empty()) {
        std::vector<std::string> lines = logic::wrapLines(text, boxWidth, width);
        for (std::string& line : lines) {
          line.erase(line.find_last_not_of(' ') + 1);
          EXPECT_LE(width(line), boxWidth) << seen << ": \"" << line << "\" is cut";
        }
        // No line is cut above its baseline.
        EXPECT_LE((static_cast<int>(lines.size()) - 1) * metrics.tmHeight + metrics.tmAscent,
                  boxHeight)
            << seen << ": " << lines.size() << " lines, the last cut";
        // It breaks into as many lines as in the windows' own face at 96 dpi.
        HFONT classic =
            ::CreateFontW(-11, 0, 0, 0, row.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
        ::SelectObject(dc, classic);
        wchar_t classicFace[LF_FACESIZE] = {};
        ::GetTextFaceW(dc, LF_FACESIZE, classicFace);
        if (narrow(classicFace) == forms::kFontFamily) {
          const std::size_t classicLines =
              logic::wrapLines(text, forms::toPixels(row.place).width, width).size();
          EXPECT_EQ(lines.size(), classicLines) << seen << ": wraps";
        }
        ::SelectObject(dc, font);
        ::DeleteObject(classic);
      }
      ::SelectObject(dc, old);
    }
    ::ReleaseDC(window.hwnd(), dc);
  }
};

TEST_P(WindowFontsTest, EveryTextFitsItsBoxAndBoldIsBold) {
  const UINT dpi = GetParam();
  ASSERT_NO_FATAL_FAILURE(start());
  for (Window which : {Window::Main, Window::AddMap, Window::AddMod, Window::EditMod, Window::Help,
                       Window::Credits}) {
    if (which != Window::Main) program().host().showWindow(which);
    FormWindow* window = which == Window::Main ? &mainWindow() : dialog(which);
    ASSERT_NE(window, nullptr) << int(which);
    moveToDpi(*window, dpi);
    ASSERT_EQ(window->dpi(), dpi);
    SCOPED_TRACE(window->form().caption);
    expectTextsFitAndBoldIsBold(*window);
    if (which != Window::Main) program().host().closeWindow(which);
  }
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwoTimes, WindowFontsTest, ::testing::Values(96u, 192u));

}  // namespace
}  // namespace tfp::win32::testing
