#include "options.h"

#include "engines.h"
#include "host.h"
#include "launch.h"
#include "platform/platform.h"
#include "q2m.h"
#include "settings.h"

namespace tfp {
namespace {

// The host of a start without windows: a message goes to the error stream.
class ConsoleHost : public Host {
 public:
  explicit ConsoleHost(const TextSink& err) : err_(err) {}
  void messageBox(const std::string& text) override {
    err_(text + '\n');
    ++messages;
  }
  void showWindow(Window) override {}
  bool openDocument(const std::string&) override { return false; }
  void closeWindow(Window) override {}
  void copyText(const std::string&) override {}
  int messages = 0;

 private:
  const TextSink& err_;
};

Options failed(const std::string& error) {
  Options options;
  options.action = Options::Action::Error;
  options.error = error;
  return options;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    Options::Action action = Options::Action::Window;
    if (argument == "--help" || argument == "-h") {
      action = Options::Action::Help;
    } else if (argument == "--version") {
      action = Options::Action::Version;
    } else if (argument == "--print-command") {
      action = Options::Action::PrintCommand;
    } else if (argument == "--start-server") {
      action = Options::Action::StartServer;
    } else if (argument == "--game-dir" || argument.rfind("--game-dir=", 0) == 0) {
      if (argument == "--game-dir" && i + 1 == arguments.size()) {
        return failed("option '--game-dir' needs a directory");
      }
      options.gameDirectory = argument == "--game-dir" ? arguments[++i] : argument.substr(11);
      if (options.gameDirectory.empty()) return failed("option '--game-dir' needs a directory");
      continue;
    } else if (argument == "--engine" || argument.rfind("--engine=", 0) == 0) {
      if (argument == "--engine" && i + 1 == arguments.size()) {
        return failed("option '--engine' needs " + engineKeysText());
      }
      options.engine = argument == "--engine" ? arguments[++i] : argument.substr(9);
      if (!findEngine(options.engine)) {
        return failed("unknown engine '" + options.engine + "' (choose " + engineKeysText() + ")");
      }
      continue;
    } else {
      return failed("unknown option '" + argument + "'");
    }
    if (options.action != Options::Action::Window && options.action != action) {
      return failed("option '" + argument + "' cannot be combined with the one before it");
    }
    options.action = action;
  }
  if (!options.engine.empty() && options.action == Options::Action::Window) {
    return failed("option '--engine' goes with --print-command or --start-server");
  }
  return options;
}

std::string usage(const std::string& program) {
  return "Usage: " + program +
         " [--game-dir DIR] [--engine NAME] [--print-command | --start-server]\n"
         "Starts Tavrin Fragstart Pro, a launcher for Quake II servers, in the game directory\n"
         "(the current directory, or DIR). Without an option it opens its window.\n"
         "\n"
         "  --game-dir DIR    the Quake II directory, which holds Quake2.exe and tvnFiles\n"
         "  --print-command   print the command line that START SERVER would run for the saved\n"
         "                    setup (the selected mod, map or cycle, and their settings)\n"
         "  --start-server    run that launch: write maps.txt and start the game, without a "
         "window\n"
         "  --engine NAME     the engine behind Quake2.exe, whose command line to use:\n"
         "                    classic, yquake2 or q2pro (else the one chosen in the window,\n"
         "                    else the one detected, else classic)\n"
         "  --help            show this help\n"
         "  --version         show the version\n";
}

bool enterGameDirectory(const Options& options, Platform& platform, const TextSink& err) {
  if (options.gameDirectory.empty() || platform.setCurrentDirectory(options.gameDirectory)) {
    return true;
  }
  err("Tavrin Fragstart can't use the game directory " + options.gameDirectory + ".\n");
  return false;
}

int runWithoutWindow(const Options& options, Platform& platform, const std::string& program,
                     const TextSink& out, const TextSink& err) {
  switch (options.action) {
    case Options::Action::Help:
      out(usage(program));
      return 0;
    case Options::Action::Version:
      out(std::string(kProgramTitle) + '\n');
      return 0;
    case Options::Action::Error:
      err(program + ": " + options.error + "\nTry '" + program + " --help'.\n");
      return 2;
    case Options::Action::Window:
      return 2;  // not an action without a window
    case Options::Action::PrintCommand:
    case Options::Action::StartServer:
      break;
  }
  if (!enterGameDirectory(options, platform, err)) return 1;
  ConsoleHost host(err);
  Q2M q2m(platform, host);
  q2m.engineOption = options.engine;
  const bool start = options.action == Options::Action::StartServer;
  // Starting writes maps.txt (and, to close the launcher, settings.tvn): not beside a running one.
  if (start && !acquireDataFolder(q2m)) return 1;
  loadSequence(q2m);
  if (!start) {
    const EngineProfile& engine = *launchEngine(q2m).engine;
    if (!launchRefused(q2m, engine)) out(engineCommandLine(q2m.state, engine) + '\n');
    return host.messages == 0 ? 0 : 1;
  }
  Command1(q2m);
  return host.messages == 0 ? 0 : 1;
}

}  // namespace tfp
