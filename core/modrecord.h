// ModRecord: the 23-line file of one mod, "<mod name>.tvn" in the data folder. Lines 1 to 12
// describe the mod, lines 13 to 23 remember the settings last used with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check.h"

namespace tfp {

class Platform;
class Launcher;
struct Q2MState;

inline constexpr std::size_t kRecordLines = 23;
inline constexpr std::size_t kDescriptorLines = 12;

// The fields of the add-mod and edit-mod dialogs, with the add dialog's initial values.
struct ModFields {
  std::string modName = "Deathmatch";     // mname: the mod's display name, which names its record
  std::string folderName = "xatrix";      // fname: the mod's folder
  std::string option1Caption = "opcpt1";  // opcpt1: caption of option 1
  std::string option1Prefix = "+";        // opcl1: command-line prefix of option 1
  Check option1On = Check::Off;           // opck1: option 1 on
  std::string option2Caption = "opcpt2";  // opcpt2: caption of option 2
  std::string option2Prefix = "+";        // opcl2: command-line prefix of option 2
  Check option2On = Check::Off;           // opck2: option 2 on
  std::string option3Caption = "opcpt3";  // opcpt3: caption of option 3
  std::string option3Prefix = "+";        // opcl3: command-line prefix of option 3
  Check option3On = Check::Off;           // opck3: option 3 on
  Check extraCommandLineOn = Check::Off;  // cfgck: additional command line on
  std::string extraCommandLine = "+";     // cfgfile: the additional command line
};

// Loads the selected mod's record into the main window, while the mod list has the focus.
// A record that cannot be read resets the settings and keeps the descriptors; with a mod
// selected the mod controls are turned on either way.
void loadSelectedModRecord(Launcher& launcher);  // modpro

// Rewrites the selected mod's record with the main window's settings. A record that
// cannot be read (missing, too short) takes the missing-record path; one that was read but cannot
// be written is told, and the mod stays in the list with its record as it was.
void saveModSettings(Launcher& launcher);  // savesettings

// Whether a new mod may take `name` (already trimmed of spaces): not empty, a name that can name
// a record (isSafeModName), and one that the list file's code page holds.
bool isValidNewModName(const Platform& platform, const std::string& name);

enum class CreateResult { Written, InvalidName, WriteFailed };
// Writes a new record from the add dialog's fields, named by the trimmed mod name, with the
// settings of a new mod. An existing record of that name is replaced. A name that is not a valid
// new mod name is InvalidName; a record that cannot be written (also when the current directory
// cannot be read) is WriteFailed.
CreateResult createRecord(Platform& platform, const ModFields& fields);

// Rewrites the record named by `fields.modName`: lines 1 to 12 from the fields, 13 to 23
// from the main window's settings while that mod is the selected one, otherwise from the record
// as it is on disk. False when it could not be written.
bool rewriteEditedRecord(Launcher& launcher, const ModFields& fields);  // prodedit1

// Reads lines 1 to 12 of the selected mod's record for the edit dialog, with modName set to the
// selected mod. On failure the missing-record path runs and nullopt is returned.
std::optional<ModFields> readForEdit(Launcher& launcher);

// Deletes the selected mod's record file; a failure is silent.
void deleteSelectedRecord(Launcher& launcher);  // prod6

// Tells the user the record is missing, turns the mod controls off and removes the selected mod
// from the mod list and mods.tvn. The record file itself stays. A mods.tvn that cannot be written
// is told as well, and the mod stays in the list, as in the file.
void missingRecordPath(Launcher& launcher);

// A check box's value as a record line.
std::string flagText(Check value);

}  // namespace tfp
