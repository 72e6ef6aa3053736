// The engines that can stand behind Quake2.exe, and how each one reads its command line: one row
// per engine, so that the server gets the settings the user chose, whichever engine runs it.
// Which row is used: the one named with --engine, else the one the user chose in the window,
// else the one detected from the game directory, else the original engine.
#pragma once

#include <string>
#include <vector>

namespace tfp {

class Platform;
class Launcher;
struct Q2MState;

// How the settings are laid out on the line.
enum class LineForm {
  Original,   // the original engine's line, spacing and all (see commandLine)
  EarlySets,  // every setting its own "+set NAME VALUE" first, then the commands, "+map" last
};

// How a value reaches the engine as one argument.
enum class ValueForm {
  Bare,              // the engine takes the argument as the value as it stands
  QuotedWhenNeeded,  // the engine tokenises the text again: anything but a plain word travels
                     // with quote characters inside its argument
  Quoted,            // always with quote characters inside its argument
};

struct EngineProfile {
  const char* key;    // how --engine and the saved choice name it ("yquake2")
  const char* title;  // how the menu and the messages name it ("Yamagi Quake II")
  LineForm line;
  ValueForm name;         // the server name after "+set hostname"
  ValueForm earlyValues;  // a value after "+set NAME" (folder, limits, a "+set NAME" option)
  ValueForm lateValues;   // a value in a command (+exec, +map, any other option)
  // The characters that the server name, a "+set" value and a command's value cannot hold
  // there: those that would end the command early or start a second one, or that the engine
  // refuses in a server name.
  const char* nameRefuses;
  const char* earlyRefuses;
  const char* lateRefuses;
  // The cycle also goes as "+set sv_maplist a,b,c" (maps.txt is written for every engine).
  bool rotationVariable;
  // Detection: the names of the file that Quake2.exe links to, and the files beside Quake2.exe
  // (compared case-blind), that tell this engine.
  std::vector<const char*> linkNames;
  std::vector<const char*> neighbours;
  // The engine's own programs where the game directory has no Quake2.exe (not on Windows): the
  // one with a window and the dedicated server; nullptr where it has none.
  const char* program;
  const char* dedicatedProgram;
};

// The rows, the original engine first.
const std::vector<EngineProfile>& engineProfiles();
// The original engine's row.
const EngineProfile& classicEngine();
// The row of that key, or nullptr.
const EngineProfile* findEngine(const std::string& key);
// The keys, as "classic, yquake2 or q2pro".
std::string engineKeysText();

// The game's command line for that engine.
std::string engineCommandLine(const Q2MState& state, const EngineProfile& engine);
// Why the state cannot be launched on that engine (a value holding a character that would not
// arrive, or would start a second command), as the message box says it; empty when it can.
std::string launchRefusal(const Q2MState& state, const EngineProfile& engine);

// How the engine in use was chosen.
enum class EngineSource {
  CommandLine,  // --engine
  Saved,        // the user's choice in the window
  Detected,     // from the game directory
  Fallback,     // nothing else: the original engine
};

// The program a launch starts.
struct GameProgram {
  // Looked for and there. Where only Quake2.exe is ever started (Windows) nothing is looked for
  // and this stays false: the start of Quake2.exe tells whether it is there.
  bool found = false;
  // The file started: Quake2.exe in the game directory (on Windows whether or not it is there),
  // or an engine's program; empty when nothing was found.
  std::string path;
  // How the command line names it: "Quake2.exe", "./q2ded" (in the game directory) or "q2ded"
  // (found on PATH).
  std::string word;
  // The engine whose own program it is; nullptr for Quake2.exe.
  const EngineProfile* engine = nullptr;
  // The names looked for, in order ("Quake2.exe", "q2ded", "quake2"), and whether PATH was
  // searched too, for the message when nothing was found.
  std::vector<std::string> lookedFor;
  bool searchedPath = false;
};

// The program to start in the current directory: on Windows Quake2.exe there, without looking.
// Elsewhere Quake2.exe there wins if it is there; else the engines' own programs: those of `engine` (nullptr: of every engine, in the rows' order),
// the dedicated server's first when `dedicated`, else the one with a window first (either can run
// either kind of server, so the other one is taken when the asked one is missing), looked up in
// the game directory and then on PATH; only files that may be executed count. The original
// engine has no program of its own.
GameProgram findGameProgram(Platform& platform, const EngineProfile* engine, bool dedicated);
// What the user is told when there is nothing to start: which programs were looked for, where.
std::string noGameMessage(const GameProgram& program, const std::string& directory);

struct EngineChoice {
  const EngineProfile* engine = nullptr;
  EngineSource source = EngineSource::Fallback;
  std::string detectedFrom;  // for Detected: the file that told it ("q2ded", "yquake2.exe")
  // The program started for a server with a window, and for a dedicated one.
  GameProgram program;
  GameProgram dedicatedProgram;
  const GameProgram& programFor(bool dedicated) const {
    return dedicated ? dedicatedProgram : program;
  }
};

// The engine detected in the current directory (from the file Quake2.exe links to, then from
// the files beside it), with the name that told it; nullptr when none is. (chooseEngine also
// tells an engine from its own program, where there is no Quake2.exe.)
const EngineProfile* detectEngine(Platform& platform, std::string& detectedFrom);

// The file in the data folder that holds the user's choice: one line, an engine's key, or
// "automatic" (as when there is no file, or it holds anything else).
inline constexpr const char* kEngineChoiceFile = "engine.txt";
inline constexpr const char* kAutomaticEngine = "automatic";
// The saved choice; nullptr for automatic.
const EngineProfile* readSavedEngine(Platform& platform);
// Saves the choice (nullptr: automatic) safely; false when it could not be written.
bool saveEngine(Platform& platform, const EngineProfile* engine);

// The engine for a launch: the command line's key (empty: none), else the saved choice, else
// the detected engine, else the engine whose program is found where there is no Quake2.exe,
// else the original; with the programs it starts.
EngineChoice chooseEngine(Platform& platform, const std::string& commandLineKey);
// The engine and how it was chosen, as the launch button's tool tip starts:
// "Yamagi Quake II (detected from q2ded)".
std::string engineSummary(const EngineChoice& choice);

// The launch's engine and line for the launcher's current state and choice; the engine is chosen
// once, when it is first needed, and again after the user's choice changed (engineInUse); the
// reference holds until then.
const EngineChoice& launchEngine(Launcher& launcher);
// The program the launch starts: the engine's, for the kind of server the state asks for.
GameProgram launchProgram(Launcher& launcher);
// The launch's command line: the engine's line, naming the program that is started.
std::string launchCommandLine(Launcher& launcher);
// The launch button's tool tip: the engine in use, the program started where that can be other
// than Quake2.exe, then the command line or why it cannot be launched.
std::string launchSummary(Launcher& launcher);
// Tells the user in a message box why the launcher's state cannot be launched on that engine;
// true when it cannot (nothing is to be written or started then).
bool launchRefused(Launcher& launcher, const EngineProfile& engine);

}  // namespace tfp
