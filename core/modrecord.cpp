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

// Lines 1 to 12 as the dialogs write them: only the command-line prefixes are trimmed.
std::vector<std::string> descriptorLines(const ModFields& f) {
  return {f.fname,           f.opcpt1,          trimSpaces(f.opcl1),
          flagText(f.opck1), f.opcpt2,          trimSpaces(f.opcl2),
          flagText(f.opck2), f.opcpt3,          trimSpaces(f.opcl3),
          flagText(f.opck3), flagText(f.cfgck), f.cfgfile};
}

// Lines 13 to 23: the main window's settings, untrimmed.
void appendSettingsLines(const Q2MState& s, std::vector<std::string>& lines) {
  lines.insert(lines.end(), {s.sfrag.text, s.stime.text, s.smaxcl.text, s.sop1.text, s.sop2.text,
                             s.sop3.text, flagText(s.sweapons.value), flagText(s.sded.value),
                             flagText(s.scfg.value), s.scfgfile.text, flagText(s.sclose.value)});
}

// Applies the record's lines to the main window in line order; false at the first flag line that
// is not a check value, with the lines before it applied.
bool applyRecord(Q2MState& s, const std::vector<std::string>& l) {
  s.sFoldername = l[0];
  Caption* captions[] = {&s.mop1, &s.mop2, &s.mop3};
  TextBox* values[] = {&s.sop1, &s.sop2, &s.sop3};
  std::string* prefixes[] = {&s.q2cl1, &s.q2cl2, &s.q2cl3};
  for (int i = 0; i < 3; ++i) {
    captions[i]->text = l[1 + 3 * i];
    *prefixes[i] = l[2 + 3 * i];
    const bool enabled = l[3 + 3 * i] == "1";  // only exactly "1" shows the option
    values[i]->visible = enabled;
    captions[i]->visible = enabled;
  }
  const auto clck = checkValueFromLine(l[10]);
  if (!clck) return false;
  s.q2clck = *clck;
  s.q2cl4 = l[11];
  const TextId texts[] = {TextId::sfrag, TextId::stime, TextId::smaxcl,
                          TextId::sop1,  TextId::sop2,  TextId::sop3};
  for (int i = 0; i < 6; ++i) s.setText(texts[i], l[12 + i]);
  const CheckId checks[] = {CheckId::sweapons, CheckId::sded, CheckId::scfg};
  for (int i = 0; i < 3; ++i) {
    const auto value = checkValueFromLine(l[18 + i]);
    if (!value) return false;
    s.setCheck(checks[i], *value);
  }
  s.setText(TextId::scfgfile, l[21]);
  const auto close = checkValueFromLine(l[22]);
  if (!close) return false;
  s.setCheck(CheckId::sclose, *close);
  return true;
}

void resetSettings(Q2MState& s) {
  for (TextId id :
       {TextId::sfrag, TextId::stime, TextId::smaxcl, TextId::sop1, TextId::sop2, TextId::sop3}) {
    s.setText(id, "0");
  }
  for (CheckId id : {CheckId::sweapons, CheckId::sded, CheckId::scfg}) s.setCheck(id, 0);
  s.setText(TextId::scfgfile, "");
  s.setCheck(CheckId::sclose, 0);
}

}  // namespace

std::string flagText(int value) {
  return std::to_string(value);
}

void modpro(Q2M& q2m) {
  Q2MState& s = q2m.state;
  if (s.focuscontr != "true") return;
  const auto lines = readRecordLines(q2m.platform, selectedRecord(q2m), kRecordLines);
  if (!lines || !applyRecord(s, *lines)) resetSettings(s);
  if (!s.List2.currentText().empty()) prod5(s);
}

void savesettings(Q2M& q2m) {
  const auto path = selectedRecord(q2m);
  auto lines = readRecordLines(q2m.platform, path, kDescriptorLines);
  if (lines) {
    appendSettingsLines(q2m.state, *lines);
    if (writeLines(q2m.platform, *path, *lines)) return;
  }
  missingRecordPath(q2m);
}

CreateResult createRecord(Platform& platform, const ModFields& fields) {
  const auto path = DataFolder::record(platform, trimSpaces(fields.mname));
  if (!path) return CreateResult::InvalidName;
  auto lines = descriptorLines(fields);
  lines.insert(lines.end(), 9, "0");
  lines.insert(lines.end(), {"", "0"});
  return writeLines(platform, *path, lines) ? CreateResult::Written : CreateResult::WriteFailed;
}

bool prodedit1(Q2M& q2m, const ModFields& fields) {
  const auto path = DataFolder::record(q2m.platform, fields.mname);
  if (!path) return false;
  auto lines = descriptorLines(fields);
  appendSettingsLines(q2m.state, lines);
  return writeLines(q2m.platform, *path, lines);
}

std::optional<ModFields> readForEdit(Q2M& q2m) {
  const auto lines = readRecordLines(q2m.platform, selectedRecord(q2m), kDescriptorLines);
  std::optional<int> flags[4];
  if (lines) {
    const int flagLines[] = {3, 6, 9, 10};
    for (int i = 0; i < 4; ++i) flags[i] = checkValueFromLine((*lines)[flagLines[i]]);
  }
  if (!lines || !flags[0] || !flags[1] || !flags[2] || !flags[3]) {
    missingRecordPath(q2m);
    return std::nullopt;
  }
  const auto& l = *lines;
  ModFields f;
  f.mname = q2m.state.List2.currentText();
  f.fname = l[0];
  f.opcpt1 = l[1];
  f.opcl1 = l[2];
  f.opck1 = *flags[0];
  f.opcpt2 = l[4];
  f.opcl2 = l[5];
  f.opck2 = *flags[1];
  f.opcpt3 = l[7];
  f.opcl3 = l[8];
  f.opck3 = *flags[2];
  f.cfgck = *flags[3];
  f.cfgfile = l[11];
  return f;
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
  s.List2.removeItem(s.List2.selectedIndex());
  rewriteListFile(q2m.platform, DataFolder::modsList(q2m.platform), s.List2);
}

}  // namespace tfp
