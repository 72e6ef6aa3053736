#include "engines.h"

#include <algorithm>
#include <optional>

#include "datafolder.h"
#include "launch.h"
#include "launcher.h"
#include "listbox.h"
#include "platform/command_line.h"
#include "platform/platform.h"
#include "text.h"
#include "textfile.h"

namespace tfp {
namespace {

// The characters that would start a second command in the original engine's line: it cuts its
// commands at every "+", and ";" ends a command outside quotes. Every value but the quoted server
// name stands outside quotes there.
constexpr const char* kOriginalCommandStarters = ";+";

// The program in the game directory that every launch starts where it is.
constexpr const char* kQuake2Exe = "Quake2.exe";

const std::vector<EngineProfile> kEngines = {
    // The original Quake2.exe splits its command line at blanks only and keeps the quotes: its
    // line stays the one it has always been given.
    {"classic",
     "Original Quake II",
     LineForm::Original,
     ValueForm::Quoted,
     ValueForm::Bare,
     ValueForm::Bare,
     "+",
     kOriginalCommandStarters,
     kOriginalCommandStarters,
     false,
     {},
     {},
     nullptr,
     nullptr},
    // Early "+set NAME VALUE" becomes the text "set NAME VALUE", tokenised again; the later
    // commands are cut at every "+" even inside quotes; "\" cannot be in a server name.
    {"yquake2",
     "Yamagi Quake II",
     LineForm::EarlySets,
     ValueForm::Quoted,
     ValueForm::QuotedWhenNeeded,
     ValueForm::QuotedWhenNeeded,
     "\\",
     "",
     "+",
     true,
     {"q2ded", "quake2", "yquake2"},
     {"yquake2.exe"},
     "quake2",
     "q2ded"},
    // Early "+set NAME VALUE" sets the value as it stands; a command starts only at an argument
    // that begins with "+" and is tokenised like the others' commands; a server name cannot hold
    // "\", ";" or a double quote.
    {"q2pro",
     "Q2PRO",
     LineForm::EarlySets,
     ValueForm::Bare,
     ValueForm::Bare,
     ValueForm::QuotedWhenNeeded,
     "\\;\"",
     "",
     "",
     true,
     {"q2proded", "q2pro"},
     {},
     "q2pro",
     "q2proded"},
};

bool isAsciiAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A word that a tokenising engine reads as one token and as it stands: no blank, no quote, no
// ";", no "$" (a variable's value), no "/" (a comment), no byte outside ASCII (read as a blank),
// and not starting like an option.
bool isPlainWord(const std::string& value) {
  if (value.empty() || value[0] == '-') return false;
  return std::all_of(value.begin(), value.end(), [](char c) {
    return isAsciiAlphanumeric(c) || c == '_' || c == '.' || c == ',' || c == ':' || c == '-';
  });
}

// The value as the engine must receive it in its argument.
std::string engineValue(ValueForm form, const std::string& value) {
  const std::string v = withoutDoubleQuotes(value);
  switch (form) {
    case ValueForm::Bare:
      return v;
    case ValueForm::QuotedWhenNeeded:
      if (isPlainWord(v)) return v;
      [[fallthrough]];
    case ValueForm::Quoted:
      break;
  }
  return '"' + v + '"';
}

// A mod option's prefix that is exactly "+set NAME": its value is then an early value.
bool isEarlySet(const std::string& prefix) {
  const std::vector<std::string> words = splitCommandLine("Quake2.exe " + trimSpaces(prefix));
  return words.size() == 3 && words[1] == "+set" && isPlainWord(words[2]) &&
         prefix.find('"') == std::string::npos;
}

struct ModOption {
  int number;
  bool visible;
  const std::string& prefix;
  std::string value;
};

std::vector<ModOption> modOptions(const Q2MState& s) {
  return {{1, s.option1Caption.visible, s.option1Prefix, trimSpaces(s.option1Value.text)},
          {2, s.option2Caption.visible, s.option2Prefix, trimSpaces(s.option2Value.text)},
          {3, s.option3Caption.visible, s.option3Prefix, trimSpaces(s.option3Value.text)}};
}

std::string rotation(const Q2MState& s) {
  std::string maps;
  for (const std::string& map : s.cycleList.items()) maps += (maps.empty() ? "" : ",") + map;
  return maps;
}

// The map given to +map: the selected one, or the cycle's first (q2dm1 for an empty cycle).
std::string firstMap(const Q2MState& s) {
  if (s.mapList.visible) return s.mapList.currentText();
  return s.cycleList.count() == 0 ? "q2dm1" : s.cycleList.item(0);
}

std::string earlySetsLine(const Q2MState& s, const EngineProfile& e) {
  std::string c = "Quake2.exe";
  const auto set = [&](const char* name, const std::string& value) {
    c += std::string(" +set ") + name + " " + quoteArgument(engineValue(e.earlyValues, value));
  };
  set("dedicated", std::to_string(checkNumber(s.dedicatedServer.value)));
  set("deathmatch", "1");
  set("game", s.modFolder);
  set("maxclients", s.maxClients.text);
  c += " +set hostname " + quoteArgument(engineValue(e.name, trimSpaces(s.serverName.text)));
  if (s.weaponsStay.value == Check::On) set("dmflags", "20");
  set("fraglimit", s.fragLimit.text);
  set("timelimit", s.timeLimit.text);
  if (e.rotationVariable && !s.mapList.visible && s.cycleList.count() > 0) {
    set("sv_maplist", rotation(s));
  }
  for (const ModOption& o : modOptions(s)) {
    if (!o.visible) continue;
    const std::string prefix = trimSpaces(o.prefix);
    const ValueForm form = isEarlySet(prefix) ? e.earlyValues : e.lateValues;
    c += " " + (prefix.empty() ? "" : prefix + " ") + quoteArgument(engineValue(form, o.value));
  }
  // The user's own commands, as typed.
  if (s.extraCommandLineOn == Check::On && !trimSpaces(s.extraCommandLine).empty())
    c += " " + trimSpaces(s.extraCommandLine);
  if (s.execConfig.value == Check::On)
    c += " +exec " + quoteArgument(engineValue(e.lateValues, s.configFile.text));
  // The map comes last: an engine may hold back whatever follows it until a player enters.
  const std::string map = firstMap(s);
  c += " +map";
  if (!map.empty()) c += " " + quoteArgument(engineValue(e.lateValues, map));
  return withoutControlCharacters(c);
}

}  // namespace

const std::vector<EngineProfile>& engineProfiles() {
  return kEngines;
}

const EngineProfile& classicEngine() {
  return kEngines.front();
}

const EngineProfile* findEngine(const std::string& key) {
  for (const EngineProfile& e : kEngines) {
    if (key == e.key) return &e;
  }
  return nullptr;
}

std::string engineKeysText() {
  std::string text;
  for (std::size_t i = 0; i < kEngines.size(); ++i) {
    if (i > 0) text += i + 1 == kEngines.size() ? " or " : ", ";
    text += kEngines[i].key;
  }
  return text;
}

std::string engineCommandLine(const Q2MState& state, const EngineProfile& engine) {
  return engine.line == LineForm::Original ? commandLine(state) : earlySetsLine(state, engine);
}

std::string launchRefusal(const Q2MState& s, const EngineProfile& e) {
  struct Field {
    std::string what;
    std::string value;
    const char* refuses;
  };
  std::vector<Field> fields = {
      {"server name", trimSpaces(s.serverName.text), e.nameRefuses},
      {"mod's folder", s.modFolder, e.earlyRefuses},
      {"maximum clients", s.maxClients.text, e.earlyRefuses},
      {"frag limit", s.fragLimit.text, e.earlyRefuses},
      {"time limit", s.timeLimit.text, e.earlyRefuses},
  };
  for (const ModOption& o : modOptions(s)) {
    if (!o.visible) continue;
    fields.push_back({"value of option " + std::to_string(o.number), o.value,
                      isEarlySet(o.prefix) ? e.earlyRefuses : e.lateRefuses});
  }
  if (s.execConfig.value == Check::On)
    fields.push_back({"config file", s.configFile.text, e.lateRefuses});
  fields.push_back({"map name", firstMap(s), e.lateRefuses});
  if (e.rotationVariable && !s.mapList.visible) {
    for (const std::string& map : s.cycleList.items()) {
      fields.push_back({"map name", map, e.earlyRefuses});
    }
  }
  for (const Field& f : fields) {
    const std::size_t at = f.value.find_first_of(f.refuses);
    if (at != std::string::npos) {
      return "The " + f.what + " can't hold the character \"" + f.value[at] + "\" for " + e.title +
             ".";
    }
  }
  return {};
}

const EngineProfile* detectEngine(Platform& platform, std::string& detectedFrom) {
  const std::string directory = platform.currentDirectory();
  if (directory.empty()) return nullptr;
  const char sep = platform.pathSeparator();
  // The file Quake2.exe links to, following a link to a link a few times.
  std::string link = directory + sep + "Quake2.exe";
  for (int hop = 0; hop < 8; ++hop) {
    const std::string target = platform.linkTarget(link);
    if (target.empty()) break;
    const std::size_t slash = target.find_last_of(std::string("/") + sep);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (const EngineProfile& e : kEngines) {
      for (const char* linkName : e.linkNames) {
        if (name == linkName) {
          detectedFrom = name;
          return &e;
        }
      }
    }
    link = target[0] == '/' || target[0] == sep
               ? target
               : link.substr(0, link.find_last_of(std::string("/") + sep) + 1) + target;
  }
  // The files beside Quake2.exe, whatever their case.
  const std::vector<std::string> entries = platform.listFolder(directory);
  for (const EngineProfile& e : kEngines) {
    for (const char* neighbour : e.neighbours) {
      for (const std::string& entry : entries) {
        if (sameIgnoringCase(entry, neighbour)) {
          detectedFrom = entry;
          return &e;
        }
      }
    }
  }
  return nullptr;
}

const EngineProfile* readSavedEngine(Platform& platform) {
  const std::string path = DataFolder::path(platform, kEngineChoiceFile);
  if (path.empty()) return nullptr;
  const std::optional<std::string> line = readFirstLine(platform, path);
  return line ? findEngine(trimSpaces(*line)) : nullptr;
}

bool saveEngine(Platform& platform, const EngineProfile* engine) {
  const std::string path = DataFolder::path(platform, kEngineChoiceFile);
  return !path.empty() && writeLines(platform, path, {engine ? engine->key : kAutomaticEngine});
}

GameProgram findGameProgram(Platform& platform, const EngineProfile* engine, bool dedicated) {
  GameProgram game;
  game.word = kQuake2Exe;
  game.lookedFor = {kQuake2Exe};
  const std::string directory = platform.currentDirectory();
  const char sep = platform.pathSeparator();
  if (!directory.empty()) game.path = directory + sep + kQuake2Exe;
  // Where it is all that is ever started, nothing is looked up: its start tells.
  if (!platform.startsEnginePrograms()) return game;
  if (!directory.empty() && platform.openForReading(game.path)) {
    game.found = true;
    return game;
  }
  game.path.clear();
  // The names in the order they are tried, with their engines.
  std::vector<std::pair<const char*, const EngineProfile*>> names;
  for (const EngineProfile& e : kEngines) {
    if (engine && engine != &e) continue;
    const char* asked = dedicated ? e.dedicatedProgram : e.program;
    const char* other = dedicated ? e.program : e.dedicatedProgram;
    for (const char* name : {asked, other}) {
      if (name) {
        names.emplace_back(name, &e);
        game.lookedFor.push_back(name);
      }
    }
  }
  if (names.empty()) return game;
  const auto take = [&game](const std::string& path, const std::string& word,
                            const EngineProfile* e) {
    game.found = true;
    game.path = path;
    game.word = word;
    game.engine = e;
    return game;
  };
  if (!directory.empty()) {
    for (const auto& [name, e] : names) {
      const std::string path = directory + sep + name;
      if (platform.isExecutableFile(path)) return take(path, std::string("./") + name, e);
    }
  }
  game.searchedPath = true;
  const std::vector<std::string> folders = platform.programSearchPath();
  for (const auto& [name, e] : names) {
    for (const std::string& folder : folders) {
      if (folder.empty()) continue;
      const std::string path = folder + (folder.back() == sep ? "" : std::string(1, sep)) + name;
      if (platform.isExecutableFile(path)) return take(path, name, e);
    }
  }
  return game;
}

std::string noGameMessage(const GameProgram& program, const std::string& directory) {
  std::string names;
  for (std::size_t i = 0; i < program.lookedFor.size(); ++i) {
    if (i > 0) names += i + 1 == program.lookedFor.size() ? " and " : ", ";
    names += program.lookedFor[i];
  }
  return "Tavrin Fragstart found no game to start: it looked for " + names + " in " +
         (directory.empty() ? std::string("the game directory") : directory) +
         (program.searchedPath ? " and on PATH." : ".");
}

EngineChoice chooseEngine(Platform& platform, const std::string& commandLineKey) {
  EngineChoice choice;
  if ((choice.engine = findEngine(commandLineKey))) {
    choice.source = EngineSource::CommandLine;
  } else if ((choice.engine = readSavedEngine(platform))) {
    choice.source = EngineSource::Saved;
  } else if ((choice.engine = detectEngine(platform, choice.detectedFrom))) {
    choice.source = EngineSource::Detected;
  } else {
    choice.engine = &classicEngine();
    choice.source = EngineSource::Fallback;
  }
  // Nothing told the engine: any engine's program will do, and tells it.
  const EngineProfile* searched = choice.source == EngineSource::Fallback ? nullptr : choice.engine;
  choice.program = findGameProgram(platform, searched, false);
  choice.dedicatedProgram = findGameProgram(platform, searched, true);
  if (choice.source == EngineSource::Fallback && choice.program.engine) {
    choice.engine = choice.program.engine;
    choice.source = EngineSource::Detected;
    const std::string& path = choice.program.path;
    choice.detectedFrom = path.substr(path.find_last_of(platform.pathSeparator()) + 1);
  }
  return choice;
}

std::string engineSummary(const EngineChoice& choice) {
  const std::string title = choice.engine->title;
  switch (choice.source) {
    case EngineSource::CommandLine:
      return title + " (chosen with --engine)";
    case EngineSource::Saved:
      return title + " (chosen)";
    case EngineSource::Detected:
      return title + " (detected from " + choice.detectedFrom + ")";
    case EngineSource::Fallback:
      break;
  }
  return title + " (no other engine detected)";
}

const EngineChoice& launchEngine(Launcher& launcher) {
  if (!launcher.engineInUse)
    launcher.engineInUse = chooseEngine(launcher.platform, launcher.engineOption);
  return *launcher.engineInUse;
}

GameProgram launchProgram(Launcher& launcher) {
  return launchEngine(launcher).programFor(checkNumber(launcher.state.dedicatedServer.value) != 0);
}

std::string launchCommandLine(Launcher& launcher) {
  const std::string line = engineCommandLine(launcher.state, *launchEngine(launcher).engine);
  // Every engine's line starts with the program's name, Quake2.exe.
  return launchProgram(launcher).word + line.substr(std::string(kQuake2Exe).size());
}

std::string launchSummary(Launcher& launcher) {
  const EngineChoice& choice = launchEngine(launcher);
  const std::string refusal = launchRefusal(launcher.state, *choice.engine);
  if (!launcher.platform.startsEnginePrograms()) {
    return engineSummary(choice) + '\n' + (refusal.empty() ? launchCommandLine(launcher) : refusal);
  }
  const GameProgram program = launchProgram(launcher);
  std::string summary = engineSummary(choice);
  if (program.found) summary += " starts " + program.path;
  if (!refusal.empty()) return summary + '\n' + refusal;
  if (!program.found) {
    return summary + '\n' + noGameMessage(program, launcher.platform.currentDirectory());
  }
  return summary + '\n' + launchCommandLine(launcher);
}

bool launchRefused(Launcher& launcher, const EngineProfile& engine) {
  const std::string refusal = launchRefusal(launcher.state, engine);
  if (refusal.empty()) return false;
  launcher.host.messageBox(refusal);
  return true;
}

}  // namespace tfp
