// The dialogs' logic: adding maps and mods, editing a mod, and the help and credits link.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "carried_page.h"
#include "forms/forms.h"
#include "listfiles.h"
#include "logic/dialog_host.h"
#include "logic/dialog_logic.h"
#include "settings.h"
#include "support/faulty_platform.h"
#include "support/launcher_fixture.h"

namespace tfp::logic {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

const Lines kSettings = {"20", "15", "16", "5", "0", "0", "1", "0", "1", "server.cfg", "0"};

class DialogLogicTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm2/", "dm/");
    writeRecord("dm", recordLines(ModFields{}, kSettings));
    startUp();
  }
};

TEST_F(DialogLogicTest, AddMapWithEnterAndQuit) {
  state.select(ListId::MapList, 0);
  ASSERT_EQ(state.mapTitle, "Tokay's Towers");
  ASSERT_TRUE(state.removeMapButton.enabled);
  const struct {
    const char* typed;
    bool byEnter;
    Lines mapsAfter;
    const char* fileAfter;  // the old items in list order, then the new one
  } cases[] = {
      {"q2dm1", true, {"q2dm1", "q2dm2"}, "q2dm2/q2dm1/"},
      {"", false, {"q2dm1", "q2dm2"}, "q2dm2/q2dm1/"},           // QUIT with nothing typed
      {"   ", false, {"", "q2dm1", "q2dm2"}, "q2dm1/q2dm2//"},   // spaces only is not nothing
      {"", true, {"", "", "q2dm1", "q2dm2"}, "/q2dm1/q2dm2//"},  // Enter adds an empty name
      {"a/b", true, {"", "", "a", "b", "q2dm1", "q2dm2"}, "//q2dm1/q2dm2/a/b/"},
  };
  for (const auto& c : cases) {
    host.closed.clear();
    if (c.byEnter) {
      addMapEnter(launcher, c.typed);
    } else {
      addMapQuit(launcher, c.typed);
    }
    EXPECT_EQ(state.mapList.items(), c.mapsAfter) << '"' << c.typed << '"';
    EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), std::string(c.fileAfter) + "\r\n");
    EXPECT_EQ(state.mapList.selectedIndex(), -1);
    EXPECT_EQ(host.closed, std::vector<Window>{Window::AddMap});
  }
  EXPECT_EQ(state.mapTitle, "Tokay's Towers") << "the title and Remove map keep what they showed";
  EXPECT_TRUE(state.removeMapButton.enabled);
}

TEST_F(DialogLogicTest, AddModWritesTheRecordAndListsTheMod) {
  ModFields ctf;
  ctf.modName = "CTF";
  ctf.folderName = "ctf";
  ctf.option1On = Check::On;
  ctf.option1Caption = "Capturelimit";
  ctf.option1Prefix = " +set capturelimit ";
  addModQuit(launcher, ctf);
  const Lines record = recordFileLines("CTF");
  EXPECT_EQ((Lines{record[1], record[2], record[3]}),
            (Lines{"Capturelimit", "+set capturelimit", "1"}));
  EXPECT_EQ(state.modList.items(), (Lines{"CTF", "dm"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/CTF/\r\n");
  EXPECT_EQ(host.closed, std::vector<Window>{Window::AddMod});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DialogLogicTest, AddingAModThatIsListedAlreadyIsRefused) {
  const std::string mods = readBytes("tvnFiles/mods.tvn");
  for (const char* name : {"dm", " dm ", "DM"}) {
    SCOPED_TRACE(name);
    ModFields again;
    again.modName = name;
    host.messages.clear();
    addModQuit(launcher, again);
    EXPECT_EQ(host.messages, Lines{modExistsMessage("dm")});
    EXPECT_TRUE(host.closed.empty()) << "the dialog stays open with what was typed";
    EXPECT_EQ(recordFileLines("dm"), recordLines(ModFields{}, kSettings)) << "settings kept";
    EXPECT_EQ(state.modList.items(), Lines{"dm"});
    EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), mods);
  }
  EXPECT_EQ(modExistsMessage("dm"),
            "The mod 'dm' exists already. Please use \"Edit mod\" to change it.");
}

TEST_F(DialogLogicTest, AModRemovedAfterAMissingRecordCanBeAddedAgain) {
  writeRecord("dm", Lines(11, "0"));
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "3");  // the missing-record path removes dm
  ASSERT_TRUE(state.modList.items().empty());
  ModFields again;
  again.modName = "dm";
  addModQuit(launcher, again);
  EXPECT_EQ(state.modList.items(), Lines{"dm"});
  EXPECT_EQ(recordFileLines("dm"), recordLines(ModFields{}));
}

