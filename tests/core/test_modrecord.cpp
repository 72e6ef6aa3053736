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

// The eleven settings that follow the twelve descriptor lines of a record, so they land at indices
// 12 to 22 of its 23 lines. The tests below read them as frag limit at 12, time limit 13, max
// clients 14, option 1 value 15, weapons stay 18, dedicated server 19, exec config 20, config file
// 21 and close on launch 22.
const Lines kCtfSettings = {"20", "15", "16", "5", "0", "0", "1", "0", "1", "server.cfg", "0"};

// Descriptors for the ctf record; every field not set here keeps its ModFields default, which
// createRecord writes as "xatrix", "opcpt1", "+" and so on.
ModFields ctfFields() {
  ModFields f;
  f.folderName = "ctf";
  f.option1Caption = "Capturelimit";
  f.option1Prefix = "+set capturelimit";
  f.option1On = Check::On;
  f.extraCommandLineOn = Check::On;
  f.extraCommandLine = "+set sv_gravity 600";
  return f;
}

// Each test starts from maps.tvn holding "q2dm1/", mods.tvn holding "ctf/other/" and a full
// 23-line ctf record; "other" has no record until a test writes one.
class ModRecordTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    writeDataFolder("q2dm1/", "ctf/other/");
    writeRecord("ctf", recordLines(ctfFields(), kCtfSettings));
  }
  // A click on a mod in the focused mod list.
  void clickMod(const std::string& name) {
    // Selecting loads a record only while the mod list has the focus, so the focus is gained
    // before the selection.
    launcher.modListFocusGained();
    const auto& items = state.modList.items();
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name;
    // The index is looked up rather than fixed because the mod list is sorted and a test may
    // change which names it holds.
    state.select(ListId::ModList, static_cast<int>(it - items.begin()));
  }
  void loadLists() {
    // loadModList keeps the items a list holds already, so clearing first makes each load show
    // exactly what mods.tvn lists.
    state.modList.clear();
    loadModList(platform, state);
  }
  std::string missingMessage(const std::string& mod) const {
    // The message a failed save or a bad record gives, naming the record path built from the mod
    // name; an empty name gives the path "tvnFiles/.tvn".
    return "Tavrin Fragstart can't find the file " + at("tvnFiles/" + mod + ".tvn") +
           ". Please add the mod '" + mod + "' a second time.";
  }
  // How many times the record was replaced.
  int recordWrites(const std::string& mod) const {
    // Each save replaces the record file once and logs "replace <mod>.tvn", so the count is the
    // number of saves.
    return static_cast<int>(
        std::count(platform.log.begin(), platform.log.end(), "replace " + mod + ".tvn"));
  }
};

TEST_F(ModRecordTest, LoadingTheRecordFillsEverySettingAndTurnsTheModControlsOn) {
  loadLists();
  clickMod("ctf");
  EXPECT_EQ(state.modFolder, "ctf");
  EXPECT_EQ(state.option1Caption.text, "Capturelimit");
  EXPECT_TRUE(state.option1Caption.visible);
  EXPECT_TRUE(state.option1Value.visible);
  EXPECT_FALSE(state.option2Caption.visible);
  EXPECT_EQ(state.option1Prefix, "+set capturelimit");
  EXPECT_EQ(state.extraCommandLineOn, Check::On);
  EXPECT_EQ(state.extraCommandLine, "+set sv_gravity 600");
  EXPECT_EQ((Lines{state.fragLimit.text, state.timeLimit.text, state.maxClients.text,
                   state.option1Value.text, state.configFile.text}),
            (Lines{"20", "15", "16", "5", "server.cfg"}));
  EXPECT_EQ(state.weaponsStay.value, Check::On);
  EXPECT_EQ(state.execConfig.value, Check::On);
  EXPECT_TRUE(state.fragLimit.enabled && state.removeModButton.enabled &&
              state.launchButton.enabled);
  // The values are set while the mod list still has the focus, and setting them there writes
  // nothing back.
  EXPECT_EQ(recordWrites("ctf"), 0) << "loading saved the values it set";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ModRecordTest, LoadingOutsideTheFocusedModListDoesNothing) {
  loadLists();
  // Without modListFocusGained the selection changes the list only: no record is loaded and the
  // controls stay off.
  state.select(ListId::ModList, 0);  // modListHasFocus is still off
  EXPECT_EQ(state.modFolder, "");
  EXPECT_FALSE(state.fragLimit.enabled);
}

