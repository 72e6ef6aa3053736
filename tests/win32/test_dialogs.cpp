// The dialogs of the Windows program, made for real and driven with window messages.
#include <gtest/gtest.h>

#include "logic/dialog_logic.h"
#include "win32_view_fixture.h"

namespace tfp::win32::testing {
namespace {

using tfp::testing::crlf;
using tfp::testing::recordLines;
using Lines = std::vector<std::string>;

// Each test starts with a data folder holding q2dm1/ and ctf/, one mod record for ctf, and a
// four-line CRLF settings file.
class DialogViewTest : public Win32ViewTest {
 protected:
  void SetUp() override {
    Win32ViewTest::SetUp();
    writeDataFolder("q2dm1/", "ctf/");
    writeRecord("ctf", recordWith("ctf", "5"));
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});
  }
};

TEST_F(DialogViewTest, AddModWritesTheRecordAndListsTheMod) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Command6");
  // While Add mod is open, the main window's mod controls are disabled.
  EXPECT_FALSE(enabled(w, "sfrag")) << "the mod controls go off";
  FormWindow* add = dialog(Window::AddMod);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(windowText(add->hwnd()), "Add mod");
  EXPECT_EQ(::GetFocus(), control(*add, "opck3"));
  EXPECT_EQ(text(*add, "mname"), "Deathmatch");
  EXPECT_EQ(text(*add, "fname"), "xatrix");
  // Each option's pair of fields stays off until its check box is ticked. Ticking opck1 below
  // turns on only opcpt1 and opcl1, not opcpt2.
  EXPECT_FALSE(enabled(*add, "opcpt1"));
  EXPECT_FALSE(enabled(*add, "opcl1"));
  type(*add, "mname", L"CTF2");
  type(*add, "fname", L"ctf2");
  click(*add, "opck1");
  EXPECT_EQ(checkState(*add, "opck1"), BST_CHECKED);
  EXPECT_TRUE(enabled(*add, "opcpt1"));
  EXPECT_TRUE(enabled(*add, "opcl1"));
  EXPECT_FALSE(enabled(*add, "opcpt2"));
  type(*add, "opcpt1", L"Capturelimit");
  // The command is typed with spaces at both ends, and the record's third line expects it trimmed.
  // The fourth line "1" reflects the ticked opck1.
  type(*add, "opcl1", L" +set capturelimit ");
  clickImageButton(*add);
  EXPECT_EQ(dialog(Window::AddMod), nullptr);
  EXPECT_EQ(listItems(w, "List2"), (Lines{"ctf", "CTF2"}));
  // mods.tvn keeps every mod on one CRLF line, each ending in "/", so adding CTF2 after ctf gives
  // "ctf/CTF2/".
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/CTF2/\r\n");
  const Lines record = recordFileLines("CTF2");
  ASSERT_EQ(record.size(), 23u);
  EXPECT_EQ(Lines(record.begin(), record.begin() + 4),
            (Lines{"ctf2", "Capturelimit", "+set capturelimit", "1"}));
  // A successful add shows no message box.
  EXPECT_TRUE(messages.empty());
}

TEST_F(DialogViewTest, AddModWithoutANameIsToldAndStaysOpen) {
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command6");
  FormWindow* add = dialog(Window::AddMod);
  ASSERT_NE(add, nullptr);
  type(*add, "mname", L"");
  clickImageButton(*add);
  // An empty name raises kInvalidModNameMessage under the program's title. The same dialog object
  // stays open and mods.tvn is unchanged.
  EXPECT_EQ(messages, Lines{logic::kInvalidModNameMessage});
  EXPECT_EQ(captions, Lines{kProgramTitle});
  EXPECT_EQ(dialog(Window::AddMod), add);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/\r\n");
}

