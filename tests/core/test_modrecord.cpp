// Mod records: loading into the main window, saving its settings, creating, editing, deleting,
// and what happens to a record that cannot be read or written.
#include <gtest/gtest.h>

#include <filesystem>

#include "listfiles.h"
#include "modrecord.h"
#include "support/faulty_platform.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

const Lines kCtfSettings = {"20", "15", "16", "5", "0", "0", "1", "0", "1", "server.cfg", "0"};

ModFields ctfFields() {
  ModFields f;
  f.fname = "ctf";
  f.opcpt1 = "Capturelimit";
  f.opcl1 = "+set capturelimit";
  f.opck1 = 1;
  f.cfgck = 1;
  f.cfgfile = "+set sv_gravity 600";
  return f;
}

class ModRecordTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm1/", "ctf/other/");
    writeRecord("ctf", recordLines(ctfFields(), kCtfSettings));
  }
  // A click on a mod in the focused mod list.
  void clickMod(const std::string& name) {
    q2m.List2GotFocus();
    const auto& items = state.List2.items();
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name;
    state.select(ListId::List2, static_cast<int>(it - items.begin()));
  }
  void loadLists() {
    state.List2.clear();
    prod3(platform, state);
  }
  std::string missingMessage(const std::string& mod) const {
    return "Tavrin Fragstart can't find the file " + at("tvnFiles/" + mod + ".tvn") +
           ". Please add the mod '" + mod + "' a second time.";
  }
  // How many times the record was replaced.
  int recordWrites(const std::string& mod) const {
    return static_cast<int>(
        std::count(platform.log.begin(), platform.log.end(), "replace " + mod + ".tvn"));
  }
};

TEST_F(ModRecordTest, ModproLoadsTheWholeRecordAndTurnsTheModControlsOn) {
  loadLists();
  clickMod("ctf");
  EXPECT_EQ(state.sFoldername, "ctf");
  EXPECT_EQ(state.mop1.text, "Capturelimit");
  EXPECT_TRUE(state.mop1.visible);
  EXPECT_TRUE(state.sop1.visible);
  EXPECT_FALSE(state.mop2.visible);
  EXPECT_EQ(state.q2cl1, "+set capturelimit");
  EXPECT_EQ(state.q2clck, 1);
  EXPECT_EQ(state.q2cl4, "+set sv_gravity 600");
  EXPECT_EQ((Lines{state.sfrag.text, state.stime.text, state.smaxcl.text, state.sop1.text,
                   state.scfgfile.text}),
            (Lines{"20", "15", "16", "5", "server.cfg"}));
  EXPECT_EQ(state.sweapons.value, 1);
  EXPECT_EQ(state.scfg.value, 1);
  EXPECT_TRUE(state.sfrag.enabled && state.Command7.enabled && state.Picture2.enabled);
  EXPECT_EQ(recordWrites("ctf"), 0) << "loading saved the values it set";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ModRecordTest, ModproOutsideTheFocusedModListDoesNothing) {
  loadLists();
  state.select(ListId::List2, 0);  // focuscontr is still off
  EXPECT_EQ(state.sFoldername, "");
  EXPECT_FALSE(state.sfrag.enabled);
}

