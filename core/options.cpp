#include "options.h"

#include "datafolder.h"
#include "engines.h"
#include "game_folder.h"
#include "host.h"
#include "launch.h"
#include "launcher.h"
#include "platform/platform.h"
#include "settings.h"
#include "start_script.h"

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

// The system seen through a pane of glass: everything that reads passes, everything that would
// make, change or start something fails. The saved setup is loaded through it where only its
// command line is wanted.
class ReadOnlyPlatform : public Platform {
 public:
  explicit ReadOnlyPlatform(Platform& system) : system_(system) {}
  std::string currentDirectory() override { return system_.currentDirectory(); }
  bool setCurrentDirectory(const std::string&) override { return false; }
  char pathSeparator() const override { return system_.pathSeparator(); }
  bool makeDirectory(const std::string&) override { return false; }
  bool deleteFile(const std::string&) override { return false; }
  std::unique_ptr<ByteReader> openForReading(const std::string& path) override {
    return system_.openForReading(path);
  }
  bool replaceFile(const std::string&, const std::string&) override { return false; }
  bool replaceExecutableFile(const std::string&, const std::string&) override { return false; }
  LockResult lockFile(const std::string&, std::unique_ptr<HeldLock>&) override {
    return LockResult::Failed;
  }
  std::vector<std::string> listFolder(const std::string& path) override {
    return system_.listFolder(path);
  }
  std::string linkTarget(const std::string& path) override { return system_.linkTarget(path); }
  std::string writePrivateTemporaryFile(const std::string&, const std::string&) override {
    return {};
  }
  bool isReplaceTemporary(const std::string& name) const override {
    return system_.isReplaceTemporary(name);
  }
  std::string fileBytesToUtf8(const std::string& bytes) const override {
    return system_.fileBytesToUtf8(bytes);
  }
  std::string utf8ToFileBytes(const std::string& text) const override {
    return system_.utf8ToFileBytes(text);
  }
  unsigned consoleCodePage() const override { return system_.consoleCodePage(); }
  std::optional<std::string> utf8ToConsoleBytes(const std::string& text) const override {
    return system_.utf8ToConsoleBytes(text);
  }
  bool startsEnginePrograms() const override { return system_.startsEnginePrograms(); }
  bool isExecutableFile(const std::string& path) override { return system_.isExecutableFile(path); }
  std::vector<std::string> programSearchPath() override { return system_.programSearchPath(); }
  bool startProcess(const std::string&, const std::string&) override { return false; }

 private:
  Platform& system_;
};

// Whether there is a game to start: the program found where engines' own programs are looked
// for, else Quake2.exe in the game directory, the only program ever started there.
bool holdsGame(Platform& platform, const GameProgram& program) {
  if (platform.startsEnginePrograms()) return program.found;
  return !program.path.empty() && platform.openForReading(program.path) != nullptr;
}

// What is said when the launch would find nothing to start.
std::string noGameText(Platform& platform, const GameProgram& program,
                       const std::string& directory) {
  if (platform.startsEnginePrograms()) return noGameMessage(program, directory);
  return "There is no Quake2.exe in " + (directory.empty() ? "the game directory" : directory) +
         ".";
}

// A path named by the caller, from the directory the caller was in: an absolute path (a root, a
// drive, a network share) as it is, else under `from` (empty when that is gone).
std::string fromCallerDirectory(const Platform& platform, const std::string& path,
                                const std::string& from) {
  if (path.empty()) return {};
  const bool absolute =
      path[0] == '/' || (platform.pathSeparator() == '\\' &&
                         (path[0] == '\\' || (path.size() >= 2 && path[1] == ':')));
  if (absolute) return path;
  if (from.empty()) return {};
  const bool endsInSeparator = from.back() == '/' || from.back() == platform.pathSeparator();
  return endsInSeparator ? from + path : from + platform.pathSeparator() + path;
}

Options failed(const std::string& error) {
  Options options;
  options.action = Options::Action::Error;
  options.error = error;
  return options;
}

// The program's name as it is typed at a prompt: quoted when it holds a blank.
std::string commandName(const std::string& program) {
  return program.find(' ') == std::string::npos ? program : "\"" + program + "\"";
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
    } else if (argument == "--save-start-script" ||
               argument.rfind("--save-start-script=", 0) == 0) {
      const bool separate = argument == "--save-start-script";
      if (separate && i + 1 == arguments.size()) {
        return failed("option '--save-start-script' needs a file");
      }
      options.scriptPath = separate ? arguments[++i] : argument.substr(20);
      if (options.scriptPath.empty()) return failed("option '--save-start-script' needs a file");
      action = Options::Action::SaveStartScript;
    } else {
      return failed("unknown option '" + argument + "'");
    }
    if (options.action != Options::Action::Window && options.action != action) {
      return failed("option '" + argument + "' cannot be combined with the one before it");
    }
    options.action = action;
  }
  if (!options.engine.empty() && options.action == Options::Action::Window) {
    return failed(
        "option '--engine' goes with --print-command, --start-server or --save-start-script");
  }
  return options;
}

