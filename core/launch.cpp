#include "launch.h"

#include "datafolder.h"
#include "listfiles.h"
#include "q2m.h"
#include "settings.h"
#include "textfile.h"

namespace tfp {

std::string mapsTxtPath(Q2M& q2m) {
  const std::string& folder = q2m.state.sFoldername;
  if (!isSafeFolderName(folder)) return {};
  const char sep = q2m.platform.pathSeparator();
  return q2m.platform.currentDirectory() + sep + folder + sep + "maps.txt";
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
  q2m.state.foldercycle = written ? "y" : "n";
}

std::string commandLine(const Q2MState& s) {
  // The spacing is what the game has always been given: the doubled spaces, "+ set" and the
  // missing space before "+set hostname" are all part of it.
  std::string c = "Quake2.exe +set dedicated ";
  c += (s.sded.value >= 0 ? " " : "") + std::to_string(s.sded.value);
  c += " +set deathmatch 1 + set game " + s.sFoldername;
  c += " + maxclients " + s.smaxcl.text;
  c += "+set hostname " + s.qm + trimSpaces(s.Text1.text) + s.qm + " ";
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
  return c;
}

void Command1(Q2M& q2m) {
  Q2MState& s = q2m.state;
  if (s.cycle.visible) {
    prod9(q2m);
  } else {
    prod9b(q2m);
    if (s.foldercycle == "n") {
      q2m.host.messageBox(kCopyMessage);
      return;
    }
  }
  const std::string command = commandLine(s);
  if (s.sclose.value == 1) {
    for (Window w :
         {Window::q2map, Window::Help, Window::copyright, Window::q2mod, Window::q2edit}) {
      q2m.host.closeWindow(w);
    }
    unloadSequence(q2m);
  }
  const std::string game =
      q2m.platform.currentDirectory() + q2m.platform.pathSeparator() + "Quake2.exe";
  if (!q2m.platform.startProcess(game, command)) q2m.host.messageBox(kCopyMessage);
}

}  // namespace tfp
