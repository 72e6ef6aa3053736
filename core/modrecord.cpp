#include "modrecord.h"

#include "datafolder.h"
#include "launcher.h"
#include "listfiles.h"
#include "numbers.h"
#include "textfile.h"

namespace tfp {
namespace {

std::optional<std::string> selectedRecord(Launcher& launcher) {
  return DataFolder::record(launcher.platform, launcher.state.modList.currentText());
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
  int option = -1;                              // 0 to 2 for an option's lines
  std::string ModFields::*text = nullptr;       // the dialogs' text field (lines 1 to 12)
  Check ModFields::*flag = nullptr;             // the dialogs' check box (lines 1 to 12)
  TextId settingText = TextId::FragLimit;       // lines 13 to 23
  CheckId settingCheck = CheckId::WeaponsStay;  // lines 13 to 23
  const char* newModValue = "";                 // lines 13 to 23 of a new mod
};

// The 23 lines, in order.
const RecordLine kRecordLayout[kRecordLines] = {
    {LineKind::Folder, -1, &ModFields::folderName},
    {LineKind::Caption, 0, &ModFields::option1Caption},
    {LineKind::Prefix, 0, &ModFields::option1Prefix},
    {LineKind::OptionFlag, 0, nullptr, &ModFields::option1On},
    {LineKind::Caption, 1, &ModFields::option2Caption},
    {LineKind::Prefix, 1, &ModFields::option2Prefix},
    {LineKind::OptionFlag, 1, nullptr, &ModFields::option2On},
    {LineKind::Caption, 2, &ModFields::option3Caption},
    {LineKind::Prefix, 2, &ModFields::option3Prefix},
    {LineKind::OptionFlag, 2, nullptr, &ModFields::option3On},
    {LineKind::AdditionalFlag, -1, nullptr, &ModFields::extraCommandLineOn},
    {LineKind::Additional, -1, &ModFields::extraCommandLine},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::FragLimit, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::TimeLimit, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::MaxClients, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::Option1Value, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::Option2Value, {}, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::Option3Value, {}, "0"},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::WeaponsStay, "0"},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::DedicatedServer, "0"},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::ExecConfig, "0"},
    {LineKind::SettingText, -1, nullptr, nullptr, TextId::ConfigFile, {}, ""},
    {LineKind::SettingCheck, -1, nullptr, nullptr, {}, CheckId::CloseOnLaunch, "0"},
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
  Caption* captions[] = {&s.option1Caption, &s.option2Caption, &s.option3Caption};
  return *captions[option];
}

// Applies the record's lines to the main window in line order; false at the first flag line that
// is not a check value, with the lines before it applied.
bool applyRecord(Q2MState& s, const std::vector<std::string>& l) {
  std::string* prefixes[] = {&s.option1Prefix, &s.option2Prefix, &s.option3Prefix};
  TextBox* values[] = {&s.option1Value, &s.option2Value, &s.option3Value};
  for (std::size_t i = 0; i < kRecordLines; ++i) {
    const RecordLine& line = kRecordLayout[i];
    std::optional<Check> flag;
    if (line.kind == LineKind::AdditionalFlag || line.kind == LineKind::SettingCheck) {
      flag = checkValueFromLine(l[i]);
      if (!flag) return false;
    }
    switch (line.kind) {
      case LineKind::Folder:
        s.modFolder = l[i];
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
        s.extraCommandLineOn = *flag;
        break;
      case LineKind::Additional:
        s.extraCommandLine = l[i];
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

std::string flagText(Check value) {
  return std::to_string(checkNumber(value));
}

void loadSelectedModRecord(Launcher& launcher) {
  Q2MState& s = launcher.state;
  if (!s.modListHasFocus) return;
  const auto lines = readRecordLines(launcher.platform, selectedRecord(launcher), kRecordLines);
  if (!lines || !applyRecord(s, *lines)) resetSettings(s);
  if (!s.modList.currentText().empty()) enableModControls(s);
}

void saveModSettings(Launcher& launcher) {
  const auto path = selectedRecord(launcher);
  auto lines = readRecordLines(launcher.platform, path, kDescriptorLines);
  if (!lines) {
    missingRecordPath(launcher);
    return;
  }
  appendSettingsLines(launcher.state, *lines);
  // A record that was read but cannot be written is still there: the mod stays.
  if (!writeLines(launcher.platform, *path, *lines)) {
    launcher.host.messageBox(cannotWriteMessage(
        DataFolder::recordText(launcher.platform, launcher.state.modList.currentText())));
  }
}

bool isValidNewModName(const Platform& platform, const std::string& name) {
  // The empty name is the record ".tvn" that every step uses when no mod is selected; a name the
  // list file cannot hold would come back as another name after a restart.
  return !name.empty() && isSafeModName(name) && holdsInCodePage(platform, name);
}

CreateResult createRecord(Platform& platform, const ModFields& fields) {
  const std::string name = trimSpaces(fields.modName);
  if (!isValidNewModName(platform, name)) return CreateResult::InvalidName;
  const auto path = DataFolder::record(platform, name);
  if (!path) return CreateResult::WriteFailed;  // the current directory is gone
  auto lines = descriptorLines(fields);
  for (std::size_t i = kDescriptorLines; i < kRecordLines; ++i) lines.push_back(newModLine(i));
  return writeLines(platform, *path, lines) ? CreateResult::Written : CreateResult::WriteFailed;
}

bool rewriteEditedRecord(Launcher& launcher, const ModFields& fields) {
  const auto path = DataFolder::record(launcher.platform, fields.modName);
  if (!path) return false;
  auto lines = descriptorLines(fields);
  if (launcher.state.modList.currentText() == fields.modName) {
    appendSettingsLines(launcher.state, lines);
  } else {
    // The main window shows another mod now: this mod keeps the settings its record remembers
    // (a new mod's for the lines it lacks).
    auto onDisk =
        readLines(launcher.platform, *path, kRecordLines).value_or(std::vector<std::string>{});
    for (std::size_t i = kDescriptorLines; i < kRecordLines; ++i) {
      lines.push_back(i < onDisk.size() ? onDisk[i] : newModLine(i));
    }
  }
  return writeLines(launcher.platform, *path, lines);
}

std::optional<ModFields> readForEdit(Launcher& launcher) {
  auto fields = fieldsFromLines(
      readRecordLines(launcher.platform, selectedRecord(launcher), kDescriptorLines));
  if (!fields) {
    missingRecordPath(launcher);
    return std::nullopt;
  }
  fields->modName = launcher.state.modList.currentText();
  return fields;
}

void deleteSelectedRecord(Launcher& launcher) {
  if (const auto path = selectedRecord(launcher)) launcher.platform.deleteFile(*path);
}

void missingRecordPath(Launcher& launcher) {
  Q2MState& s = launcher.state;
  const std::string name = s.modList.currentText();
  launcher.host.messageBox("Tavrin Fragstart can't find the file " +
                           DataFolder::recordText(launcher.platform, name) +
                           ". Please add the mod '" + name + "' a second time.");
  disableModControls(s);
  ListBox changed = s.modList;
  changed.removeItem(s.modList.selectedIndex());
  // A mods.tvn that cannot be written is told, and the mod stays listed as the file lists it.
  commitListFile(launcher, s.modList, std::move(changed), DataFolder::kModsFile);
}

}  // namespace tfp
