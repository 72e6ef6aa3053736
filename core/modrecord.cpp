#include "modrecord.h"

#include "datafolder.h"
#include "listfiles.h"
#include "numbers.h"
#include "q2m.h"
#include "textfile.h"

namespace tfp {
namespace {

std::optional<std::string> selectedRecord(Q2M& q2m) {
  return DataFolder::record(q2m.platform, q2m.state.List2.currentText());
}

// Reads at least `count` lines of the record at `path` (only the first `count` are kept).
std::optional<std::vector<std::string>> readRecordLines(Platform& platform,
                                                        const std::optional<std::string>& path,
                                                        std::size_t count) {
  if (!path) return std::nullopt;
  auto lines = readLines(platform, *path, count);
  if (!lines || lines->size() < count) return std::nullopt;
  return lines;
}

// What a line of the record holds, and where it goes in the edit dialog and the main window.
enum class LineKind {
  Folder,          // the mod's folder
  Caption,         // an option's caption
  Prefix,          // an option's command-line prefix; the dialogs write it trimmed
  OptionFlag,      // an option's on flag; the main window shows the option only for exactly "1"
  AdditionalFlag,  // the additional command line is on
  Additional,      // the additional command line
  SettingText,     // a text box of the main window's settings
  SettingCheck,    // a check box of the main window's settings
};

struct RecordLine {
  LineKind kind;
  int option = -1;                           // 0 to 2 for an option's lines
  std::string ModFields::*text = nullptr;    // the dialogs' text field (lines 1 to 12)
  int ModFields::*flag = nullptr;            // the dialogs' check box (lines 1 to 12)
  TextId settingText = TextId::sfrag;        // lines 13 to 23
  CheckId settingCheck = CheckId::sweapons;  // lines 13 to 23
  const char* newModValue = "";              // lines 13 to 23 of a new mod
};

// The 23 lines, in order.
const RecordLine kRecordLayout[kRecordLines] = {
    {LineKind::Folder, -1, &ModFields::fname},
    {LineKind::Caption, 0, &ModFields::opcpt1},
    {LineKind::Prefix, 0, &ModFields::opcl1},
    {LineKind::OptionFlag, 0, nullptr, &ModFields::opck1},
    {LineKind::Caption, 1, &ModFields::opcpt2},
    {LineKind::Prefix, 1, &ModFields::opcl2},
    {LineKind::OptionFlag, 1, nullptr, &ModFields::opck2},
    {LineKind::Caption, 2, &ModFields::opcpt3},
    {LineKind::Prefix, 2, &ModFields::opcl3},
    {LineKind::OptionFlag, 2, nullptr, &ModFields::opck3},
    {LineKind::AdditionalFlag, -1, nullptr, &ModFields::cfgck},
    {LineKind::Additional, -1, &ModFields::cfgfile},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::sfrag, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::stime, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::smaxcl, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::sop1, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::sop2, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::sop3, {}, "0"},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::sweapons, "0"},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::sded, "0"},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::scfg, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::scfgfile, {}, ""},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::sclose, "0"},
};

// Lines 1 to 12 as the dialogs write them: only the command-line prefixes are trimmed.
std::vector<std::string> descriptorLines(const ModFields& f) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kDescriptorLines; ++i) {
    const RecordLine& line = kRecordLayout[i];
    if (line.flag) {
      lines.push_back(flagText(f.*line.flag));
    } else {
      lines.push_back(line.kind == LineKind::Prefix ? trimSpaces(f.*line.text) : f.*line.text);
    }
  }
  return lines;
}

// The dialogs' fields from lines 1 to 12; nullopt when there are none or a flag does not convert.
std::optional<ModFields> fieldsFromLines(const std::optional<std::vector<std::string>>& lines) {
  if (!lines) return std::nullopt;
  ModFields f;
  for (std::size_t i = 0; i < kDescriptorLines; ++i) {
    const RecordLine& line = kRecordLayout[i];
    if (line.text) {
      f.*line.text = (*lines)[i];
      continue;
    }
    const auto value = checkValueFromLine((*lines)[i]);
    if (!value) return std::nullopt;
    f.*line.flag = *value;
  }
  return f;
}

// Lines 13 to 23 of a new mod's record, or of another record's settings as far as it lacks them.
std::string newModLine(std::size_t index) {
  return kRecordLayout[index].newModValue;
}

// Lines 13 to 23: the main window's settings, untrimmed.
void appendSettingsLines(const Q2MState& s, std::vector<std::string>& lines) {
  for (std::size_t i = kDescriptorLines; i < kRecordLines; ++i) {
    const RecordLine& line = kRecordLayout[i];
    lines.push_back(line.kind == LineKind::SettingText
                        ? s.text(line.settingText).text
                        : flagText(s.check(line.settingCheck).value));
  }
}

Caption& optionCaption(Q2MState& s, int option) {
  Caption* captions[] = {&s.mop1, &s.mop2, &s.mop3};
  return *captions[option];
}