TEST_F(DialogLogicTest, AddModRefusesNamesThatNameNoRecord) {
  // Spaces only would be the record ".tvn" that every step uses when no mod is selected; a "~"
  // in a name as short as an 8.3 name could reach another mod's record on Windows.
  for (const char* name : {"", "   ", "../up", "a\\b", "C:x", "nul", "what?", "mods", "\u03A9",
                           "DEAT~U1Y", "DEATHM~1"}) {
    ModFields f;
    f.modName = name;
    host.messages.clear();
    host.closed.clear();
    addModQuit(launcher, f);
    EXPECT_EQ(host.messages, Lines{kInvalidModNameMessage}) << name;
    EXPECT_TRUE(host.closed.empty()) << "the dialog stays open";
  }
  EXPECT_EQ(state.modList.items(), Lines{"dm"});
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/\r\n");
  EXPECT_EQ(listDir("tvnFiles").size(), 4u) << "only the three list files and dm.tvn";
  EXPECT_FALSE(exists("tvnFiles/.tvn"));
}

// What is typed in the add-map dialog becomes map arguments of the game: each map of it ("a/b" is
// two) must travel as one argument and come back from maps.tvn as it was typed.
TEST_F(DialogLogicTest, AddMapRefusesNamesThatCannotBeOneMapArgument) {
  const char* refused[] = {"dm7 +exec evil", "q2dm1;quit", "a+b",    "say\"hi",  "q2dm1/x y",
                           "tab\there",      "bell\x07",   "del\x7F",  "\u03A9",  "\xC2\x9D", " a / b "};
  for (const char* typed : refused) {
    for (const bool byEnter : {true, false}) {
      SCOPED_TRACE(std::string(typed) + (byEnter ? " (Enter)" : " (QUIT)"));
      host.messages.clear();
      byEnter ? addMapEnter(launcher, typed) : addMapQuit(launcher, typed);
      EXPECT_EQ(host.messages, Lines{kInvalidMapNameMessage});
      EXPECT_TRUE(host.closed.empty()) << "the dialog stays open with what was typed";
      EXPECT_EQ(state.mapList.items(), Lines{"q2dm2"});
      EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm2/\r\n");
    }
  }
  EXPECT_EQ(std::string(kInvalidMapNameMessage), "Please insert a valid map name.");
  host.messages.clear();
  addMapEnter(launcher, " m\u00E9ga/q2dm1 ");  // the code page holds "\u00E9"
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(state.mapList.items(), (Lines{"m\u00E9ga", "q2dm1", "q2dm2"}));
  EXPECT_EQ(host.closed, std::vector<Window>{Window::AddMap});
}