TEST_F(ModRecordTest, UnreadableRecordsResetTheSettingsAndKeepWhatWasApplied) {
  Lines badFlag = recordLines(ModFields{}, kCtfSettings);
  badFlag[10] = "on";  // line 11, after the option lines have been applied
  Lines badLastFlag = recordLines(ModFields{}, kCtfSettings);
  badLastFlag[22] = "";
  Lines shortRecord = recordLines(ModFields{}, kCtfSettings);
  shortRecord.pop_back();
  const struct {
    const char* name;
    std::optional<Lines> record;  // nullopt: no record file
    const char* folderAfter;      // the descriptors of the mod before, or of the lines applied
  } cases[] = {
      {"22 lines", shortRecord, "ctf"},
      {"missing", std::nullopt, "ctf"},
      {"line 11 not a number", badFlag, "xatrix"},
      {"line 23 empty", badLastFlag, "xatrix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.record) {
      writeRecord("other", *c.record);
    } else {
      removeFile("tvnFiles/other.tvn");
    }
    loadLists();
    clickMod("ctf");
    clickMod("other");
    EXPECT_EQ(state.sFoldername, c.folderAfter);
    EXPECT_EQ((Lines{state.sfrag.text, state.stime.text, state.smaxcl.text, state.sop1.text,
                     state.sop2.text, state.sop3.text, state.scfgfile.text}),
              (Lines{"0", "0", "0", "0", "0", "0", ""}));
    EXPECT_EQ(state.sweapons.value + state.sded.value + state.scfg.value + state.sclose.value, 0);
    EXPECT_TRUE(state.sfrag.enabled) << "the mod controls are on after any load";
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST_F(ModRecordTest, OnlyExactlyOneShowsAnOption) {
  Lines lines = recordLines(ctfFields(), kCtfSettings);
  lines[3] = "1 ";
  lines.push_back("a 24th line");
  writeRecord("other", lines);
  loadLists();
  clickMod("other");
  EXPECT_FALSE(state.mop1.visible);
  EXPECT_FALSE(state.sop1.visible);
  EXPECT_EQ(state.sfrag.text, "20") << "a record of more than 23 lines loads";
  q2m.List2LostFocus();
  state.setText(TextId::sfrag, "7");
  Lines saved = lines;
  saved.pop_back();  // lines after the 23rd are dropped
  saved[12] = "7";
  EXPECT_EQ(recordFileLines("other"), saved);
}

TEST_F(ModRecordTest, EveryEditAfterLeavingTheModListRewritesTheRecord) {
  loadLists();
  clickMod("ctf");
  q2m.List2LostFocus();
  state.setText(TextId::sfrag, "2");
  state.setText(TextId::sfrag, "25");
  state.setCheck(CheckId::sded, 1);
  state.setText(TextId::scfgfile, " my.cfg ");  // saved untrimmed
  state.setText(TextId::stime, "abc");          // values are not checked
  EXPECT_EQ(recordWrites("ctf"), 5);
  Lines expected = recordLines(ctfFields(), kCtfSettings);
  expected[12] = "25";
  expected[13] = "abc";
  expected[19] = "1";
  expected[21] = " my.cfg ";
  EXPECT_EQ(recordFileLines("ctf"), expected);
  clickMod("other");
  clickMod("ctf");
  EXPECT_EQ(state.stime.text, "abc");
}

TEST_F(ModRecordTest, SavingATwentyTwoLineRecordCompletesIt) {
  Lines lines = recordLines(ctfFields(), kCtfSettings);
  lines.pop_back();
  writeRecord("other", lines);
  loadLists();
  clickMod("other");
  q2m.List2LostFocus();
  state.setText(TextId::stime, "30");
  const Lines saved = recordFileLines("other");
  ASSERT_EQ(saved.size(), 23u);
  EXPECT_EQ(saved[0], "ctf");
  EXPECT_EQ(saved[13], "30");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ModRecordTest, ARecordThatCannotBeSavedIsReportedAndItsModRemoved) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "no record file" : "a record of 11 lines");
    if (missing) {
      removeFile("tvnFiles/other.tvn");
    } else {
      writeRecord("other", Lines(11, "x"));
    }
    writeBytes("tvnFiles/mods.tvn", "ctf/other/\r\n");
    host.messages.clear();
    loadLists();
    clickMod("other");
    EXPECT_TRUE(state.sfrag.enabled) << "selecting it turns the mod controls on";
    q2m.List2LostFocus();
    state.setText(TextId::sfrag, "2");
    EXPECT_EQ(host.messages, Lines{missingMessage("other")});
    EXPECT_EQ(state.List2.items(), Lines{"ctf"});
    EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/\r\n");
    EXPECT_FALSE(state.sfrag.enabled || state.Command7.enabled || state.Picture2.enabled);
    if (missing) {
      EXPECT_FALSE(exists("tvnFiles/other.tvn")) << "nothing is created";
    } else {
      EXPECT_EQ(recordFileLines("other"), Lines(11, "x")) << "the record file stays as it was";
    }
  }
}

// The missing-record path removes the mod only as far as mods.tvn can be written: the list on
// screen stays what the file lists.
TEST_F(ModRecordTest, AMissingRecordWhoseModListCannotBeWrittenLeavesTheModListed) {
  removeFile("tvnFiles/other.tvn");
  loadLists();
  clickMod("other");
  q2m.List2LostFocus();
  setReadOnly("tvnFiles/mods.tvn", true);
  state.setText(TextId::sfrag, "2");
  setReadOnly("tvnFiles/mods.tvn", false);
  EXPECT_EQ(host.messages,
            (Lines{missingMessage("other"),
                   "Tavrin Fragstart can't write the file " + at("tvnFiles/mods.tvn") + "."}));
  EXPECT_EQ(state.List2.items(), (Lines{"ctf", "other"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
  EXPECT_FALSE(state.sfrag.enabled) << "the mod controls go off all the same";
}

TEST_F(ModRecordTest, ARecordThatCannotBeWrittenIsReportedAndTheModStays) {
  using Fault = testing::FaultyPlatform::Fault;
  const std::string cannotWrite =
      "Tavrin Fragstart can't write the file " + at("tvnFiles/ctf.tvn") + ".";
  for (const Fault fault : {Fault::Write, Fault::Close, Fault::Rename}) {
    SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)));
    testing::FaultyPlatform faulty;
    testing::RecordingHost otherHost;
    Q2M other(faulty, otherHost);
    prod3(faulty, other.state);
    other.List2GotFocus();
    other.state.select(ListId::List2, 0);
    other.List2LostFocus();
    faulty.fault = fault;
    other.state.setText(TextId::sfrag, "99");
    EXPECT_EQ(recordFileLines("ctf"), recordLines(ctfFields(), kCtfSettings));
    EXPECT_EQ(otherHost.messages, Lines{cannotWrite});
    EXPECT_EQ(other.state.List2.items(), (Lines{"ctf", "other"}));
    EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
    EXPECT_TRUE(other.state.sfrag.enabled) << "the mod controls stay on";
  }
}