TEST_F(DialogViewTest, CloseBoxDiscardsTheInputAndTheNextOpeningStartsAfresh) {
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command6");
  FormWindow* add = dialog(Window::AddMod);
  ASSERT_NE(add, nullptr);
  type(*add, "fname", L"changed");
  ::SendMessageW(add->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(dialog(Window::AddMod), nullptr);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/\r\n");
  click(mainWindow(), "Command6");
  ASSERT_NE(dialog(Window::AddMod), nullptr);
  // On reopening, the default "xatrix" is back, so nothing typed survives a closed dialog.
  EXPECT_EQ(text(*dialog(Window::AddMod), "fname"), "xatrix");
}

TEST_F(DialogViewTest, EditModRewritesTheDescriptionAndLeavesNoModSelected) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  click(w, "Command8");
  FormWindow* edit = dialog(Window::EditMod);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(windowText(edit->hwnd()), "Edit mod");
  EXPECT_EQ(::GetFocus(), control(*edit, "fname"));
  EXPECT_EQ(text(*edit, "mname"), "ctf");
  // The mod's name cannot be edited; only its folder and options can.
  EXPECT_FALSE(enabled(*edit, "mname"));
  EXPECT_EQ(text(*edit, "fname"), "ctf");
  type(*edit, "fname", L"ctfnew");
  click(*edit, "cfgck");
  EXPECT_TRUE(enabled(*edit, "cfgfile"));
  clickImageButton(*edit);
  EXPECT_EQ(dialog(Window::EditMod), nullptr);
  EXPECT_EQ(listSelection(w, "List2"), -1);
  Lines expected = recordWith("ctf", "5");
  expected[0] = "ctfnew";
  expected[10] = "1";
  EXPECT_EQ(recordFileLines("ctf"), expected);
}

TEST_F(DialogViewTest, EditOfAMissingRecordIsToldAndNoDialogOpens) {
  ASSERT_NO_FATAL_FAILURE(start());
  // The record is deleted after start-up. Opening Edit mod then reports the missing file, opens no
  // dialog and empties the mod list.
  removeFile("tvnFiles/ctf.tvn");
  click(mainWindow(), "Command8");
  EXPECT_EQ(dialog(Window::EditMod), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("can't find the file"), std::string::npos) << messages[0];
  EXPECT_TRUE(listItems(mainWindow(), "List2").empty());
}

TEST_F(DialogViewTest, RemoveModDeletesItsRecordAndTurnsTheControlsOff) {
  ASSERT_NO_FATAL_FAILURE(start());
  MainWindow& w = mainWindow();
  ASSERT_TRUE(enabled(w, "Command7"));
  click(w, "Command7");
  EXPECT_TRUE(listItems(w, "List2").empty());
  // Removing the last mod leaves mods.tvn as a single empty CRLF line, not an empty file.
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "\r\n");
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  EXPECT_FALSE(enabled(w, "Command7"));
  EXPECT_FALSE(enabled(w, "sfrag"));
  // The folder box keeps showing the removed mod's folder.
  EXPECT_EQ(text(w, "sFoldername"), "ctf") << "the removed mod stays shown";
}

TEST_F(DialogViewTest, EachDialogIsOpenOnceAndComesToTheFront) {
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command5");
  FormWindow* help = dialog(Window::Help);
  ASSERT_NE(help, nullptr);
  const HWND first = help->hwnd();
  click(mainWindow(), "Command4");
  ASSERT_NE(dialog(Window::Credits), nullptr);
  click(mainWindow(), "Command5");
  // Clicking Help again with Credits open returns the same object and window handle: each dialog
  // exists at most once and is brought forward.
  EXPECT_EQ(dialog(Window::Help), help);
  EXPECT_EQ(help->hwnd(), first);
  EXPECT_EQ(windowText(first), "Help");
  EXPECT_EQ(windowText(dialog(Window::Credits)->hwnd()), "Credits");
}