// Index 10 follows the three option groups, so a bad value there fails the load after the default
// descriptors, folder "xatrix", are already in place; a short or missing record fails before any
// line is applied.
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
  // Clicking ctf first fills every setting with non-zero values, so the zeros checked below can
  // come only from the reset that a failed load makes.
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
    EXPECT_EQ(state.modFolder, c.folderAfter);
    EXPECT_EQ((Lines{state.fragLimit.text, state.timeLimit.text, state.maxClients.text,
                     state.option1Value.text, state.option2Value.text, state.option3Value.text,
                     state.configFile.text}),
              (Lines{"0", "0", "0", "0", "0", "0", ""}));
    EXPECT_EQ((std::vector<Check>{state.weaponsStay.value, state.dedicatedServer.value,
                                  state.execConfig.value, state.closeOnLaunch.value}),
              std::vector<Check>(4, Check::Off));
    // The controls are turned on whether the load succeeded or not, which lets the save path
    // report the bad record later.
    EXPECT_TRUE(state.fragLimit.enabled) << "the mod controls are on after any load";
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST_F(ModRecordTest, OnlyExactlyOneShowsAnOption) {
  Lines lines = recordLines(ctfFields(), kCtfSettings);
  // "1 " is not exactly "1", so option 1 stays hidden; the extra 24th line does not stop the load.
  lines[3] = "1 ";
  lines.push_back("a 24th line");
  writeRecord("other", lines);
  loadLists();
  clickMod("other");
  EXPECT_FALSE(state.option1Caption.visible);
  EXPECT_FALSE(state.option1Value.visible);
  EXPECT_EQ(state.fragLimit.text, "20") << "a record of more than 23 lines loads";
  // Once the mod list loses the focus, every setter saves the whole record.
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "7");
  Lines saved = lines;
  saved.pop_back();  // lines after the 23rd are dropped
  saved[12] = "7";
  EXPECT_EQ(recordFileLines("other"), saved);
}

TEST_F(ModRecordTest, EveryEditAfterLeavingTheModListRewritesTheRecord) {
  loadLists();
  clickMod("ctf");
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "2");
  state.setText(TextId::FragLimit, "25");
  state.setCheck(CheckId::DedicatedServer, Check::On);
  state.setText(TextId::ConfigFile, " my.cfg ");  // saved untrimmed
  state.setText(TextId::TimeLimit, "abc");        // values are not checked
  // Five setters, five writes: the passing value "2" is saved too, and "abc" is kept without any
  // check.
  EXPECT_EQ(recordWrites("ctf"), 5);
  Lines expected = recordLines(ctfFields(), kCtfSettings);
  expected[12] = "25";
  expected[13] = "abc";
  expected[19] = "1";
  expected[21] = " my.cfg ";
  EXPECT_EQ(recordFileLines("ctf"), expected);
  // Clicking away and back reloads from the file, proving the unchecked value came back as
  // written.
  clickMod("other");
  clickMod("ctf");
  EXPECT_EQ(state.timeLimit.text, "abc");
}

