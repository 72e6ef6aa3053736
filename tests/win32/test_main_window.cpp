// The main window of the Windows program, made for real and driven with window messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "launch.h"
#include "logic/form_geometry.h"
#include "logic/launch_menu.h"
#include "logic/main_events.h"
#include "win32/images.h"
#include "win32_view_fixture.h"

// The tool tips' messages; after windows.h, which the fixture brings.
#include <commctrl.h>

namespace tfp::win32::testing {
namespace {

using tfp::testing::crlf;
using Lines = std::vector<std::string>;

class MainWindowTest : public Win32ViewTest {
 protected:
  // Maps q2dm1 and q2dm2, the mods ctf (frag limit 5) and dm (frag limit 7), and the settings.
  void writeData(const Lines& settings) {
    writeDataFolder("q2dm1/q2dm2/", "ctf/dm/");
    writeRecord("ctf", recordWith("ctf", "5"));
    writeRecord("dm", recordWith("dm", "7"));
    writeCrlfLines("tvnFiles/settings.tvn", settings);
  }
};

TEST_F(MainWindowTest, FirstStartShowsAnEmptyWindowWithTheModListFocused) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  EXPECT_EQ(::GetFocus(), control(w, "List2"));
  EXPECT_TRUE(s().modListHasFocus);
  EXPECT_TRUE(exists("tvnFiles"));
  EXPECT_EQ(windowText(w.hwnd()), kProgramTitle);
  const struct {
    const char* name;
    bool enabled;
  } switches[] = {{"Command2", false}, {"Command3", false}, {"Command6", true},
                  {"Command7", false}, {"Command8", false}, {"sfrag", false},
                  {"sclose", false},   {"Text1", true},     {"Picture2", true}};
  for (const auto& c : switches) EXPECT_EQ(enabled(w, c.name), c.enabled) << c.name;
  EXPECT_EQ(text(w, "sfrag"), "0");
  EXPECT_EQ(text(w, "scfgfile"), "");
  EXPECT_EQ(text(w, "Text1"), "");
  EXPECT_TRUE(visible(w, "List1"));
  EXPECT_FALSE(visible(w, "cycle"));
  EXPECT_FALSE(visible(w, "List3c"));
  EXPECT_FALSE(visible(w, "sop1"));
  EXPECT_FALSE(visible(w, "mop1"));
  EXPECT_EQ(w.shownImage("Picture5"), forms::Image::TabSingleActive);
  EXPECT_EQ(w.shownImage("Picture4"), forms::Image::TabCycleInactive);
}

TEST_F(MainWindowTest, IsAFixedToolWindowOfTheFormsSize) {
  ASSERT_NO_FATAL_FAILURE(start());
  HWND w = mainWindow().hwnd();
  const LONG_PTR style = ::GetWindowLongPtrW(w, GWL_STYLE);
  const LONG_PTR exStyle = ::GetWindowLongPtrW(w, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  RECT client;
  ::GetClientRect(w, &client);
  const UINT dpi = mainWindow().dpi();
  EXPECT_EQ(client.right, scaleTwips(8745, dpi));
  EXPECT_EQ(client.bottom, scaleTwips(7125, dpi));
}

// Every control stands at its place from the window's table, scaled to the window's dots per
// inch, and shows the table's text.
TEST_F(MainWindowTest, EveryControlStandsAtItsPlaceFromTheTable) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  const forms::Form& form = forms::mainWindowForm();
  int controls = 0;
  for (const forms::Element& e : form.elements) {
    HWND c = w.control(e.name);
    const bool isControl = e.kind == forms::Kind::List || e.kind == forms::Kind::TextBox ||
                           e.kind == forms::Kind::CheckBox || e.kind == forms::Kind::Button;
    ASSERT_EQ(c != nullptr, isControl) << e.name;
    if (!c) continue;
    ++controls;
    forms::Rect place = e.place;
    if (const forms::Element* holder = forms::findElement(form, e.parent)) {
      place.left += holder->place.left;
      place.top += holder->place.top;
    }
    RECT r;
    ::GetWindowRect(c, &r);
    ::MapWindowPoints(nullptr, w.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    RECT expected = scaleRect(place, w.dpi());
    if (e.kind == forms::Kind::TextBox) {
      // A text box is as high as its line, in the middle of its place.
      EXPECT_LE(r.bottom - r.top, expected.bottom - expected.top) << e.name;
      const logic::PixelRect line =
          logic::centredLine({static_cast<int>(expected.left), static_cast<int>(expected.top),
                              static_cast<int>(expected.right), static_cast<int>(expected.bottom)},
                             static_cast<int>(r.bottom - r.top));
      expected.top = line.top;
      expected.bottom = line.bottom;
    }
    EXPECT_EQ(r.left, expected.left) << e.name;
    EXPECT_EQ(r.top, expected.top) << e.name;
    EXPECT_EQ(r.right, expected.right) << e.name;
    EXPECT_EQ(r.bottom, expected.bottom) << e.name;
    if (e.kind == forms::Kind::Button) {
      EXPECT_EQ(windowText(c), e.text) << e.name;
    }
  }
  EXPECT_EQ(controls, 26);
}

// Every element with a tool tip in the table shows it: over the control itself, and over its place
// on the window, where a disabled control hands the pointer to the window (a tip says what the
// element is for, on or off).
TEST_F(MainWindowTest, ToolTipsComeFromTheTable) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  ASSERT_NE(w.toolTips(), nullptr);
  int tips = 0;
  const forms::Form& form = forms::mainWindowForm();
  for (std::size_t i = 0; i < form.elements.size(); ++i) {
    const forms::Element& e = form.elements[i];
    if (e.toolTip.empty()) continue;
    ++tips;
    const auto tipOf = [&](UINT_PTR id) {
      wchar_t buffer[128] = {};
      TTTOOLINFOW tool = {};
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      tool.hwnd = w.hwnd();
      tool.uId = id;
      tool.lpszText = buffer;
      ::SendMessageW(w.toolTips(), TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
      return narrow(buffer);
    };
    HWND c = w.control(e.name);
    if (c) {
      EXPECT_EQ(tipOf(reinterpret_cast<UINT_PTR>(c)), e.toolTip) << e.name;
    }
    EXPECT_EQ(tipOf(i + 1), e.toolTip) << e.name << " on the window";
  }
  EXPECT_EQ(tips, 11);
}

// Tab moves the focus through the controls in the table's tab order, skipping hidden and
// disabled ones.
// The tool tip control and its tools are made when the pointer first reaches the window, over a
// control or over the window itself, not before: a start pays nothing for them before its first
// paint. Made then, it holds the tips the window was given before (the launch button's).
TEST_F(MainWindowTest, ToolTipsAreMadeWhenThePointerFirstComes) {
  const auto toolTipWindows = [](HWND owner) {
    struct Search {
      HWND owner;
      int found;
    } search = {owner, 0};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          wchar_t name[64] = {};
          ::GetClassNameW(window, name, 64);
          if (::GetWindow(window, GW_OWNER) == s->owner && lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) {
            ++s->found;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  };
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  EXPECT_EQ(toolTipWindows(w.hwnd()), 0) << "none at the start";
  pressKey(w, "List2", VK_DOWN);
  EXPECT_EQ(toolTipWindows(w.hwnd()), 0) << "a key brings none";
  moveTo(w, "Picture2");
  EXPECT_EQ(toolTipWindows(w.hwnd()), 1) << "the pointer over the window";
  moveTo(w, "Command6");
  EXPECT_EQ(toolTipWindows(w.hwnd()), 1) << "one control for the window";
  const std::string tip = w.toolTipText("Picture2");
  EXPECT_EQ(tip.substr(tip.rfind('\n') + 1), logic::kLaunchKeyHint);
}

TEST_F(MainWindowTest, TabFollowsTheTabOrder) {
  writeData({"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  Lines visited;
  HWND focus = ::GetFocus();
  for (int i = 0; i < 17; ++i) {
    for (const forms::Element& e : forms::mainWindowForm().elements) {
      if (w.control(e.name) == focus) visited.push_back(std::string(e.name));
    }
    focus = ::GetNextDlgTabItem(w.hwnd(), focus, FALSE);
  }
  EXPECT_EQ(visited, (Lines{"List2", "Command8", "Command7", "Command6", "sfrag", "stime", "smaxcl",
                            "sweapons", "sded", "scfg", "scfgfile", "sclose", "List1", "Command3",
                            "Command2", "Command5", "Command4"}));
}

TEST_F(MainWindowTest, WorkedExampleStartsTheGameWithItsExactCommandLine) {
  installStandIn();
  writeDataFolder("q2ctf1/q2dm1/", "ctf/");
  writeRecord("ctf", recordWith("ctf", "0"));
  writeCrlfLines("tvnFiles/settings.tvn", {"-1", "0", "", "S"});
  makeDir("ctf");
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  ASSERT_EQ(text(w, "sFoldername"), "ctf");
  clickRow(w, "List1", 0);
  EXPECT_FALSE(s().modListHasFocus);
  type(w, "smaxcl", L"16");
  type(w, "Text1", L" My Server ");
  click(w, "Label2");
  type(w, "sfrag", L"20");
  type(w, "stime", L"15");
  ModFields ctf;
  ctf.folderName = "ctf";
  EXPECT_EQ(recordFileLines("ctf"), tfp::testing::recordLines(ctf, {"20", "15", "16", "0", "0", "0",
                                                                    "1", "0", "0", "", "0"}));
  clickImageButton(w);
  EXPECT_EQ(readBytes("ctf/maps.txt"), "q2ctf1\r\n");
  EXPECT_EQ(standInLog(),
            "launch\narg0:Quake2.exe\n"
            "arg:+set\narg:dedicated\narg:0\narg:+set\narg:deathmatch\narg:1\narg:+\narg:set\n"
            "arg:game\narg:ctf\narg:+\narg:maxclients\narg:16+set\narg:hostname\narg:My Server\n"
            "arg:+map\narg:q2ctf1\narg:+\narg:dmflags\narg:20\narg:+\narg:set\narg:fraglimit\n"
            "arg:20\narg:+\narg:set\narg:timelimit\narg:15\n"
            "maps.txt:ctf\nmap:q2ctf1\nend\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, TypedFragLimitIsSavedAtOnceAndKeepsThreeCharacters) {
  writeData({"-1", "-1", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  clickRow(w, "List2", 0);
  EXPECT_EQ(text(w, "sfrag"), "5");
  EXPECT_TRUE(enabled(w, "sfrag"));
  EXPECT_EQ(recordFileLines("ctf"), recordWith("ctf", "5"));
  type(w, "sfrag", L"2");
  EXPECT_FALSE(s().modListHasFocus);
  EXPECT_EQ(recordFileLines("ctf"), recordWith("ctf", "2"));
  type(w, "sfrag", L"0", false);
  EXPECT_EQ(recordFileLines("ctf"), recordWith("ctf", "20"));
  type(w, "sfrag", L"45", false);  // three characters at most
  EXPECT_EQ(text(w, "sfrag"), "204");
  EXPECT_EQ(s().fragLimit.text, "204");
  EXPECT_EQ(recordFileLines("ctf"), recordWith("ctf", "204"));
}

// A single-line box keeps of a paste only its first line, without control characters.
TEST_F(MainWindowTest, PastedTextKeepsItsFirstLineOnly) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  const struct {
    const wchar_t* pasted;
    const char* kept;
  } cases[] = {
      {L"My\r\nServer", "My"},
      {L"A\tB", "AB"},
      {L"\r\nlost", ""},
  };
  for (const auto& c : cases) {
    type(w, "Text1", L"");
    ::SendMessageW(control(w, "Text1"), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.pasted));
    EXPECT_EQ(text(w, "Text1"), c.kept);
    EXPECT_EQ(s().serverName.text, c.kept);
  }
}

TEST_F(MainWindowTest, KeyboardSelectionInTheFocusedModListLoadsWithoutSaving) {
  writeData({"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  ASSERT_EQ(::GetFocus(), control(w, "List2"));
  pressKey(w, "List2", VK_DOWN);
  EXPECT_EQ(s().modList.currentText(), "dm");
  EXPECT_EQ(text(w, "sfrag"), "7");
  EXPECT_EQ(text(w, "sFoldername"), "dm");
  EXPECT_EQ(readBytes("tvnFiles/ctf.tvn"), crlf(recordWith("ctf", "5")));
  EXPECT_EQ(readBytes("tvnFiles/dm.tvn"), crlf(recordWith("dm", "7")));
}

TEST_F(MainWindowTest, CheckBoxLabelClickTogglesItsBoxAndSaves) {
  writeData({"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Label6");
  EXPECT_EQ(checkState(w, "sclose"), BST_CHECKED);
  EXPECT_EQ(recordFileLines("ctf"), recordWith("ctf", "5", "1"));
  doubleClick(w, "Label6");  // one click
  EXPECT_EQ(checkState(w, "sclose"), BST_UNCHECKED);
  EXPECT_EQ(recordFileLines("ctf"), recordWith("ctf", "5", "0"));
  click(w, "sclose");  // the box itself, now that the mod list has lost the focus
  EXPECT_EQ(checkState(w, "sclose"), BST_CHECKED);
}

TEST_F(MainWindowTest, MissingRecordIsToldAndItsModRemoved) {
  writeDataFolder("q2dm1/", "ghost/");
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  EXPECT_TRUE(messages.empty()) << "selecting it says nothing";
  click(w, "Label2");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "Tavrin Fragstart can't find the file " + dir() +
                             "\\tvnFiles\\ghost.tvn. Please add the mod 'ghost' a second time.");
  EXPECT_EQ(captions[0], kProgramTitle);
  EXPECT_TRUE(listItems(w, "List2").empty());
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "\r\n");
  EXPECT_FALSE(enabled(w, "sfrag"));
}

TEST_F(MainWindowTest, HoverImageLightsOverTheButtonAndGoesDarkOnTheBackground) {
  writeData({"-1", "-1", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  // Points given in twips: the window's background, and the ellipse left of the black bar.
  const POINT background = {scaleTwips(75, w.dpi()), scaleTwips(3000, w.dpi())};
  const POINT ellipse = {scaleTwips(1200, w.dpi()), scaleTwips(7000, w.dpi())};
  ASSERT_EQ(w.elementAt(background), nullptr);
  ASSERT_EQ(w.elementAt(ellipse)->name, "ellipse");
  EXPECT_FALSE(w.hoverVisible());
  const struct {
    const char* over;  // an element, or the name of one of the points above
    bool visibleAfter;
  } moves[] = {
      {"Picture2", true},    {"Text1", true},                             // an enabled box
      {"Frag", true},                                                     // a label
      {"emblem", true},                                                   // a decorative picture
      {"Picture1", true},                                                 // the banner
      {"background", false}, {"Picture2", true},       {"List2", false},  // a leave element
      {"Picture2", true},    {"sfrag", false},                            // disabled: background
      {"Picture2", true},    {"ellipse point", false},                    // a shape
      {"Picture2", true},    {"Command6", false},      {"Picture2", true}, {"Command2", true},
  };
  for (const auto& m : moves) {
    const std::string over = m.over;
    if (over == "background") {
      moveTo(w, background);
    } else if (over == "ellipse point") {
      moveTo(w, ellipse);
    } else {
      moveTo(w, m.over);
    }
    EXPECT_EQ(w.hoverVisible(), m.visibleAfter) << over;
  }
  // With the mod controls off the normal image takes no pointer: no hover image.
  moveTo(w, background);
  click(w, "Command6");
  ASSERT_NE(dialog(Window::AddMod), nullptr);
  moveTo(w, "Picture2");
  EXPECT_FALSE(w.hoverVisible());
}

TEST_F(MainWindowTest, MapsAreAddedAndRemoved) {
  writeData({"0", "-1", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  ASSERT_TRUE(enabled(w, "Command2"));
  click(w, "Command2");
  FormWindow* addMap = dialog(Window::AddMap);
  ASSERT_NE(addMap, nullptr);
  EXPECT_EQ(::GetFocus(), control(*addMap, "Text1"));
  type(*addMap, "Text1", L" mymap ");
  pressKey(*addMap, "Text1", VK_RETURN);
  EXPECT_EQ(dialog(Window::AddMap), nullptr);
  EXPECT_EQ(listItems(w, "List1"), (Lines{"mymap", "q2dm1", "q2dm2"}));
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/q2dm2/mymap/\r\n");
  EXPECT_EQ(listSelection(w, "List1"), -1);
  clickRow(w, "List1", 0);
  EXPECT_EQ(text(w, "m"), "mymap");  // no title known: its name
  click(w, "Command3");
  EXPECT_EQ(listItems(w, "List1"), (Lines{"q2dm1", "q2dm2"}));
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/q2dm2/\r\n");
  EXPECT_FALSE(enabled(w, "Command3"));
  EXPECT_TRUE(messages.empty());
  // QUIT with nothing typed adds nothing.
  click(w, "Command2");
  clickImageButton(*dialog(Window::AddMap));
  EXPECT_EQ(dialog(Window::AddMap), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/q2dm2/\r\n");
  // After the single tab, Remove map without a selection tells so once.
  click(w, "Picture5");
  click(w, "Command3");
  EXPECT_EQ(messages, Lines{logic::kSelectMapMessage});
}

TEST_F(MainWindowTest, CycleIsBuiltWithPlusMinusAndClear) {
  writeData({"0", "-1", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Picture4");
  EXPECT_FALSE(visible(w, "List1"));
  EXPECT_TRUE(visible(w, "List3c"));
  EXPECT_EQ(w.shownImage("Picture4"), forms::Image::TabCycleActive);
  EXPECT_FALSE(enabled(w, "Command2"));
  EXPECT_EQ(listItems(w, "List3c"), (Lines{"q2dm1", "q2dm2"}));
  EXPECT_FALSE(enabled(w, "plus"));
  clickRow(w, "List3c", 1);
  EXPECT_TRUE(enabled(w, "plus"));
  click(w, "plus");
  click(w, "plus");
  EXPECT_EQ(listItems(w, "List4c"), (Lines{"q2dm2", "q2dm2"}));
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm2/q2dm2/\r\n");
  EXPECT_FALSE(enabled(w, "minus"));
  clickRow(w, "List4c", 0);
  click(w, "minus");
  EXPECT_EQ(listItems(w, "List4c"), Lines{"q2dm2"});
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm2/\r\n");
  EXPECT_FALSE(enabled(w, "minus"));
  click(w, "clear");
  EXPECT_TRUE(listItems(w, "List4c").empty());
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "\r\n");
}

TEST_F(MainWindowTest, CloseBoxRemembersTheViewAndTheSelections) {
  writeData({"1", "0", "Srv", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Picture4");
  click(w, "Command5");
  ASSERT_NE(dialog(Window::Help), nullptr);
  ::SendMessageW(w.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(w.hwnd(), nullptr);
  EXPECT_EQ(dialog(Window::Help), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), crlf({"1", "0", "Srv", "C"}));
}

TEST_F(MainWindowTest, EndOfSessionSavesAsTheCloseBoxDoes) {
  writeData({"1", "0", "Srv", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  type(w, "Text1", L"Other");
  ::SendMessageW(w.hwnd(), WM_ENDSESSION, TRUE, 0);
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), crlf({"1", "0", "Other", "S"}));
}

TEST_F(MainWindowTest, CloseWhenLaunchingClosesEveryWindowBeforeTheGameStarts) {
  installStandIn();
  writeData({"0", "0", "Srv", "S"});
  makeDir("ctf");
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Label6");
  click(w, "Command4");
  ASSERT_NE(dialog(Window::Credits), nullptr);
  clickImageButton(w);
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(dialog(Window::Credits), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), crlf({"0", "0", "Srv", "S"}));
  EXPECT_NE(standInLog().find("maps.txt:ctf\nmap:q2dm1\nend\n"), std::string::npos);
}

// The same input gives the same result in both programs (the Qt view's tests have the twin of
// each of these).

// Clicking the mod that is selected already, after Add mod was closed by its close box, is no
// change of the selection: the mod controls stay off.
TEST_F(MainWindowTest, TheSelectedModClickedAgainLoadsNothing) {
  writeData({"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Command6");
  FormWindow* addMod = dialog(Window::AddMod);
  ASSERT_NE(addMod, nullptr);
  ::SendMessageW(addMod->hwnd(), WM_CLOSE, 0, 0);
  program().host().collectClosed();
  ASSERT_EQ(dialog(Window::AddMod), nullptr);
  const int ctf = listSelection(w, "List2");
  clickRow(w, "List2", ctf);
  EXPECT_FALSE(enabled(w, "Command7"));
  clickRow(w, "List2", 1 - ctf);
  EXPECT_TRUE(enabled(w, "Command7"));
}

// Enter on a focused button clicks it; Remove mod then turns itself off, and the focus goes on to
// Add mod to list, the next control that is on. The launch button stays off.
TEST_F(MainWindowTest, EnterClicksTheFocusedButtonAndTheFocusLeavesWhatTurnedOff) {
  writeData({"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  const auto enterIn = [&](const char* name) {
    ::SetFocus(control(w, name));
    const MSG key = {control(w, name), WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
    return program().preTranslate(key);
  };
  EXPECT_TRUE(enterIn("Command7"));
  EXPECT_EQ(s().modList.count(), 1);
  EXPECT_FALSE(enabled(w, "Command7"));
  EXPECT_EQ(::GetFocus(), control(w, "Command6"));
  EXPECT_FALSE(w.shownEnabled("Picture2"));
  EXPECT_TRUE(enterIn("Command2"));
  EXPECT_NE(dialog(Window::AddMap), nullptr);
  EXPECT_FALSE(enterIn("Text1")) << "Enter in a text box is the box's";
}

// A control's tip shows on the window too, where a disabled control hands the pointer over, but
// only where the control can be seen: not over the map list while the cycle panel is hidden.
TEST_F(MainWindowTest, ADisabledButtonShowsItsTipWhereItIsSeen) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  const auto& elements = forms::mainWindowForm().elements;
  const auto plus = std::find_if(elements.begin(), elements.end(),
                                 [](const forms::Element& e) { return e.name == "plus"; });
  const auto toolRect = [&] {
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = w.hwnd();
    tool.uId = static_cast<UINT_PTR>(plus - elements.begin()) + 1;
    EXPECT_TRUE(::SendMessageW(w.toolTips(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
    return tool.rect;
  };
  const RECT hidden = toolRect();
  EXPECT_TRUE(::IsRectEmpty(&hidden)) << "the cycle panel is hidden";
  click(w, "Picture4");
  ASSERT_FALSE(enabled(w, "plus"));
  const RECT shown = toolRect();
  const RECT place = w.placeOf("plus");
  EXPECT_TRUE(::EqualRect(&shown, &place));
}

TEST_F(MainWindowTest, CtrlReturnLaunchesWhileTheLaunchButtonIsOn) {
  writeData({"0", "0", "", "S"});
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  BYTE keys[256];
  ::GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  ::SetKeyboardState(keys);
  const MSG key = {control(w, "List2"), WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  EXPECT_TRUE(program().preTranslate(key));
  keys[VK_CONTROL] = 0;
  ::SetKeyboardState(keys);
  // No ctf folder: the map cannot be written, which the launch tells.
  EXPECT_EQ(messages, Lines{kCopyMessage});
  EXPECT_FALSE(program().preTranslate(key)) << "without Ctrl, Return is the list's";
}

}  // namespace
}  // namespace tfp::win32::testing

namespace tfp::win32::testing {
namespace {

// The window's client area as the window paints it, one 0xRRGGBB value per pixel, row by row.
std::vector<std::uint32_t> paintedPixels(FormWindow& window, int& width) {
  RECT client;
  ::GetClientRect(window.hwnd(), &client);
  width = client.right;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  ::SendMessageW(window.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ::GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + client.right * client.bottom);
  for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  return pixels;
}

std::vector<std::uint32_t> pixelsIn(const std::vector<std::uint32_t>& pixels, int width,
                                    const RECT& r) {
  std::vector<std::uint32_t> inside;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) inside.push_back(pixels[y * width + x]);
  }
  return inside;
}

TEST_F(MainWindowTest, PaintsTheShapesAndTheLaunchImageDarkOrLit) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  int width = 0;
  const std::vector<std::uint32_t> dark = paintedPixels(w, width);
  const UINT dpi = w.dpi();
  // The teal ellipse left of the black bar, the bar, and the window's black background.
  const auto at = [&](int x, int y) {
    return dark[scaleTwips(y, dpi) * width + scaleTwips(x, dpi)];
  };
  EXPECT_EQ(at(1200, 7000), 0x35A886u);
  EXPECT_EQ(at(1800, 7000), 0u);
  EXPECT_EQ(at(75, 3000), 0u);
  if (!hasImage(forms::Image::StartServerDark)) GTEST_SKIP() << "built without the images";
  const RECT button = w.placeOf("Picture2");
  const auto darkButton = pixelsIn(dark, width, button);
  EXPECT_NE(std::count(darkButton.begin(), darkButton.end(), 0u),
            static_cast<std::ptrdiff_t>(darkButton.size()))
      << "the dark image is drawn";
  moveTo(w, "Picture2");
  ASSERT_TRUE(w.hoverVisible());
  const auto litButton = pixelsIn(paintedPixels(w, width), width, button);
  EXPECT_NE(litButton, darkButton);
  moveTo(w, POINT{scaleTwips(75, dpi), scaleTwips(3000, dpi)});
  EXPECT_EQ(pixelsIn(paintedPixels(w, width), width, button), darkButton);
}

}  // namespace
}  // namespace tfp::win32::testing