// A list or record write that fails is told and the dialog stays open with what was typed; the
// list on screen stays what maps.tvn or mods.tvn holds, and no mod is listed without its record or
// has a record without being listed.
TEST_F(DialogLogicTest, AddDialogsWhoseWriteFailsStayOpenAndLeaveListsAndRecordsAgreeing) {
  using Fault = testing::FaultyPlatform::Fault;
  testing::FaultyPlatform faulty;
  testing::RecordingHost otherHost;
  Launcher other(faulty, otherHost);
  loadSequence(other);
  ModFields ctf;
  ctf.modName = " CTF ";
  const auto addMap = [&] { addMapEnter(other, "q2dm1"); };
  const auto addMod = [&] { addModQuit(other, ctf); };
  const struct {
    const char* name;
    std::function<void()> add;
    const char* failingFile;  // the file whose write fails
    Window dialog;
  } cases[] = {
      {"add map, maps.tvn", addMap, "maps.tvn", Window::AddMap},
      {"add mod, mods.tvn", addMod, "mods.tvn", Window::AddMod},
      {"add mod, its record", addMod, "CTF.tvn", Window::AddMod},
  };
  const Fault readOnly = Fault::None;  // no step fails: the file itself is read-only
  for (const auto& c : cases) {
    for (const Fault fault : {Fault::Write, Fault::Close, Fault::Rename, readOnly}) {
      SCOPED_TRACE(std::string(c.name) + ", fault " + std::to_string(static_cast<int>(fault)));
      const std::string failing = std::string("tvnFiles/") + c.failingFile;
      // A read-only record of that name, left behind by a mod that was removed, stays as it was.
      const bool recordFails = failing == "tvnFiles/CTF.tvn";
      if (recordFails && fault == readOnly) writeBytes(failing, "old record\r\n");
      const std::string maps = readBytes("tvnFiles/maps.tvn");
      const std::string mods = readBytes("tvnFiles/mods.tvn");
      otherHost.messages.clear();
      otherHost.closed.clear();
      faulty.fault = fault;
      faulty.onlyFile = c.failingFile;
      if (fault == readOnly) setReadOnly(failing, true);
      c.add();
      if (fault == readOnly) setReadOnly(failing, false);
      faulty.fault = Fault::None;
      EXPECT_EQ(otherHost.messages, Lines{"Tavrin Fragstart can't write the file " +
                                          at("tvnFiles/") + c.failingFile + "."});
      EXPECT_TRUE(otherHost.closed.empty()) << "the dialog stays open";
      EXPECT_EQ(other.state.mapList.items(), Lines{"q2dm2"});
      EXPECT_EQ(other.state.modList.items(), Lines{"dm"});
      EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), maps);
      EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), mods);
      if (recordFails && fault == readOnly) {
        EXPECT_EQ(readBytes(failing), "old record\r\n");
        removeFile(failing);
      }
      EXPECT_FALSE(exists("tvnFiles/CTF.tvn")) << "no record without its mod in mods.tvn";
    }
  }
  // Once the files can be written, the same input adds the map and the mod.
  otherHost.messages.clear();
  otherHost.closed.clear();
  addMap();
  addMod();
  EXPECT_TRUE(otherHost.messages.empty());
  EXPECT_EQ(otherHost.closed, (std::vector<Window>{Window::AddMap, Window::AddMod}));
  EXPECT_EQ(other.state.mapList.items(), (Lines{"q2dm1", "q2dm2"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "dm/CTF/\r\n");
  EXPECT_EQ(recordFileLines("CTF").size(), 23u);
}

TEST_F(DialogLogicTest, EditRewritesTheModItWasOpenedForAndLeavesNoModSelected) {
  writeRecord("ctf",
              recordLines(ModFields{}, {"1", "2", "3", "0", "0", "0", "0", "0", "0", "", "0"}));
  appendByReparse(platform, at("tvnFiles/mods.tvn"), state.modList, "ctf");
  launcher.modListFocusGained();
  state.select(ListId::ModList, 1);  // dm
  auto fields = editModLoad(launcher);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->modName, "dm");
  fields->folderName = "deathmatch";
  // Another mod is selected while the dialog stays open on dm.
  state.select(ListId::ModList, 0);
  ASSERT_EQ(state.fragLimit.text, "1");
  launcher.modListFocusLost();
  editModQuit(launcher, *fields);
  ModFields expected;
  expected.folderName = "deathmatch";
  // dm keeps the settings its record remembers; ctf's are not copied into it.
  EXPECT_EQ(recordFileLines("dm"), recordLines(expected, kSettings));
  EXPECT_EQ(recordFileLines("ctf"),
            recordLines(ModFields{}, {"1", "2", "3", "0", "0", "0", "0", "0", "0", "", "0"}));
  EXPECT_EQ(state.modList.selectedIndex(), -1);
  EXPECT_EQ(host.closed, std::vector<Window>{Window::EditMod});

  // With its own mod still selected, the settings shown are the ones written.
  launcher.modListFocusGained();
  state.select(ListId::ModList, 1);  // dm
  fields = editModLoad(launcher);
  ASSERT_TRUE(fields);
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "42");
  editModQuit(launcher, *fields);
  EXPECT_EQ(recordFileLines("dm")[12], "42");
}