TEST_F(ModRecordTest, SavingATwentyTwoLineRecordCompletesIt) {
  Lines lines = recordLines(ctfFields(), kCtfSettings);
  lines.pop_back();
  writeRecord("other", lines);
  loadLists();
  // A 22-line record does not load, yet a save keeps the descriptor lines the file holds, as index
  // 0 "ctf" shows, and adds the window's settings to make 23 lines.
  clickMod("other");
  launcher.modListFocusLost();
  state.setText(TextId::TimeLimit, "30");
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
      // Eleven lines are too few to save over; the file is left alone and handled as a missing
      // record.
      writeRecord("other", Lines(11, "x"));
    }
    writeBytes("tvnFiles/mods.tvn", "ctf/other/\r\n");
    host.messages.clear();
    loadLists();
    clickMod("other");
    EXPECT_TRUE(state.fragLimit.enabled) << "selecting it turns the mod controls on";
    launcher.modListFocusLost();
    state.setText(TextId::FragLimit, "2");
    EXPECT_EQ(host.messages, Lines{missingMessage("other")});
    EXPECT_EQ(state.modList.items(), Lines{"ctf"});
    // The failed save also rewrites mods.tvn without the mod, and the controls go off.
    EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/\r\n");
    EXPECT_FALSE(state.fragLimit.enabled || state.removeModButton.enabled ||
                 state.launchButton.enabled);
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
  launcher.modListFocusLost();
  // Read-only for just the one save, so that the record is missing and mods.tvn cannot be
  // rewritten in the same step.
  setReadOnly("tvnFiles/mods.tvn", true);
  state.setText(TextId::FragLimit, "2");
  setReadOnly("tvnFiles/mods.tvn", false);
  EXPECT_EQ(host.messages,
            (Lines{missingMessage("other"),
                   "Tavrin Fragstart can't write the file " + at("tvnFiles/mods.tvn") + "."}));
  EXPECT_EQ(state.modList.items(), (Lines{"ctf", "other"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
  EXPECT_FALSE(state.fragLimit.enabled) << "the mod controls go off all the same";
}

TEST_F(ModRecordTest, ARecordThatCannotBeWrittenIsReportedAndTheModStays) {
  using Fault = testing::FaultyPlatform::Fault;
  const std::string cannotWrite =
      "Tavrin Fragstart can't write the file " + at("tvnFiles/ctf.tvn") + ".";
  // Each fault stops a different stage of replacing the file; under all three the old record must
  // stay whole.
  for (const Fault fault : {Fault::Write, Fault::Close, Fault::Rename}) {
    SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)));
    testing::FaultyPlatform faulty;
    testing::RecordingHost otherHost;
    // A second launcher on the faulty platform, over the same data folder, so only its file
    // operations fail.
    Launcher other(faulty, otherHost);
    loadModList(faulty, other.state);
    other.modListFocusGained();
    other.state.select(ListId::ModList, 0);
    other.modListFocusLost();
    // The fault is set after loading and losing the focus, so only the save is hit.
    faulty.fault = fault;
    other.state.setText(TextId::FragLimit, "99");
    EXPECT_EQ(recordFileLines("ctf"), recordLines(ctfFields(), kCtfSettings));
    EXPECT_EQ(otherHost.messages, Lines{cannotWrite});
    EXPECT_EQ(other.state.modList.items(), (Lines{"ctf", "other"}));
    EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
    EXPECT_TRUE(other.state.fragLimit.enabled) << "the mod controls stay on";
  }
}

#ifndef _WIN32
TEST_F(ModRecordTest, AReadOnlyRecordIsNotWrittenAndKeepsItsPermissions) {
  const auto record = fsPath(at("tvnFiles/ctf.tvn"));
  // On a read-only record the save is refused and the mode is left as it was.
  std::filesystem::permissions(record, std::filesystem::perms(0444));
  loadLists();
  clickMod("ctf");
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "99");
  EXPECT_EQ(host.messages,
            Lines{"Tavrin Fragstart can't write the file " + at("tvnFiles/ctf.tvn") + "."});
  EXPECT_EQ(recordFileLines("ctf"), recordLines(ctfFields(), kCtfSettings));
  EXPECT_EQ(std::filesystem::status(record).permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(state.modList.items(), (Lines{"ctf", "other"}));
  // A private record stays private when it is replaced.
  std::filesystem::permissions(record, std::filesystem::perms(0600));
  state.setText(TextId::FragLimit, "98");
  EXPECT_EQ(recordFileLines("ctf")[12], "98");
  EXPECT_EQ(std::filesystem::status(record).permissions(), std::filesystem::perms(0600));
}
#endif

