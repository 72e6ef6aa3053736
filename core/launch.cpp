#include "launch.h"

#include <algorithm>

#include "datafolder.h"
#include "engines.h"
#include "listfiles.h"
#include "q2m.h"
#include "settings.h"
#include "text.h"
#include "textfile.h"

namespace tfp {

namespace {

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

}  // namespace

std::string mapsTxtPath(Q2M& q2m) {
  const std::string folder = gameFolder(q2m.state.sFoldername);
  const std::string directory = q2m.platform.currentDirectory();
  if (directory.empty() || !isSafeFolderName(folder)) return {};
  const char sep = q2m.platform.pathSeparator();
  return directory + sep + folder + sep + "maps.txt";
}

void prod9(Q2M& q2m) {
  const ListBox& cycle = q2m.state.List4c;
  std::vector<std::string> lines(cycle.items().begin() + (cycle.count() > 0 ? 1 : 0),
                                 cycle.items().end());
  lines.push_back(cycle.count() > 0 ? cycle.item(0) : std::string());
  const std::string path = mapsTxtPath(q2m);
  if (!path.empty()) writeLines(q2m.platform, path, lines);
}

void prod9b(Q2M& q2m) {
  const std::string path = mapsTxtPath(q2m);
  const bool written =
      !path.empty() && writeLines(q2m.platform, path, {q2m.state.List1.currentText()});
  q2m.state.foldercycle = written;
}

std::string commandLine(const Q2MState& s) {
  // The spacing is what the game has always been given: the doubled spaces, "+ set" and the
  // missing space before "+set hostname" are all part of it.
  std::string c = "Quake2.exe +set dedicated ";
  c += (s.sded.value >= 0 ? " " : "") + std::to_string(s.sded.value);
  c += " +set deathmatch 1 + set game " + folderArgument(s.sFoldername);
  c += " + maxclients " + s.smaxcl.text;
  c += "+set hostname " + quoted(s.qm, withoutDoubleQuotes(trimSpaces(s.Text1.text))) + " ";
  if (s.List1.visible) {
    c += " +map " + s.List1.currentText();
  } else if (s.List4c.count() == 0) {
    c += " +map q2dm1 ";
  } else {
    c += " +map " + s.List4c.item(0);
  }
  if (s.sweapons.value == 1) c += " + dmflags 20 ";
  c += " + set fraglimit " + s.sfrag.text + " ";
  c += " + set timelimit " + s.stime.text + " ";
  if (s.q2clck == 1) c += s.q2cl4 + " ";
  if (s.scfg.value == 1) c += " +exec " + s.scfgfile.text + " ";
  struct Option {
    const Caption& caption;
    const std::string& prefix;
    const TextBox& value;
  };
  for (const Option& o : {Option{s.mop1, s.q2cl1, s.sop1}, Option{s.mop2, s.q2cl2, s.sop2},
                          Option{s.mop3, s.q2cl3, s.sop3}}) {
    if (o.caption.visible) c += o.prefix + " " + trimSpaces(o.value.text) + " ";
  }
  // No value, whatever was stored, brings a control character (a line break above all) along.
  return withoutControlCharacters(c);
}

void Command1(Q2M& q2m) {
  Q2MState& s = q2m.state;
  // A value that the engine could not carry, or that would start a second command: refused
  // before anything is written or started.
  const EngineProfile& engine = *launchEngine(q2m).engine;
  if (launchRefused(q2m, engine)) return;
  if (s.cycle.visible) {
    prod9(q2m);
  } else {
    prod9b(q2m);
    if (!s.foldercycle) {
      q2m.host.messageBox(kCopyMessage);
      return;
    }
  }
  const std::string command = engineCommandLine(s, engine);
  if (s.sclose.value == 1) {
    for (Window w :
         {Window::q2map, Window::Help, Window::copyright, Window::q2mod, Window::q2edit}) {
      q2m.host.closeWindow(w);
    }
    unloadSequence(q2m);
  }
  // No current directory: no game at the root of the file system either.
  const std::string directory = q2m.platform.currentDirectory();
  if (directory.empty() || !q2m.platform.startProcess(
                               directory + q2m.platform.pathSeparator() + "Quake2.exe", command)) {
    q2m.host.messageBox(kCopyMessage);
  }
}

}  // namespace tfp
