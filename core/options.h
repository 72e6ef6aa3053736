// The program's command-line options: with none it is the window; the others start the saved
// setup, or print its command line, without any window (no display needed).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tfp {

class Platform;

struct Options {
  enum class Action { Window, PrintCommand, StartServer, Help, Version, Error };
  Action action = Action::Window;
  std::string gameDirectory;  // empty: the current directory
  std::string engine;         // --engine: an engine's key; empty: the saved or detected one
  std::string error;          // for Error: what was wrong
};

// Reads the arguments after the program's name.
Options parseOptions(const std::vector<std::string>& arguments);

// Where text goes: standard output or standard error, however the program reaches them.
using TextSink = std::function<void(const std::string& text)>;

// What --help prints.
std::string usage(const std::string& program);

// Changes into the game directory, if one was given; false (after telling `err`) when it cannot.
bool enterGameDirectory(const Options& options, Platform& platform, const TextSink& err);

// Runs an action that needs no window: prints the command line START SERVER would run for the
// saved setup, or runs that launch, or prints the help or the version. What the window would show
// in a message box goes to `err`, with a non-zero exit status. Returns the exit status.
int runWithoutWindow(const Options& options, Platform& platform, const std::string& program,
                     const TextSink& out, const TextSink& err);

}  // namespace tfp