TEST_F(ModRecordTest, LabelClicksToggleAndSaveOnceMoreWhateverTheFocus) {
  loadLists();
  clickMod("ctf");
  // With the focus on the mod list only the label's own save happens.
  launcher.labelClicked(CheckId::CloseOnLaunch);  // the mod list has the focus: one save
  EXPECT_EQ(state.closeOnLaunch.value, Check::On);
  EXPECT_EQ(recordWrites("ctf"), 1);
  launcher.modListFocusLost();
  // Without the focus the box's change saves as well, so one click gives two writes, 1 plus 2
  // making 3.
  launcher.labelClicked(CheckId::CloseOnLaunch);  // the click on the box saves too
  EXPECT_EQ(state.closeOnLaunch.value, Check::Off);
  EXPECT_EQ(recordWrites("ctf"), 3);
  EXPECT_EQ(recordFileLines("ctf")[22], "0");
  disableModControls(state);
  // Labels stay active after disableModControls; weapons stay flips from its saved "1" to "0" at
  // index 18.
  launcher.labelClicked(CheckId::WeaponsStay);  // labels work with the mod controls off
  EXPECT_EQ(state.weaponsStay.value, Check::Off);
  EXPECT_EQ(recordFileLines("ctf")[18], "0");
}

TEST_F(ModRecordTest, LabelClickWithoutAModReportsTheEmptyNameTwiceAndRemovesNothing) {
  loadLists();
  launcher.labelClicked(CheckId::CloseOnLaunch);
  EXPECT_EQ(state.closeOnLaunch.value, Check::On);
  // Each of the two saves looks for the record of the empty name and fails, but the removal of a
  // mod named "" changes no list and creates no file.
  EXPECT_EQ(host.messages, Lines(2, missingMessage("")));
  EXPECT_EQ(state.modList.items(), (Lines{"ctf", "other"}));
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
  EXPECT_FALSE(exists("tvnFiles/.tvn"));
}

TEST_F(ModRecordTest, CreateWritesTheNewModRecord) {
  // Default fields give the mod name "Deathmatch" and the descriptors and zero settings shown.
  ASSERT_EQ(createRecord(platform, ModFields{}), CreateResult::Written);
  EXPECT_EQ(recordFileLines("Deathmatch"),
            (Lines{"xatrix", "opcpt1", "+", "0", "opcpt2", "+", "0", "opcpt3", "+", "0", "0", "+",
                   "0",      "0",      "0", "0", "0",      "0", "0", "0",      "0", "",  "0"}));

  ModFields f = ctfFields();
  // The name is trimmed to the existing "ctf", whose record is replaced with default settings;
  // prefixes are trimmed, so the blank one becomes "", while captions keep their spaces.
  f.modName = " ctf ";  // the existing mod: replaced, settings included
  f.option1Prefix = " +set capturelimit ";
  f.option2Caption = " spaced caption ";
  f.option2Prefix = "  ";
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
  // A refused name must return InvalidName before anything is written.
  const auto expectRefused = [this](const char* name) {
    ModFields f;
    f.modName = name;
    EXPECT_EQ(createRecord(platform, f), CreateResult::InvalidName) << name;
  };
  for (const char* name : names) expectRefused(name);
  for (const char* name : alsoRefused) expectRefused(name);
  // None of the refused names created a file inside or outside the data folder, or changed the
  // list files.
  EXPECT_FALSE(exists("evil.tvn"));
  EXPECT_FALSE(exists("tvnFiles/.tvn"));
  EXPECT_TRUE(listDir("tvnFiles/sub").empty());
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/\r\n");
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "ctf/other/\r\n");
  // Names close to the refused ones are accepted: dots only, "com10", "maps2", and a "~" form that
  // does not match a short name.
  for (const char* name : {"CTF 2", "Rocket Arena", "m\u00E9ga", "...", "com10", "maps2",
                           "Deathmatch~1", "\u00E9\u00E9\u00E9\u00E9~\u00E9\u00E9\u00E9\u00E9"}) {
    ModFields f;
    f.modName = name;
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
    EXPECT_EQ(state.fragLimit.text, "0");
    launcher.modListFocusLost();
    state.setText(TextId::FragLimit, "5");
    EXPECT_EQ(host.messages, Lines{missingMessage(name)});
    EXPECT_TRUE(state.modList.items().empty());
    EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm1/\r\n");
    // settings.tvn is not overwritten even though "settings" names the mod.
    EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), "0\r\n0\r\nx\r\nS\r\n");
    EXPECT_EQ(listDir("tvnFiles").size(), 5u) << "the list files, settings.tvn and ctf.tvn";
  }
}