std::string usage(const std::string& program) {
  return "Usage: " + commandName(program) +
         " [--game-dir DIR] [--engine NAME]\n"
         "       [--print-command | --start-server | --save-start-script FILE]\n"
         "Starts Tavrin Fragstart Pro, a launcher for Quake II servers, in the game directory\n"
         "(the current directory, or DIR). Without an option it opens its window.\n"
#ifndef _WIN32
         "Started outside a game directory, the window works in the Quake II folder chosen\n"
         "before, or asks for it once.\n"
#endif
         "\n"
         "  --game-dir DIR    the Quake II directory, which holds baseq2 and tvnFiles\n"
         "  --print-command   print the command line that START SERVER would run for the saved\n"
         "                    setup (the selected mod, map or cycle, and their settings)\n"
         "  --start-server    run that launch: write maps.txt and start the game, without a "
         "window\n"
         "  --engine NAME     the engine whose command line to use:\n"
         "                    classic, yquake2 or q2pro (else the one chosen in the window,\n"
         "                    else the one detected, else classic)\n"
#ifndef _WIN32
         "                    and, when there is no Quake2.exe, whose program to start\n"
         "                    (quake2 or q2ded, q2pro or q2proded; from DIR, else from PATH)\n"
#endif
         "  --save-start-script FILE\n"
         "                    save a script that starts the game with that command line, as\n"
         "                    \"Save start script...\" does (a .cmd on Windows, a .sh elsewhere)\n"
         "  --help            show this help\n"
         "  --version         show the version\n"
         "Printing the command and saving the script change nothing in the game directory.\n";
}

bool hasDisplay(const char* toolkitPlatform, const char* xDisplay, const char* waylandDisplay) {
  const auto set = [](const char* value) { return value && *value; };
  return set(toolkitPlatform) || set(xDisplay) || set(waylandDisplay);
}

bool enterGameDirectory(const Options& options, Platform& platform, const TextSink& err) {
  if (options.gameDirectory.empty() || platform.setCurrentDirectory(options.gameDirectory)) {
    return true;
  }
  err(cannotUseGameDirectoryMessage(options.gameDirectory) + '\n');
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
      err(program + ": " + options.error + "\nTry '" + commandName(program) + " --help'.\n");
      return 2;
    case Options::Action::Window:
      return 2;  // not an action without a window
    case Options::Action::PrintCommand:
    case Options::Action::StartServer:
    case Options::Action::SaveStartScript:
      break;
  }
  // Every message starts with the program's name, as the option errors do.
  const TextSink tell = [&](const std::string& text) { err(program + ": " + text); };
  const std::string callerDirectory = platform.currentDirectory();
  if (!enterGameDirectory(options, platform, tell)) return 1;
  const std::string directory = platform.currentDirectory();
  ConsoleHost host(tell);
  // The saved setup, read without changing anything.
  ReadOnlyPlatform reading(platform);
  Launcher saved(reading, host);
  saved.engineOption = options.engine;
  // The game the launch starts, before anything else is read.
  const EngineChoice choice = launchEngine(saved);
  if (!holdsGame(platform, choice.program)) {
    tell(noGameText(platform, choice.program, directory) + '\n');
    return 1;
  }
  loadSequence(saved);
  if (host.messages != 0) return 1;
  // Printing and saving use the saved setup's engine; the launch chooses its own, as the window's.
  const auto engine = [&saved]() -> const EngineProfile& { return *launchEngine(saved).engine; };
  switch (options.action) {
    case Options::Action::PrintCommand:
      if (launchRefused(saved, engine())) return 1;
      out(launchCommandLine(saved) + '\n');
      return 0;
    case Options::Action::SaveStartScript: {
      if (launchRefused(saved, engine())) return 1;
      const std::string path = fromCallerDirectory(platform, options.scriptPath, callerDirectory);
      const std::string problem = path.empty()
                                      ? cannotWriteMessage(options.scriptPath)
                                      : saveStartScript(platform, launchCommandLine(saved), path);
      if (problem.empty()) return 0;
      tell(problem + '\n');
      return 1;
    }
    default:
      break;
  }
  // The launch: what the window's launch refuses is refused before anything is written. In the
  // single-map view that is a mod folder that maps.txt cannot be written into.
  if (saved.state.mapList.visible && mapsTxtPath(saved).empty()) {
    host.messageBox(kCopyMessage);
    return 1;
  }
  // Starting writes maps.txt (and, to close the launcher, settings.tvn): not beside a running one.
  Launcher launcher(platform, host);
  launcher.engineOption = options.engine;
  if (!acquireDataFolder(launcher)) return 1;
  loadSequence(launcher);
  launch(launcher);
  return host.messages == 0 ? 0 : 1;
}

}  // namespace tfp