TEST_F(DialogViewTest, HelpLinkTurnsRedUnderThePointerAndOpensThePage) {
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command5");
  auto* help = static_cast<InfoDialog*>(dialog(Window::Help));
  ASSERT_NE(help, nullptr);
  const POINT background = {2, 2};
  // Client point (2, 2) lies on no element.
  ASSERT_EQ(help->elementAt(background), nullptr);
  // Where the elements lie uncovered, in twips: the line's top above the link, and the bar
  // left of QUIT.
  const auto twips = [&](int x, int y) {
    return POINT{scaleTwips(x, help->dpi()), scaleTwips(y, help->dpi())};
  };
  ASSERT_EQ(help->elementAt(twips(2000, 300))->name, "Label3");
  ASSERT_EQ(help->elementAt(twips(300, 2300))->name, "bar");
  const struct {
    const char* over;  // an element, or where the pointer goes in twips
    POINT at;
    bool redAfter;
  } moves[] = {
      {"Label2", {}, true}, {"Picture2", {}, true},  // the link stays red over QUIT
      {"Label1", {}, true}, {"Label3", twips(2000, 300), false},
      {"Label2", {}, true}, {"bar", twips(300, 2300), false},
      {"Label2", {}, true},
  };
  for (const auto& m : moves) {
    // An entry with a zero point moves onto its named element; the others move to their twip
    // point. The link turns red over Label2 and stays red over QUIT and Label1, but goes off over
    // Label3's top and over the bar.
    if (m.at.x || m.at.y) {
      moveTo(*help, m.at);
    } else {
      moveTo(*help, m.over);
    }
    EXPECT_EQ(help->linkRed(), m.redAfter) << m.over;
    EXPECT_EQ(help->shownLit("Label2"), m.redAfter) << m.over;
  }
  // Leaving every element turns the link off and hides the hover state.
  moveTo(*help, background);
  EXPECT_FALSE(help->linkRed());
  EXPECT_FALSE(help->hoverVisible());
  click(*help, "Label2");
  ASSERT_EQ(documents.size(), 1u);
  // The click opens exactly one document, an .htm page, and closes Help.
  EXPECT_EQ(documents[0].substr(documents[0].size() - 4), ".htm");
  EXPECT_EQ(dialog(Window::Help), nullptr);
}

TEST_F(DialogViewTest, LinkThatCannotOpenLeavesTheWindowOpen) {
  // With documentsOpen false, opening a document fails. The link still asks once, and Credits
  // stays open until QUIT closes it.
  documentsOpen = false;
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command4");
  ASSERT_NE(dialog(Window::Credits), nullptr);
  click(*dialog(Window::Credits), "Label2");
  EXPECT_EQ(documents.size(), 1u);
  EXPECT_NE(dialog(Window::Credits), nullptr);
  clickImageButton(*dialog(Window::Credits));
  EXPECT_EQ(dialog(Window::Credits), nullptr);
}

TEST_F(DialogViewTest, AddMapQuitWithSpacesAddsAnEmptyEntry) {
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command2");
  FormWindow* addMap = dialog(Window::AddMap);
  ASSERT_NE(addMap, nullptr);
  EXPECT_EQ(windowText(addMap->hwnd()), "Add map");
  // A name of spaces only adds an empty entry. The list shows it before q2dm1, while maps.tvn
  // appends it after q2dm1, each entry ending in "/".
  type(*addMap, "Text1", L"   ");
  clickImageButton(*addMap);
  EXPECT_EQ(dialog(Window::AddMap), nullptr);
  EXPECT_EQ(listItems(mainWindow(), "List1"), (Lines{"", "q2dm1"}));
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1//\r\n");
}

TEST_F(DialogViewTest, AddMapTypedWithCtrlEnterAddsTheMapToo) {
  ASSERT_NO_FATAL_FAILURE(start());
  click(mainWindow(), "Command2");
  FormWindow* addMap = dialog(Window::AddMap);
  ASSERT_NE(addMap, nullptr);
  // A "/" in the typed text splits it into two maps, a and b.
  type(*addMap, "Text1", L"a/b");
  // Enter reaches the box whatever is held: the box asks for it before the window's default.
  const MSG enter = {control(*addMap, "Text1"), WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  // The box must claim Enter with DLGC_WANTALLKEYS. Otherwise IsDialogMessage would hand Enter to
  // the window's default button, whatever modifier is held.
  EXPECT_EQ(::SendMessageW(enter.hwnd, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTALLKEYS,
            DLGC_WANTALLKEYS);
  pressKey(*addMap, "Text1", VK_RETURN);
  EXPECT_EQ(listItems(mainWindow(), "List1"), (Lines{"a", "b", "q2dm1"}));
}

}  // namespace
}  // namespace tfp::win32::testing
