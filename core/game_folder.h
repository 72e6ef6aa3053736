// The game folder the program works in where it is started from a desktop menu, in the home
// folder: the one named with --game-dir, else the current directory when the game is there, else
// the folder the user chose before, else the user is asked (and the answer is remembered by the
// view). The Windows program works in its current directory and asks nothing.
#pragma once

#include <functional>
#include <string>

#include "options.h"

namespace tfp {

class Platform;

// Whether `folder` holds the game: a file Quake2.exe or a folder baseq2, each name exactly as
// written here.
bool isGameFolder(Platform& platform, const std::string& folder);

// What is known at start-up about the folders the program could work in.
struct GameFolderFacts {
  std::string option;                   // --game-dir; empty when not given
  bool currentIsGameFolder = false;     // the current directory holds the game or tvnFiles
  std::string remembered;               // the folder chosen before; empty when none
  bool rememberedIsGameFolder = false;  // it still holds the game
};

// Gathers the facts: `readRemembered` gives the folder the view remembered (empty when none), and
// is called only when neither --game-dir nor the current directory decides.
GameFolderFacts gameFolderFacts(const Options& options, Platform& platform,
                                const std::function<std::string()>& readRemembered);

struct GameFolderDecision {
  enum class Source { Option, CurrentDirectory, Remembered, Ask };
  Source source = Source::Ask;
  // The folder to enter (for Option and Remembered); empty for the others.
  std::string folder;
  // For Ask: the one line that says why, shown as the chooser's caption.
  std::string question;
};

// --game-dir wins; then the current directory when it holds the game or the launcher's data
// folder (a program started there from a terminal works there, as the Windows one does); then the folder chosen before,
// while it still holds the game; else the user is asked.
GameFolderDecision decideGameFolder(const GameFolderFacts& facts);

inline constexpr const char* kChooseGameFolderQuestion =
    "Choose your Quake II folder: the folder that holds baseq2.";
// The question when the folder chosen before no longer holds the game.
std::string gameFolderGoneQuestion(const std::string& remembered);
// What the user is told of a chosen folder that holds no game.
std::string notAGameFolderMessage(const std::string& chosen);

// The game folder a chosen folder stands for: the folder itself when it holds the game, its
// parent when it is the baseq2 folder of a game folder (the folder people pick by mistake), else
// empty.
std::string gameFolderOfChoice(Platform& platform, const std::string& chosen);

// What the user is told of a game folder that cannot be entered.
std::string cannotUseGameDirectoryMessage(const std::string& folder);

// Shows the folder chooser with `question` as its caption, opened at `startIn`; the folder
// chosen, or empty when the user cancelled.
using FolderChooser =
    std::function<std::string(const std::string& question, const std::string& startIn)>;

// Asks until a game folder is chosen (a choice that holds no game is told through `tell`, and the
// chooser opens again) or the chooser is cancelled. Returns the game folder, empty when cancelled.
std::string askForGameFolder(Platform& platform, const std::string& question,
                             const std::string& startIn, const FolderChooser& choose,
                             const TextSink& tell);

}  // namespace tfp
