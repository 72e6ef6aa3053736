// The game folder of the Linux program: where the folder the user chose is remembered (the user's
// own settings of the program, in their configuration folder), how it is asked for (the desktop's
// folder chooser), and the start-up that enters it before the main window loads.
#pragma once

#include <QString>
#include <string>

#include "game_folder.h"
#include "options.h"

namespace tfp {
class Platform;
}  // namespace tfp

namespace tfp::qt {

// The user's settings of the program: $XDG_CONFIG_HOME (else ~/.config) +
// /tavrin-fragstart/tavrin-fragstart.conf.
QString userSettingsFile();
// The game folder chosen before; empty when none.
std::string rememberedGameFolder();
// Remembers the game folder chosen; false when it cannot be written.
bool rememberGameFolder(const std::string& folder);

// How the game folder is asked for: the chooser, and how a chosen folder that holds no game is
// told.
struct GameFolderQuestions {
  FolderChooser choose;
  TextSink tell;
};
// The desktop's folder chooser, with the question as its caption, and a message box.
GameFolderQuestions desktopGameFolderQuestions();

enum class GameFolderStart {
  Entered,    // the current directory is the game folder
  Cancelled,  // the user cancelled the chooser: the program ends, nothing made
  Failed,     // --game-dir cannot be entered (told through `err`)
};
// Before the main window: enters the folder that decideGameFolder names; where it says ask, asks
// (starting in the folder chosen before, else the home folder) and remembers the answer.
GameFolderStart enterGameFolder(const Options& options, Platform& platform,
                                const GameFolderQuestions& questions, const TextSink& err);

}  // namespace tfp::qt
