// The program's command-line options: with none it is the window; the others start the saved
// setup, print its command line or save its start script, without any window (no display
// needed).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tfp {

class Platform;

struct Options {
  enum class Action { Window, PrintCommand, StartServer, SaveStartScript, Help, Version, Error };
  Action action = Action::Window;
  std::string gameDirectory;  // empty: the current directory
  std::string engine;         // --engine: an engine's key; empty: the saved or detected one
  std::string scriptPath;     // for SaveStartScript: where, from the current directory
  std::string error;          // for Error: what was wrong
};

// Reads the arguments after the program's name.
Options parseOptions(const std::vector<std::string>& arguments);

// Where text goes: standard output or standard error, however the program reaches them.
using TextSink = std::function<void(const std::string& text)>;

// What --help prints.
std::string usage(const std::string& program);

// Whether the window has a display to show on: a toolkit platform named (QT_QPA_PLATFORM, e.g.
// offscreen), or an X or Wayland display. Each argument is the environment variable's value, or
// null when it is not set.
bool hasDisplay(const char* toolkitPlatform, const char* xDisplay, const char* waylandDisplay);
// What the program says, and then exits 1, when it is started for its window without a display.
inline constexpr const char* kNoDisplayMessage =
    "No display was found, so the window cannot be shown. Start it from a desktop session, or "
    "use --print-command or --start-server, which need no window (see --help).\n";

// Changes into the game directory, if one was given; false (after telling `err`) when it cannot.
bool enterGameDirectory(const Options& options, Platform& platform, const TextSink& err);

// Runs an action that needs no window: prints the command line START SERVER would run for the
// saved setup, or saves the start script for it (as "Save start script..." does), or runs that
// launch, or prints the help or the version. Printing and saving the script only read the game
// directory (nothing is made in it); all three first check that there is a game to start, and the
// launch refuses what the window's launch refuses before it writes anything. What the window would
// show in a message box goes to `err` after the program's name, with a non-zero exit status.
// Returns the exit status.
int runWithoutWindow(const Options& options, Platform& platform, const std::string& program,
                     const TextSink& out, const TextSink& err);

}  // namespace tfp