// Applies the record's lines to the main window in line order; false at the first flag line that
// is not a check value, with the lines before it applied.
bool applyRecord(Q2MState& s, const std::vector<std::string>& l) {
  std::string* prefixes[] = {&s.q2cl1, &s.q2cl2, &s.q2cl3};
  TextBox* values[] = {&s.sop1, &s.sop2, &s.sop3};
  for (std::size_t i = 0; i < kRecordLines; ++i) {
    const RecordLine& line = kRecordLayout[i];
    std::optional<int> flag;
    if (line.kind == LineKind::AdditionalFlag || line.kind == LineKind::SettingCheck) {
      flag = checkValueFromLine(l[i]);
      if (!flag) return false;
    }
    switch (line.kind) {
      case LineKind::Folder:
        s.sFoldername = l[i];
        break;
      case LineKind::Caption:
        optionCaption(s, line.option).text = l[i];
        break;
      case LineKind::Prefix:
        *prefixes[line.option] = l[i];
        break;
      case LineKind::OptionFlag:
        // The value box first, then its caption; only exactly "1" shows the option.
        values[line.option]->visible = l[i] == "1";
        optionCaption(s, line.option).visible = l[i] == "1";
        break;
      case LineKind::AdditionalFlag:
        s.q2clck = *flag;
        break;
      case LineKind::Additional:
        s.q2cl4 = l[i];
        break;
      case LineKind::SettingText:
        s.setText(line.settingText, l[i]);
        break;
      case LineKind::SettingCheck:
        s.setCheck(line.settingCheck, *flag);
        break;
    }
  }
  return true;
}

// The settings of a new mod, set in line order.
void resetSettings(Q2MState& s) {
  for (std::size_t i = kDescriptorLines; i < kRecordLines; ++i) {
    const RecordLine& line = kRecordLayout[i];
    if (line.kind == LineKind::SettingText) {
      s.setText(line.settingText, line.newModValue);
    } else {
      s.setCheck(line.settingCheck, *checkValueFromLine(line.newModValue));
    }
  }
}

}  // namespace

std::string flagText(int value) {
  return std::to_string(value);
}

void modpro(Q2M& q2m) {
  Q2MState& s = q2m.state;
  if (!s.focuscontr) return;
  const auto lines = readRecordLines(q2m.platform, selectedRecord(q2m), kRecordLines);
  if (!lines || !applyRecord(s, *lines)) resetSettings(s);
  if (!s.List2.currentText().empty()) prod5(s);
}

void savesettings(Q2M& q2m) {
  const auto path = selectedRecord(q2m);
  auto lines = readRecordLines(q2m.platform, path, kDescriptorLines);
  if (!lines) {
    missingRecordPath(q2m);
    return;
  }
  appendSettingsLines(q2m.state, *lines);
  // A record that was read but cannot be written is still there: the mod stays.
  if (!writeLines(q2m.platform, *path, *lines)) {
    q2m.host.messageBox(
        cannotWriteMessage(DataFolder::recordText(q2m.platform, q2m.state.List2.currentText())));
  }
}

bool isValidNewModName(const Platform& platform, const std::string& name) {
  // The empty name is the record ".tvn" that every step uses when no mod is selected; a name the
  // list file cannot hold would come back as another name after a restart.
  return !name.empty() && isSafeModName(name) && holdsInCodePage(platform, name);
}

CreateResult createRecord(Platform& platform, const ModFields& fields) {
  const std::string name = trimSpaces(fields.mname);
  if (!isValidNewModName(platform, name)) return CreateResult::InvalidName;
  const auto path = DataFolder::record(platform, name);
  if (!path) return CreateResult::WriteFailed;  // the current directory is gone
  auto lines = descriptorLines(fields);
  for (std::size_t i = kDescriptorLines; i < kRecordLines; ++i) lines.push_back(newModLine(i));
  return writeLines(platform, *path, lines) ? CreateResult::Written : CreateResult::WriteFailed;
}

bool prodedit1(Q2M& q2m, const ModFields& fields) {
  const auto path = DataFolder::record(q2m.platform, fields.mname);
  if (!path) return false;
  auto lines = descriptorLines(fields);
  if (q2m.state.List2.currentText() == fields.mname) {
    appendSettingsLines(q2m.state, lines);
  } else {
    // The main window shows another mod now: this mod keeps the settings its record remembers
    // (a new mod's for the lines it lacks).
    auto onDisk = readLines(q2m.platform, *path, kRecordLines).value_or(std::vector<std::string>{});
    for (std::size_t i = kDescriptorLines; i < kRecordLines; ++i) {
      lines.push_back(i < onDisk.size() ? onDisk[i] : newModLine(i));
    }
  }
  return writeLines(q2m.platform, *path, lines);
}

std::optional<ModFields> readForEdit(Q2M& q2m) {
  auto fields =
      fieldsFromLines(readRecordLines(q2m.platform, selectedRecord(q2m), kDescriptorLines));
  if (!fields) {
    missingRecordPath(q2m);
    return std::nullopt;
  }
  fields->mname = q2m.state.List2.currentText();
  return fields;
}

void prod6(Q2M& q2m) {
  if (const auto path = selectedRecord(q2m)) q2m.platform.deleteFile(*path);
}

void missingRecordPath(Q2M& q2m) {
  Q2MState& s = q2m.state;
  const std::string name = s.List2.currentText();
  q2m.host.messageBox("Tavrin Fragstart can't find the file " +
                      DataFolder::recordText(q2m.platform, name) + ". Please add the mod '" + name +
                      "' a second time.");
  prod4(s);
  ListBox changed = s.List2;
  changed.removeItem(s.List2.selectedIndex());
  // A mods.tvn that cannot be written is told, and the mod stays listed as the file lists it.
  commitListFile(q2m, s.List2, std::move(changed), DataFolder::kModsFile);
}

}  // namespace tfp