TEST_F(DialogLogicTest, EditOfATwentyTwoLineRecordSucceeds) {
  Lines shortRecord = recordLines(ModFields{}, kSettings);
  shortRecord.pop_back();
  writeRecord("dm", shortRecord);
  const auto fields = editModLoad(launcher);
  ASSERT_TRUE(fields);
  editModQuit(launcher, *fields);
  EXPECT_EQ(recordFileLines("dm").size(), 23u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DialogLogicTest, EditOfAnElevenLineRecordIsNotShown) {
  writeRecord("dm", Lines(11, "0"));
  EXPECT_FALSE(editModLoad(launcher));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(state.modList.items().empty());
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(DialogLogicTest, LinkOpensThePageThenClosesOnlyWhenItOpened) {
  infoLinkClicked(platform, host, Window::Help);
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(readWholeFile(host.opened[0]), kCarriedPage);
  EXPECT_EQ(host.closed, std::vector<Window>{Window::Help});
  host.openSucceeds = false;
  infoLinkClicked(platform, host, Window::Credits);
  ASSERT_EQ(host.opened.size(), 2u);
  EXPECT_NE(host.opened[0], host.opened[1]) << "a new file each time";
  EXPECT_EQ(host.closed.size(), 1u) << "the window stays when the page did not open";
  for (const auto& page : host.opened) std::filesystem::remove(std::filesystem::u8path(page));
}

#ifndef _WIN32
// Another user who prepares the shared temporary folder cannot make the launcher write anywhere.
TEST_F(DialogLogicTest, ThePageIsANewPrivateFileWhateverWasPlantedInTheTemporaryFolder) {
  namespace fs = std::filesystem;
  makeDir("tmp");
  makeDir("tmp/tavrin-fragstart");  // a foreign folder where the page once went
  writeBytes("victim", "keep me");
  fs::create_symlink(at("victim"), at("tmp/tavrin-fragstart/launcher.htm"));
  const char* previous = std::getenv("TMPDIR");
  const std::string saved = previous ? previous : "";
  ::setenv("TMPDIR", at("tmp").c_str(), 1);
  infoLinkClicked(platform, host, Window::Help);
  previous ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
  ASSERT_EQ(host.opened.size(), 1u);
  const std::string& page = host.opened[0];
  EXPECT_EQ(readBytes("victim"), "keep me");
  EXPECT_EQ(page.rfind(at("tmp/tavrin-fragstart-"), 0), 0u) << page;
  EXPECT_EQ(page.substr(page.size() - 4), ".htm");
  const fs::file_status status = fs::symlink_status(page);
  EXPECT_TRUE(fs::is_regular_file(status));
  EXPECT_EQ(status.permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readWholeFile(page), kCarriedPage);
}
#endif

// Every dialog can be finished from the keyboard: Escape is its close box, Enter in a text box
// its QUIT (or the add-map dialog's own Enter), Enter in an information window its link.
TEST(DialogKeyTest, EnterAndEscapeDoWhatTheMouseWouldDo) {
  struct Case {
    Window window;
    const char* focused;
    DialogKey key;
    DialogKeyAction expected;
  };
  using A = DialogKeyAction;
  const Case cases[] = {
      {Window::AddMap, "Text1", DialogKey::Enter, A::AddMap},
      {Window::AddMap, "Text1", DialogKey::Escape, A::Close},
      {Window::AddMap, "", DialogKey::Enter, A::None},
      {Window::AddMod, "mname", DialogKey::Enter, A::Quit},
      {Window::AddMod, "opcl3", DialogKey::Enter, A::Quit},
      {Window::AddMod, "opck3", DialogKey::Enter, A::None},  // a check box keeps its keys
      {Window::AddMod, "opck3", DialogKey::Escape, A::Close},
      {Window::EditMod, "fname", DialogKey::Enter, A::Quit},
      {Window::EditMod, "cfgfile", DialogKey::Escape, A::Close},
      {Window::EditMod, "cfgck", DialogKey::Enter, A::None},
      {Window::Help, "", DialogKey::Enter, A::OpenLink},
      {Window::Help, "", DialogKey::Escape, A::Close},
      {Window::Credits, "", DialogKey::Enter, A::OpenLink},
      {Window::Credits, "", DialogKey::Escape, A::Close},
      // The main window is no dialog: its keys are keyPressed's.
      {Window::Main, "Text1", DialogKey::Enter, A::None},
      {Window::Main, "List2", DialogKey::Escape, A::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(forms::formOf(c.window).name) + " " + c.focused +
                 (c.key == DialogKey::Enter ? " Enter" : " Escape"));
    EXPECT_EQ(dialogKeyAction(c.window, c.focused, c.key), c.expected);
  }
}

TEST(InfoLinkTest, LinkColourFollowsThePointer) {
  const std::pair<InfoPointer, bool> moves[] = {
      {InfoPointer::Link, true},        {InfoPointer::Other, true},  // QUIT keeps it
      {InfoPointer::Invitation, false}, {InfoPointer::Link, true},
      {InfoPointer::Background, false}, {InfoPointer::Other, false},
  };
  bool red = false;
  for (const auto& [over, expected] : moves) {
    red = linkRedAfterMove(red, over);
    EXPECT_EQ(red, expected) << static_cast<int>(over);
  }
}

// A view of the dialogs that only records what the rules ask of it.
class RecordingDialogHost : public DialogHost {
 public:
  void messageBox(const std::string& text) override { calls.push_back("message " + text); }
  bool openDocument(const std::string&) override { return true; }
  void copyText(const std::string&) override {}
  std::vector<std::string> calls;

 protected:
  void createDialog(Window window, const ModFields& fields) override {
    calls.push_back("create " + std::to_string(static_cast<int>(window)) + " " + fields.modName);
  }
  void bringToFront(Window window) override {
    calls.push_back("front " + std::to_string(static_cast<int>(window)));
  }
  void destroyDialog(Window window) override {
    calls.push_back("destroy " + std::to_string(static_cast<int>(window)));
  }
  void closeMainWindow() override { calls.push_back("close main"); }
};

class DialogHostTest : public testing::GameDirTest {
 protected:
  testing::LoggingPlatform platform;
  RecordingDialogHost host;
  Launcher launcher{platform, host};
};

TEST_F(DialogHostTest, EachDialogIsOpenAtMostOnce) {
  host.attach(&launcher);
  const std::string map = std::to_string(static_cast<int>(Window::AddMap));
  const std::string help = std::to_string(static_cast<int>(Window::Help));
  host.showWindow(Window::AddMap);
  host.showWindow(Window::AddMap);  // only to the front, as it is
  host.closeWindow(Window::AddMap);
  host.closeWindow(Window::AddMap);  // not open: nothing
  host.showWindow(Window::AddMap);   // made anew
  host.showWindow(Window::Help);
  host.dialogClosed(Window::Help);  // by its own close box
  host.showWindow(Window::Help);
  host.closeWindow(Window::Main);
  EXPECT_EQ(host.calls, (Lines{"create " + map + " Deathmatch", "front " + map, "destroy " + map,
                               "create " + map + " Deathmatch", "create " + help + " Deathmatch",
                               "create " + help + " Deathmatch", "close main"}));
  EXPECT_TRUE(host.isOpen(Window::AddMap));
  EXPECT_FALSE(host.isOpen(Window::EditMod));
}

TEST_F(DialogHostTest, TheEditDialogOpensOnlyWithItsRecord) {
  host.attach(&launcher);
  makeDir("tvnFiles");
  writeBytes("tvnFiles/mods.tvn", "ctf/dm/\r\n");
  writeCrlfLines("tvnFiles/ctf.tvn", testing::recordLines(ModFields{}));
  loadModList(platform, launcher.state);
  const std::string edit = std::to_string(static_cast<int>(Window::EditMod));
  launcher.state.modList.setSelectedIndex(0);
  host.showWindow(Window::EditMod);
  launcher.state.modList.setSelectedIndex(1);
  host.showWindow(Window::EditMod);  // open already: not loaded again
  host.closeWindow(Window::EditMod);
  host.showWindow(Window::EditMod);  // dm has no record
  ASSERT_EQ(host.calls.size(), 4u);
  EXPECT_EQ(host.calls[0], "create " + edit + " ctf");
  EXPECT_EQ(host.calls[1], "front " + edit);
  EXPECT_EQ(host.calls[3].rfind("message Tavrin Fragstart can't find the file ", 0), 0u);
  EXPECT_FALSE(host.isOpen(Window::EditMod));
  EXPECT_EQ(launcher.state.modList.items(), Lines{"ctf"});
}

class MapCompletionTest : public testing::LauncherTest {};

TEST_F(MapCompletionTest, OffersTheMapsOfBaseq2AndOfTheModsFolders) {
  writeDataFolder("", "ctf/");
  ModFields ctf;
  ctf.folderName = "ctf";
  writeRecord("ctf", testing::recordLines(ctf));
  for (const char* folder : {"baseq2", "baseq2/maps", "ctf", "ctf/maps", "other", "other/maps"}) {
    makeDir(folder);
  }
  writeBytes("baseq2/maps/q2dm2.bsp", "");
  writeBytes("ctf/maps/Q2CTF1.bsp", "");
  writeBytes("other/maps/notlisted.bsp", "");  // no mod of the list has this folder
  startUp();
  EXPECT_EQ(mapCompletions(launcher), (Lines{"Q2CTF1", "q2dm2"}));
}

}  // namespace
}  // namespace tfp::logic