TEST_F(ModRecordTest, ReadForEditLoadsTheDescriptors) {
  loadLists();
  clickMod("ctf");
  // Only the descriptors are returned; recordLines with one argument compares them without
  // settings.
  const auto fields = readForEdit(launcher);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->modName, "ctf");
  EXPECT_EQ(recordLines(*fields), recordLines(ctfFields()));
}

TEST_F(ModRecordTest, ReadForEditOfABadRecordIsReportedAndRemovesTheMod) {
  Lines notANumber = recordLines(ctfFields(), kCtfSettings);
  // A non-number at index 3, option 1's flag, still loads into the main window with the option
  // hidden, but readForEdit refuses it.
  notANumber[3] = "yes";
  for (const Lines& record : {notANumber, Lines(11, "1")}) {
    writeRecord("other", record);
    host.messages.clear();
    loadLists();
    clickMod("other");
    EXPECT_FALSE(state.option1Caption.visible) << "loads into the main window with option 1 hidden";
    EXPECT_FALSE(readForEdit(launcher));
    EXPECT_EQ(host.messages, Lines{missingMessage("other")});
    EXPECT_EQ(state.modList.items(), Lines{"ctf"});
    // Put mods.tvn back for the next record, since the failure removed "other" from it.
    writeBytes("tvnFiles/mods.tvn", "ctf/other/\r\n");
  }
}

TEST_F(ModRecordTest, EditRewritesDescriptorsWithTheMainWindowsSettings) {
  loadLists();
  clickMod("ctf");
  launcher.modListFocusLost();
  state.setText(TextId::MaxClients, "32");
  ModFields edited = *readForEdit(launcher);
  // The folder name is a descriptor and may change; the record stays ctf.tvn, named by the mod.
  edited.folderName = "ctf2";
  edited.option3Prefix = " +set x ";
  ASSERT_TRUE(rewriteEditedRecord(launcher, edited));
  Lines expected = kCtfSettings;
  expected[2] = "32";
  // The prefix is saved trimmed, while max clients 32 comes from the main window rather than from
  // the edited fields.
  edited.option3Prefix = "+set x";
  EXPECT_EQ(recordFileLines("ctf"), recordLines(edited, expected));
}

TEST_F(ModRecordTest, DeletingDeletesTheSelectedRecordOnly) {
  loadLists();
  clickMod("ctf");
  deleteSelectedRecord(launcher);
  EXPECT_FALSE(exists("tvnFiles/ctf.tvn"));
  // The record is already gone, and deleting again shows no message and leaves mods.tvn in place.
  deleteSelectedRecord(launcher);  // no such file: silent
  EXPECT_TRUE(exists("tvnFiles/mods.tvn"));
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace tfp