#ifndef _WIN32
TEST_F(ModRecordTest, AReadOnlyRecordIsNotWrittenAndKeepsItsPermissions) {
  const auto record = fsPath(at("tvnFiles/ctf.tvn"));
  std::filesystem::permissions(record, std::filesystem::perms(0444));
  loadLists();
  clickMod("ctf");
  q2m.List2LostFocus();
  state.setText(TextId::sfrag, "99");
  EXPECT_EQ(host.messages,
            Lines{"Tavrin Fragstart can't write the file " + at("tvnFiles/ctf.tvn") + "."});
  EXPECT_EQ(recordFileLines("ctf"), recordLines(ctfFields(), kCtfSettings));
  EXPECT_EQ(std::filesystem::status(record).permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(state.List2.items(), (Lines{"ctf", "other"}));
  // A private record stays private when it is replaced.
  std::filesystem::permissions(record, std::filesystem::perms(0600));
  state.setText(TextId::sfrag, "98");
  EXPECT_EQ(recordFileLines("ctf")[12], "98");
  EXPECT_EQ(std::filesystem::status(record).permissions(), std::filesystem::perms(0600));
}
#endif

TEST_F(ModRecordTest, LabelClicksToggleAndSaveOnceMoreWhateverTheFocus) {
  loadLists();
  clickMod("ctf");
  q2m.labelClicked(CheckId::sclose);  // the mod list has the focus: one save
  EXPECT_EQ(state.sclose.value, 1);
  EXPECT_EQ(recordWrites("ctf"), 1);
  q2m.List2LostFocus();
  q2m.labelClicked(CheckId::sclose);  // the click on the box saves too
  EXPECT_EQ(state.sclose.value, 0);
  EXPECT_EQ(recordWrites("ctf"), 3);
  EXPECT_EQ(recordFileLines("ctf")[22], "0");
  prod4(state);
  q2m.labelClicked(CheckId::sweapons);  // labels work with the mod controls off
  EXPECT_EQ(state.sweapons.value, 0);
  EXPECT_EQ(recordFileLines("ctf")[18], "0");
}

TEST_F(ModRecordTest, LabelClickWithoutAModReportsTheEmptyNameTwiceAndRemovesNothing) {
  loadLists();
  q2m.labelClicked(CheckId::sclose);
  EXPECT_EQ(state.sclose.value, 1);
  EXPECT_EQ(host.messages, Lines(2, missingMessage("")));
  EXPECT_EQ(state.List2.items(), (Lines{"ctf", "other"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
  EXPECT_FALSE(exists("tvnFiles/.tvn"));
}

TEST_F(ModRecordTest, CreateWritesTheNewModRecord) {
  ASSERT_EQ(createRecord(platform, ModFields{}), CreateResult::Written);
  EXPECT_EQ(recordFileLines("Deathmatch"),
            (Lines{"xatrix", "opcpt1", "+", "0", "opcpt2", "+", "0", "opcpt3", "+", "0", "0", "+",
                   "0",      "0",      "0", "0", "0",      "0", "0", "0",      "0", "",  "0"}));

  ModFields f = ctfFields();
  f.mname = " ctf ";  // the existing mod: replaced, settings included
  f.opcl1 = " +set capturelimit ";
  f.opcpt2 = " spaced caption ";
  f.opcl2 = "  ";
  ASSERT_EQ(createRecord(platform, f), CreateResult::Written);
  const Lines lines = recordFileLines("ctf");
  EXPECT_EQ((Lines{lines[1], lines[2], lines[3], lines[4], lines[5], lines[12], lines[21]}),
            (Lines{"Capturelimit", "+set capturelimit", "1", " spaced caption ", "", "0", ""}));
}

TEST_F(ModRecordTest, NamesThatCouldLeaveTheDataFolderNameNoRecord) {
  makeDir("tvnFiles/sub");
  const char* names[] = {"../evil",   "sub/evil",   "..\\evil",  "C:evil", "CON",
                         "nul.txt",   "Com1",       "lpt9 ",     "a|b",    "a?",
                         "tab\there", "q\"uote",    "maps",      "MODS",   "MapCycle",
                         "settings",  " Settings ", "\u03A9mega" /* not in the code page */};
  // The record ".tvn" that every step uses when no mod is selected, and names that Windows or
  // wine could take for the short name of another record.
  const char* alsoRefused[] = {
      "", "   ", "DEAT~U1Y", "deathm~1", "~1", "a~", "\u00E9\u00E9\u00E9\u00E9~\u00E9\u00E9\u00E9"};
  const auto expectRefused = [this](const char* name) {
    ModFields f;
    f.mname = name;
    EXPECT_EQ(createRecord(platform, f), CreateResult::InvalidName) << name;
  };
  for (const char* name : names) expectRefused(name);
  for (const char* name : alsoRefused) expectRefused(name);
  EXPECT_FALSE(exists("evil.tvn"));
  EXPECT_FALSE(exists("tvnFiles/.tvn"));
  EXPECT_TRUE(listDir("tvnFiles/sub").empty());
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/\r\n");
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
  for (const char* name : {"CTF 2", "Rocket Arena", "m\u00E9ga", "...", "com10", "maps2",
                           "Deathmatch~1", "\u00E9\u00E9\u00E9\u00E9~\u00E9\u00E9\u00E9\u00E9"}) {
    ModFields f;
    f.mname = name;
    EXPECT_EQ(createRecord(platform, f), CreateResult::Written) << name;
  }
}

TEST_F(ModRecordTest, AListedNameThatNamesNoRecordBehavesAsAMissingRecord) {
  // A list file cannot hold "/", but one made on Windows can hold a backslash; and a mod named
  // like one of the program's own files would overwrite it.
  for (const std::string name : {"..\\evil", "Maps", "settings"}) {
    SCOPED_TRACE(name);
    host.messages.clear();
    writeBytes("tvnFiles/mods.tvn", name + "/\r\n");
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "x", "S"});
    loadLists();
    clickMod(name);
    EXPECT_EQ(state.sfrag.text, "0");
    q2m.List2LostFocus();
    state.setText(TextId::sfrag, "5");
    EXPECT_EQ(host.messages, Lines{missingMessage(name)});
    EXPECT_TRUE(state.List2.items().empty());
    EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/\r\n");
    EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), "0\r\n0\r\nx\r\nS\r\n");
    EXPECT_EQ(listDir("tvnFiles").size(), 5u) << "the list files, settings.tvn and ctf.tvn";
  }
}

