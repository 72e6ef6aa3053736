#include "launch.h"

#include <algorithm>

#include "datafolder.h"
#include "engines.h"
#include "launcher.h"
#include "listfiles.h"
#include "settings.h"
#include "text.h"
#include "textfile.h"

namespace tfp {

namespace {

// Quotes the server name in the command line.
const std::string kServerNameQuote = "\"";  // qm

// Backslashes right before a closing quote are doubled, as the Windows argument rules want them,
// so that they do not swallow the quote.
std::string quoted(const std::string& quote, const std::string& value) {
  const std::size_t kept = value.find_last_not_of('\\');
  const std::size_t trailing = kept == std::string::npos ? value.size() : value.size() - 1 - kept;
  return quote + value + std::string(trailing, '\\') + quote;
}

// The mod's folder as the game gets it, on the command line and as the folder of maps.txt alike.
std::string gameFolder(const std::string& folder) {
  return withoutDoubleQuotes(folder);
}

// The mod's folder as one argument: as it is, or quoted when it holds a blank.
std::string folderArgument(const std::string& folder) {
  const std::string value = gameFolder(folder);
  return value.find_first_of(" \t") == std::string::npos ? value : quoted("\"", value);
}

// Writes maps.txt, unless it holds these lines already: starting the same map or cycle again
// leaves the file as it is.
bool writeMapsTxt(Platform& platform, const std::string& path,
                  const std::vector<std::string>& lines) {
  const std::string bytes = linesBytes(platform, lines);
  return fileHolds(platform, path, bytes) || platform.replaceFile(path, bytes);
}

}  // namespace

std::string mapsTxtPath(Launcher& launcher) {
  const std::string folder = gameFolder(launcher.state.modFolder);
  const std::string directory = launcher.platform.currentDirectory();
  if (directory.empty() || !isSafeFolderName(folder)) return {};
  const char sep = launcher.platform.pathSeparator();
  return directory + sep + folder + sep + "maps.txt";
}

void writeCycleToMapsTxt(Launcher& launcher) {
  const ListBox& cycle = launcher.state.cycleList;
  std::vector<std::string> lines(cycle.items().begin() + (cycle.count() > 0 ? 1 : 0),
                                 cycle.items().end());
  lines.push_back(cycle.count() > 0 ? cycle.item(0) : std::string());
  const std::string path = mapsTxtPath(launcher);
  if (!path.empty()) writeMapsTxt(launcher.platform, path, lines);
}

void writeSingleMapToMapsTxt(Launcher& launcher) {
  const std::string path = mapsTxtPath(launcher);
  const bool written =
      !path.empty() && writeMapsTxt(launcher.platform, path, {launcher.state.mapList.currentText()});
  launcher.state.mapsTxtWritten = written;
}

std::string commandLine(const Q2MState& s) {
  // The spacing is what the game has always been given: the doubled spaces, "+ set" and the
  // missing space before "+set hostname" are all part of it.
  std::string c = "Quake2.exe +set dedicated ";
  c += (checkNumber(s.dedicatedServer.value) >= 0 ? " " : "") +
       std::to_string(checkNumber(s.dedicatedServer.value));
  c += " +set deathmatch 1 + set game " + folderArgument(s.modFolder);
  c += " + maxclients " + s.maxClients.text;
  c += "+set hostname " +
       quoted(kServerNameQuote, withoutDoubleQuotes(trimSpaces(s.serverName.text))) + " ";
  if (s.mapList.visible) {
    c += " +map " + s.mapList.currentText();
  } else if (s.cycleList.count() == 0) {
    c += " +map q2dm1 ";
  } else {
    c += " +map " + s.cycleList.item(0);
  }
  if (s.weaponsStay.value == Check::On) c += " + dmflags 20 ";
  c += " + set fraglimit " + s.fragLimit.text + " ";
  c += " + set timelimit " + s.timeLimit.text + " ";
  if (s.extraCommandLineOn == Check::On) c += s.extraCommandLine + " ";
  if (s.execConfig.value == Check::On) c += " +exec " + s.configFile.text + " ";
  struct Option {
    const Caption& caption;
    const std::string& prefix;
    const TextBox& value;
  };
  for (const Option& o : {Option{s.option1Caption, s.option1Prefix, s.option1Value},
                          Option{s.option2Caption, s.option2Prefix, s.option2Value},
                          Option{s.option3Caption, s.option3Prefix, s.option3Value}}) {
    if (o.caption.visible) c += o.prefix + " " + trimSpaces(o.value.text) + " ";
  }
  // No value, whatever was stored, brings a control character (a line break above all) along.
  return withoutControlCharacters(c);
}

void launch(Launcher& launcher) {
  Q2MState& s = launcher.state;
  // Where an engine's own program may be started: the engine and its program as they are now,
  // so that one installed since the tool tip looked is found. (Where only Quake2.exe is ever
  // started, its start tells whether it is there.)
  if (launcher.platform.startsEnginePrograms()) launcher.engineInUse.reset();
  // A value that the engine could not carry, or that would start a second command: refused
  // before anything is written or started.
  const EngineProfile& engine = *launchEngine(launcher).engine;
  if (launchRefused(launcher, engine)) return;
  // Nothing to start (where more than Quake2.exe is looked for): told before anything is written.
  const GameProgram program = launchProgram(launcher);
  const std::string directory = launcher.platform.currentDirectory();
  if (!program.found && !directory.empty() && launcher.platform.startsEnginePrograms()) {
    launcher.host.messageBox(noGameMessage(program, directory));
    return;
  }
  if (s.cyclePanel.visible) {
    writeCycleToMapsTxt(launcher);
  } else {
    writeSingleMapToMapsTxt(launcher);
    if (!s.mapsTxtWritten) {
      launcher.host.messageBox(kCopyMessage);
      return;
    }
  }
  const std::string command = launchCommandLine(launcher);
  if (s.closeOnLaunch.value == Check::On) {
    for (Window w :
         {Window::AddMap, Window::Help, Window::Credits, Window::AddMod, Window::EditMod}) {
      launcher.host.closeWindow(w);
    }
    unloadSequence(launcher);
  }
  // No current directory: no game at the root of the file system either.
  if (directory.empty() || !launcher.platform.startProcess(program.path, command)) {
    launcher.host.messageBox(kCopyMessage);
  }
}

}  // namespace tfp