TEST_F(ModRecordTest, ReadForEditLoadsTheDescriptors) {
  loadLists();
  clickMod("ctf");
  const auto fields = readForEdit(q2m);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->mname, "ctf");
  EXPECT_EQ(recordLines(*fields), recordLines(ctfFields()));
}

TEST_F(ModRecordTest, ReadForEditOfABadRecordIsReportedAndRemovesTheMod) {
  Lines notANumber = recordLines(ctfFields(), kCtfSettings);
  notANumber[3] = "yes";
  for (const Lines& record : {notANumber, Lines(11, "1")}) {
    writeRecord("other", record);
    host.messages.clear();
    loadLists();
    clickMod("other");
    EXPECT_FALSE(state.mop1.visible) << "loads into the main window with option 1 hidden";
    EXPECT_FALSE(readForEdit(q2m));
    EXPECT_EQ(host.messages, Lines{missingMessage("other")});
    EXPECT_EQ(state.List2.items(), Lines{"ctf"});
    writeBytes("tvnFiles/mods.tvn", "ctf/other/\r\n");
  }
}

TEST_F(ModRecordTest, EditRewritesDescriptorsWithTheMainWindowsSettings) {
  loadLists();
  clickMod("ctf");
  q2m.List2LostFocus();
  state.setText(TextId::smaxcl, "32");
  ModFields edited = *readForEdit(q2m);
  edited.fname = "ctf2";
  edited.opcl3 = " +set x ";
  ASSERT_TRUE(prodedit1(q2m, edited));
  Lines expected = kCtfSettings;
  expected[2] = "32";
  edited.opcl3 = "+set x";
  EXPECT_EQ(recordFileLines("ctf"), recordLines(edited, expected));
}

TEST_F(ModRecordTest, Prod6DeletesTheSelectedRecordOnly) {
  loadLists();
  clickMod("ctf");
  prod6(q2m);
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  prod6(q2m);  // no such file: silent
  EXPECT_TRUE(exists("tvnFiles/mods.tvn"));
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace tfp
