// The engines behind Quake2.exe: each one's command line read back the way that engine reads it,
// the values an engine cannot carry refused before anything is written or started, and the
// engine chosen on the command line, in the window, or detected from the game directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "engines.h"
#include "launch.h"
#include "options.h"
#include "platform/command_line.h"
#include "settings.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using Lines = std::vector<std::string>;

// A key that findEngine does not know fails the test through EXPECT_NE and yields classicEngine,
// so callers still get a reference rather than following a null pointer.
const EngineProfile& engine(const char* key) {
  const EngineProfile* e = findEngine(key);
  EXPECT_NE(e, nullptr) << key;
  return e ? *e : classicEngine();
}

// --- How the engines read their arguments, reduced to what the launcher relies on. ---

// The command buffer: ";" outside quotes and a line end each end a command.
Lines bufferCommands(const std::string& text) {
  Lines commands;
  std::string current;
  bool quoted = false;
  for (const char c : text) {
    // The quote stays in the command text and only toggles whether a ";" splits; a line end splits
    // even inside quotes.
    if (c == '"') quoted = !quoted;
    if ((c == ';' && !quoted) || c == '\n') {
      commands.push_back(current);
      current.clear();
      // Each command starts unquoted, so an unclosed quote does not reach into the next one.
      quoted = false;
    } else {
      current += c;
    }
  }
  // The last command is kept even when empty: "a;b" gives a and b, while "a;" gives a and an empty
  // command, which runCommands then drops.
  commands.push_back(current);
  return commands;
}

// The tokeniser: "..." is one token without its quotes; outside quotes, blanks and (read through
// a signed char) bytes outside ASCII separate tokens. A "$" outside quotes would be replaced by a
// variable's value: it is kept as "$!" so that no expected reading can match it.
Lines tokens(const std::string& command) {
  Lines out;
  std::size_t i = 0;
  // Read as signed, every byte from 0x80 up is negative and so a separator: an unquoted Zürich
  // gives the tokens Z and rich. A value beyond ASCII therefore reads back whole only when it is
  // quoted.
  const auto separates = [](char c) { return static_cast<signed char>(c) <= ' '; };
  for (;;) {
    while (i < command.size() && separates(command[i])) ++i;
    if (i >= command.size()) return out;
    if (command[i] == '"') {
      const std::size_t end = command.find('"', i + 1);
      // Without a closing quote the token runs to the end of the command: npos as the count takes
      // the rest.
      out.push_back(command.substr(i + 1, end == std::string::npos ? end : end - i - 1));
      i = end == std::string::npos ? command.size() : end + 1;
    } else {
      const std::size_t start = i;
      while (i < command.size() && !separates(command[i])) ++i;
      std::string token = command.substr(start, i - start);
      // Appending "$!" keeps a token holding "$" from ever equalling an expected reading, so a
      // line that leaves one unquoted fails the comparison.
      if (token.find('$') != std::string::npos) token += "$!";
      out.push_back(token);
    }
  }
}

std::string joined(const Lines& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// What a server ends up with: its variables set at start, and the commands it runs after, in
// order, each as its tokens joined by one blank.
struct Reading {
  // Keyed by name, so a later set of the same name overwrites an earlier one and the order of the
  // sets does not matter; commands keep their order.
  std::map<std::string, std::string> variables;
  Lines commands;
};

void runCommands(const std::string& text, Reading& reading) {
  for (const std::string& command : bufferCommands(text)) {
    const Lines words = tokens(command);
    // Empty commands, from ";;" or a command of blanks only, leave no trace.
    if (!words.empty()) reading.commands.push_back(joined(words));
  }
}

// yquake2: an argument exactly "+set" takes the next two as the text "set NAME VALUE", which is
// tokenised again (a "set" of other than three tokens fails and shows up here as a command);
// those arguments are then left out. The remaining arguments are joined with blanks and cut at
// every "+", even inside quotes, and at a "-" after a blank.
Reading readAsYquake2(const Lines& argv) {
  Reading reading;
  Lines rest;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    // A "+set" without two arguments after it is an ordinary argument and goes into the text.
    if (argv[i] == "+set" && i + 2 < argv.size()) {
      for (const std::string& command : bufferCommands("set " + argv[i + 1] + " " + argv[i + 2])) {
        const Lines words = tokens(command);
        // For this second tokenising the yquake2 line wraps a value in escaped quotes. Hostname
        // then splits to the argument "My Server" with its quotes, and set hostname "My Server"
        // gives the three tokens set, hostname and My Server. Unwrapped, it would give four tokens
        // and show up as an early command.
        if (words.size() == 3 && words[0] == "set") {
          reading.variables[words[1]] = words[2];
        } else {
          reading.commands.push_back("early: " + joined(words));
        }
      }
      // The three arguments are left out of the text but still leave their blanks: "", "", "",
      // +map, q2ctf1 joins to three blanks followed by +map q2ctf1.
      rest.insert(rest.end(), 3, "");
      i += 2;
    } else {
      rest.push_back(argv[i]);
    }
  }
  std::string text;
  for (std::size_t i = 0; i < rest.size(); ++i) text += (i ? " " : "") + rest[i];
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '+') continue;
    std::size_t j = i + 1;
    while (j < text.size() && text[j] != '+' && !(text[j] == '-' && text[j - 1] == ' ')) ++j;
    runCommands(text.substr(i + 1, j - i - 1), reading);
    // j - 1, so the loop's ++i lands on the character that ended the piece.
    i = j - 1;
  }
  return reading;
}

// Q2PRO: an argument exactly "+set" takes the next two as name and value as they stand. A
// command starts at an argument that begins with "+"; the other arguments join it after a blank.
Reading readAsQ2pro(const Lines& argv) {
  Reading reading;
  std::string text;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    if (argv[i] == "+set" && i + 2 < argv.size()) {
      // The value is taken as it stands, with no second tokenising, so its blanks and ";" stay in
      // it; this is why the q2pro line quotes hostname only once.
      reading.variables[argv[i + 1]] = argv[i + 2];
      i += 2;
    } else if (!argv[i].empty() && argv[i][0] == '+') {
      // A ";" that reaches this text unquoted ends the command in bufferCommands. A value such as
      // "1 ;quit" therefore reads back as one command only if its argument carries its own quotes.
      text += "\n" + argv[i].substr(1);
    } else {
      text += " " + argv[i];
    }
  }
  runCommands(text, reading);
  return reading;
}

Reading readAs(const EngineProfile& e, const std::string& line) {
  // Every engine line must start with the program Quake2.exe; at() throws on an empty split
  // instead of reading past the end.
  const Lines argv = splitCommandLine(line);
  EXPECT_EQ(argv.at(0), "Quake2.exe");
  // Only the key q2pro reads as Q2PRO; every other key, classic included, reads the yquake2 way.
  return std::string(e.key) == "q2pro" ? readAsQ2pro(argv) : readAsYquake2(argv);
}

// The original engine: its command line split at blanks only, quotes kept, the arguments joined
// with blanks and cut at every "+" and "-". The names of the commands it runs.
Lines originalCommandNames(const std::string& line) {
  // A stream split at whitespace: quotes stay inside the words and do not join them.
  std::istringstream words(line);
  std::string word, text;
  words >> word;  // the program
  while (words >> word) text += (text.empty() ? "" : " ") + word;
  Lines names;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '+') continue;
    // The text is cut at every "+" and "-", with no blank needed and quotes ignored, so in "+set
    // fraglimit 1-2" the piece run is only "set fraglimit 1".
    const std::size_t j = text.find_first_of("+-", i + 1);
    Reading reading;
    runCommands(text.substr(i + 1, j == std::string::npos ? j : j - i - 1), reading);
    // Only each command's first word is kept: set hostname "My Server" counts as set.
    for (const std::string& c : reading.commands) names.push_back(c.substr(0, c.find(' ')));
    if (j == std::string::npos) break;
    i = j - 1;
  }
  return names;
}

// --- The lines. ---

TEST(EngineLineTest, ModernEnginesGetEachSettingAsAnEarlySetAndTheMapLast) {
  // Each row edits the worked example and gives the exact line that engine must produce.
  const struct {
    const char* key;
    void (*change)(Q2MState&);
    std::string expected;
  } cases[] = {
      {"yquake2", [](Q2MState&) {},
       "Quake2.exe +set dedicated 0 +set deathmatch 1 +set game ctf +set maxclients 16 +set "
       "hostname \"\\\"My Server\\\"\" +set dmflags 20 +set fraglimit 20 +set timelimit 15 +map "
       "q2ctf1"},
      {"q2pro", [](Q2MState&) {},
       "Quake2.exe +set dedicated 0 +set deathmatch 1 +set game ctf +set maxclients 16 +set "
       "hostname \"My Server\" +set dmflags 20 +set fraglimit 20 +set timelimit 15 +map q2ctf1"},
      {"q2pro",
       [](Q2MState& s) {
         s.setCheck(CheckId::DedicatedServer, Check::On);
         s.setCheck(CheckId::WeaponsStay, Check::Off);
         showCycleView(s);
         // Cleared so that the cycle holds just the three maps. They arrive as sv_maplist
         // q2dm1,q2dm2,q2ctf1, and the map run is the first of them, q2dm1.
         s.cycleList.clear();
         s.cycleList.addItems({"q2dm1", "q2dm2", "q2ctf1"});
         s.option1Caption.visible = true;
         s.option1Prefix = "+set capturelimit";
         // Blanks around the option's value are dropped: " 5 " after "+set capturelimit" gives
         // +set capturelimit 5.
         s.setText(TextId::Option1Value, " 5 ");
         s.extraCommandLineOn = Check::On;
         s.extraCommandLine = "+set sv_gravity 600";
         s.setCheck(CheckId::ExecConfig, Check::On);
         s.setText(TextId::ConfigFile, "server.cfg");
       },
       "Quake2.exe +set dedicated 1 +set deathmatch 1 +set game ctf +set maxclients 16 +set "
       "hostname \"My Server\" +set fraglimit 20 +set timelimit 15 +set sv_maplist "
       "q2dm1,q2dm2,q2ctf1 +set capturelimit 5 +set sv_gravity 600 +exec server.cfg +map q2dm1"},
      {"yquake2",
       [](Q2MState& s) {
         // With the folder, name and frag limit empty, yquake2 gets an escaped pair of quotes for
         // each. The split argument is two quote characters, so the re-tokenised set holds three
         // tokens with an empty value. With no map selected, the line ends in a bare +map.
         s.modFolder.clear();
         s.setText(TextId::ServerName, "");
         s.select(ListId::MapList, -1);
         s.setText(TextId::FragLimit, "");
       },
       "Quake2.exe +set dedicated 0 +set deathmatch 1 +set game \"\\\"\\\"\" +set maxclients 16 "
       "+set hostname \"\\\"\\\"\" +set dmflags 20 +set fraglimit \"\\\"\\\"\" +set timelimit 15 "
       "+map"},
  };
  for (const auto& c : cases) {
    Q2MState s = testing::workedExampleState();
    c.change(s);
    EXPECT_EQ(engineCommandLine(s, engine(c.key)), c.expected) << c.key;
  }
}

TEST(EngineLineTest, TheOriginalEngineKeepsItsLineByteForByte) {
  Q2MState s = testing::workedExampleState();
  // The classic line is compared byte for byte, including its doubled blanks, its "+ set" pieces
  // and the map in the middle.
  EXPECT_EQ(engineCommandLine(s, classicEngine()),
            "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set "
            "hostname \"My Server\"  +map q2ctf1 + dmflags 20  + set fraglimit 20  + set "
            "timelimit 15 ");
  showCycleView(s);
  s.cycleList.clear();
  s.cycleList.addItems({"q2dm3", "q2dm1"});
  // In the cycle view the classic line is still commandLine's own, with no sv_maplist.
  EXPECT_EQ(engineCommandLine(s, classicEngine()), commandLine(s));
  EXPECT_EQ(commandLine(s).find("sv_maplist"), std::string::npos);
}

// Whatever the fields hold, each modern engine reads back exactly the settings chosen, runs the
// config and then the map, and nothing else; or the launch is refused with the character named.
TEST(EngineLineTest, EachEngineReadsBackTheSettingsAndNoOtherCommand) {
  using Change = std::function<void(Q2MState&, Reading&)>;
  // Makes a row's change: type the server name and expect it as hostname. For example, "  Big
  // Room  " arrives as "Big  Room", with its outer blanks dropped and its inner ones kept.
  const auto name = [](const std::string& typed, const std::string& arrives) -> Change {
    return [=](Q2MState& s, Reading& r) {
      s.setText(TextId::ServerName, typed);
      r.variables["hostname"] = arrives;
    };
  };
  const struct {
    const char* what;
    Change change;
    const char* yquake2Refusal;  // nullptr: accepted
    const char* q2proRefusal;
  } cases[] = {
      {"the example", [](Q2MState&, Reading&) {}, nullptr, nullptr},
      {"a name with blanks around", name("  Big  Room  ", "Big  Room"), nullptr, nullptr},
      {"a name with a plus", name("Big +map q2dm2", "Big +map q2dm2"), nullptr, nullptr},
      {"a name with a minus", name("-dash- -x", "-dash- -x"), nullptr, nullptr},
      {"a name with a percent", name("100% fun", "100% fun"), nullptr, nullptr},
      {"a name with a variable", name("$rcon_password", "$rcon_password"), nullptr, nullptr},
      {"a name beyond ASCII", name("Zürich ★ Ω", "Zürich ★ Ω"), nullptr, nullptr},
      {"an empty name", name("   ", ""), nullptr, nullptr},
      {"a name with a semicolon", name("LAN;quit", "LAN;quit"), nullptr,
       "The server name can't hold the character \";\" for Q2PRO."},
      {"a name with quotes", name("say \"hi\"", "say 'hi'"), nullptr,
       "The server name can't hold the character \"\"\" for Q2PRO."},
      {"a name with a backslash", name("C:\\games\\", ""),
       "The server name can't hold the character \"\\\" for Yamagi Quake II.",
       "The server name can't hold the character \"\\\" for Q2PRO."},
      {"a folder with a blank and a semicolon",
       [](Q2MState& s, Reading& r) {
         s.modFolder = "my mod;quit";
         // The folder arrives whole as game, its blank and ";" included.
         r.variables["game"] = "my mod;quit";
       },
       nullptr, nullptr},
      {"no mod",
       [](Q2MState& s, Reading& r) {
         s.modFolder.clear();
         r.variables["game"] = "";
       },
       nullptr, nullptr},
      {"limits that are no numbers",
       [](Q2MState& s, Reading& r) {
         s.setText(TextId::FragLimit, "2;q");
         s.setText(TextId::TimeLimit, "$t");
         s.setText(TextId::MaxClients, "8 u");
         r.variables["fraglimit"] = "2;q";
         r.variables["timelimit"] = "$t";
         r.variables["maxclients"] = "8 u";
       },
       nullptr, nullptr},
      {"a +set option whose value holds commands",
       [](Q2MState& s, Reading& r) {
         s.option2Caption.visible = true;
         s.option2Prefix = " +set capturelimit ";
         s.setText(TextId::Option2Value, " 5;quit +map x ");
         r.variables["capturelimit"] = "5;quit +map x";
       },
       nullptr, nullptr},
      {"an option that is a command of its own",
       [](Q2MState& s, Reading& r) {
         s.option3Caption.visible = true;
         s.option3Prefix = "+sv_allow_vote";
         s.setText(TextId::Option3Value, "1 ;quit");
         // end() - 1 puts the command before the map, which stays last. The value reads back as
         // one command, ";" included, so it must reach the tokeniser quoted.
         r.commands.insert(r.commands.end() - 1, "sv_allow_vote 1 ;quit");
       },
       nullptr, nullptr},
      {"an option value with a plus in a command",
       [](Q2MState& s, Reading& r) {
         s.option3Caption.visible = true;
         s.option3Prefix = "+sv_allow_vote";
         s.setText(TextId::Option3Value, "+1");
         // yquake2 cuts its text at every "+", even inside quotes, so only that engine refuses the
         // value; for Q2PRO it reads back as part of the one command.
         r.commands.insert(r.commands.end() - 1, "sv_allow_vote +1");
       },
       "The value of option 3 can't hold the character \"+\" for Yamagi Quake II.", nullptr},
      {"the additional command line, as typed",
       [](Q2MState& s, Reading& r) {
         s.extraCommandLineOn = Check::On;
         // The additional command line is read like the rest: its +set becomes the variable
         // sv_gravity and its +exec a command before the map, with the outer blanks dropped.
         s.extraCommandLine = " +set sv_gravity 600 +exec extra.cfg ";
         r.variables["sv_gravity"] = "600";
         r.commands.insert(r.commands.end() - 1, "exec extra.cfg");
       },
       nullptr, nullptr},
      {"a config file with a blank and a semicolon",
       [](Q2MState& s, Reading& r) {
         s.setCheck(CheckId::ExecConfig, Check::On);
         s.setText(TextId::ConfigFile, "my server;quit.cfg");
         // The config name reaches exec whole, its blank and ";" included.
         r.commands.insert(r.commands.end() - 1, "exec my server;quit.cfg");
       },
       nullptr, nullptr},
      {"a config file that starts like an option",
       [](Q2MState& s, Reading& r) {
         s.setCheck(CheckId::ExecConfig, Check::On);
         s.setText(TextId::ConfigFile, "-x.cfg");
         // A "-" right after a blank would end a yquake2 piece, yet the name is expected whole in
         // exec for both engines.
         r.commands.insert(r.commands.end() - 1, "exec -x.cfg");
       },
       nullptr, nullptr},
      {"an empty time limit",
       [](Q2MState& s, Reading& r) {
         s.setText(TextId::TimeLimit, "");
         // An empty limit is still set, to the empty value.
         r.variables["timelimit"] = "";
       },
       nullptr, nullptr},
      {"a config file with a plus",
       [](Q2MState& s, Reading& r) {
         s.setCheck(CheckId::ExecConfig, Check::On);
         s.setText(TextId::ConfigFile, "a+b.cfg");
         // Like a "+" in an option value, a "+" in the config name is refused for yquake2 only.
         r.commands.insert(r.commands.end() - 1, "exec a+b.cfg");
       },
       "The config file can't hold the character \"+\" for Yamagi Quake II.", nullptr},
      {"no map selected",
       [](Q2MState& s, Reading& r) {
         s.select(ListId::MapList, -1);
         // back() is the map command, which runs last; with no map selected it is a bare map.
         r.commands.back() = "map";
       },
       nullptr, nullptr},
      {"a map name from a planted list",
       [](Q2MState& s, Reading& r) {
         s.mapList.addItems({"q2dm1;quit"});
         s.select(ListId::MapList, s.mapList.count() - 1);
         // A map name from the list file is not refused for these engines: it arrives whole,
         // ";quit" included.
         r.commands.back() = "map q2dm1;quit";
       },
       nullptr, nullptr},
      {"the cycle",
       [](Q2MState& s, Reading& r) {
         showCycleView(s);
         s.cycleList.clear();
         s.cycleList.addItems({"q2dm1", "q2dm2", "q2ctf1"});
         r.variables["sv_maplist"] = "q2dm1,q2dm2,q2ctf1";
         // The cycle's first map is the one started.
         r.commands.back() = "map q2dm1";
       },
       nullptr, nullptr},
      {"the empty cycle",
       [](Q2MState& s, Reading& r) {
         showCycleView(s);
         s.cycleList.clear();
         // With the cycle view shown but the cycle empty, no sv_maplist is set, and the map run is
         // q2dm1 instead of the example's q2ctf1.
         r.commands.back() = "map q2dm1";
       },
       nullptr, nullptr},
  };
  // Every row runs for both modern engines, each on a fresh worked example. Expected starts as the
  // example's eight variables and single map command, and the row edits it.
  for (const char* key : {"yquake2", "q2pro"}) {
    const EngineProfile& e = engine(key);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + ": " + c.what);
      Q2MState s = testing::workedExampleState();
      Reading expected;
      expected.variables = {{"dedicated", "0"},   {"deathmatch", "1"},       {"game", "ctf"},
                            {"maxclients", "16"}, {"hostname", "My Server"}, {"dmflags", "20"},
                            {"fraglimit", "20"},  {"timelimit", "15"}};
      expected.commands = {"map q2ctf1"};
      c.change(s, expected);
      const char* refusal = std::string(key) == "q2pro" ? c.q2proRefusal : c.yquake2Refusal;
      // launchRefusal gives an empty text when the launch is accepted.
      EXPECT_EQ(launchRefusal(s, e), refusal ? refusal : "");
      if (refusal) continue;
      const std::string line = engineCommandLine(s, e);
      const Reading read = readAs(e, line);
      // Maps compare as wholes: a missing, extra or differently valued variable fails the check,
      // but the order of the sets does not matter.
      EXPECT_EQ(read.variables, expected.variables) << line;
      EXPECT_EQ(read.commands, expected.commands) << line;
    }
  }
}

// The original engine keeps its line; only what would start a second command there is refused.
TEST(EngineLineTest, TheOriginalEngineRefusesWhatWouldStartASecondCommand) {
  // The example as the original engine reads it. The pieces "+ set game ctf" and "+ maxclients 16"
  // run as set and maxclients, and map comes sixth because the classic line holds it midway.
  const Lines exampleCommands = originalCommandNames(commandLine(testing::workedExampleState()));
  ASSERT_EQ(exampleCommands,
            (Lines{"set", "set", "set", "maxclients", "set", "map", "dmflags", "set", "set"}));
  const struct {
    const char* what;
    void (*change)(Q2MState&);
    const char* refusal;  // nullptr: accepted, with the example's commands
  } cases[] = {
      {"a name with a semicolon, inside its quotes",
       [](Q2MState& s) { s.setText(TextId::ServerName, "LAN;quit"); }, nullptr},
      {"a name with a backslash, as before",
       [](Q2MState& s) { s.setText(TextId::ServerName, "a\\b"); }, nullptr},
      {"a name with a plus", [](Q2MState& s) { s.setText(TextId::ServerName, "Big +map q2dm2"); },
       "The server name can't hold the character \"+\" for Original Quake II."},
      {"a folder with a semicolon", [](Q2MState& s) { s.modFolder = "ctf;quit"; },
       "The mod's folder can't hold the character \";\" for Original Quake II."},
      {"a limit with a plus", [](Q2MState& s) { s.setText(TextId::TimeLimit, "1+q"); },
       "The time limit can't hold the character \"+\" for Original Quake II."},
      {"an option value with a semicolon",
       [](Q2MState& s) {
         s.option1Caption.visible = true;
         s.option1Prefix = "+set capturelimit";
         s.setText(TextId::Option1Value, "5;quit");
       },
       "The value of option 1 can't hold the character \";\" for Original Quake II."},
      {"a config file with a semicolon",
       [](Q2MState& s) {
         s.setCheck(CheckId::ExecConfig, Check::On);
         s.setText(TextId::ConfigFile, "a;quit");
       },
       "The config file can't hold the character \";\" for Original Quake II."},
      {"a map from a planted list",
       [](Q2MState& s) {
         s.mapList.addItems({"q2dm9;quit"});
         s.select(ListId::MapList, s.mapList.count() - 1);
       },
       "The map name can't hold the character \";\" for Original Quake II."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Q2MState s = testing::workedExampleState();
    c.change(s);
    EXPECT_EQ(launchRefusal(s, classicEngine()), c.refusal ? c.refusal : "");
    if (!c.refusal) {
      // An accepted value must leave the list of commands as it was: no command added, lost or
      // split.
      EXPECT_EQ(originalCommandNames(commandLine(s)), exampleCommands);
    }
  }
}

// --- Which engine. ---

class EngineChoiceTest : public testing::GameDirTest {
 protected:
  testing::SystemPlatform platform;
};

#ifndef _WIN32
TEST_F(EngineChoiceTest, TheFileQuake2ExeLinksToTellsTheEngine) {
  // Each row's links are made in order, so a chain such as Quake2.exe to server to q2proded can be
  // followed. From is the file name that told the engine, and is empty when none did.
  const struct {
    Lines links;  // "name>target" in the game directory, Quake2.exe's first
    const char* key;
    const char* from;
  } cases[] = {
      {{"Quake2.exe>/usr/lib/yquake2/q2ded"}, "yquake2", "q2ded"},
      {{"Quake2.exe>bin/quake2"}, "yquake2", "quake2"},
      {{"Quake2.exe>yquake2"}, "yquake2", "yquake2"},
      {{"Quake2.exe>/opt/q2pro/q2proded"}, "q2pro", "q2proded"},
      {{"Quake2.exe>q2pro"}, "q2pro", "q2pro"},
      {{"Quake2.exe>server", "server>/usr/games/q2proded"}, "q2pro", "q2proded"},
      {{"Quake2.exe>quake2.x86_64"}, nullptr, ""},
      {{"Quake2.exe>q2ded.sh"}, nullptr, ""},
      {{"Quake2.exe>Quake2.exe"}, nullptr, ""},  // a loop ends too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links.front());
    for (const std::string& link : c.links) {
      const std::string name = link.substr(0, link.find('>'));
      // The name is removed first, as create_symlink fails on a name that exists.
      removeFile(name);
      std::filesystem::create_symlink(link.substr(link.find('>') + 1), fsPath(at(name)));
    }
    std::string from;
    const EngineProfile* detected = detectEngine(platform, from);
    // Entries compare as pointers into the engine table, taken through findEngine for the expected
    // one.
    EXPECT_EQ(detected ? detected->key : nullptr, c.key ? findEngine(c.key)->key : nullptr);
    EXPECT_EQ(from, c.from);
    // The links are removed again so that the next row starts without them.
    for (const std::string& link : c.links) removeFile(link.substr(0, link.find('>')));
  }
}
#endif

TEST_F(EngineChoiceTest, Yquake2ExeBesideQuake2ExeTellsYamagiQuakeII) {
  writeBytes("Quake2.exe", "MZ");
  std::string from;
  EXPECT_EQ(detectEngine(platform, from), nullptr);
  writeBytes("yquake2.exe.bak", "MZ");
  writeBytes("q2ded.exe", "MZ");  // the dedicated server alone tells nothing
  EXPECT_EQ(detectEngine(platform, from), nullptr);
  writeBytes("YQuake2.EXE", "MZ");
  // The name matches without regard to case, while a longer name such as yquake2.exe.bak does not
  // count; from keeps the name as it stands on disk.
  EXPECT_EQ(detectEngine(platform, from), findEngine("yquake2"));
  EXPECT_EQ(from, "YQuake2.EXE");
}

TEST_F(EngineChoiceTest, CommandLineThenSavedThenDetectedThenTheOriginal) {
  makeDir("tvnFiles");
  EngineChoice choice = chooseEngine(platform, "");
  EXPECT_EQ(choice.engine, &classicEngine());
  EXPECT_EQ(engineSummary(choice), "Original Quake II (no other engine detected)");

  writeBytes("yquake2.exe", "MZ");
  choice = chooseEngine(platform, "");
  EXPECT_EQ(engineSummary(choice), "Yamagi Quake II (detected from yquake2.exe)");

  ASSERT_TRUE(saveEngine(platform, findEngine("q2pro")));
  // The choice is saved as its key on a line of its own, ended by CR LF.
  EXPECT_EQ(readBytes("tvnFiles/engine.txt"), "q2pro\r\n");
  choice = chooseEngine(platform, "");
  EXPECT_EQ(choice.engine, findEngine("q2pro"));
  EXPECT_EQ(engineSummary(choice), "Q2PRO (chosen)");

  choice = chooseEngine(platform, "classic");
  EXPECT_EQ(choice.engine, &classicEngine());
  EXPECT_EQ(engineSummary(choice), "Original Quake II (chosen with --engine)");

  // nullptr saves "automatic", which hands the choice back to detection; yquake2.exe is still
  // there.
  ASSERT_TRUE(saveEngine(platform, nullptr));
  EXPECT_EQ(readBytes("tvnFiles/engine.txt"), "automatic\r\n");
  EXPECT_EQ(chooseEngine(platform, "").source, EngineSource::Detected);

  // A key in the wrong case, a key with more text, an empty line and an empty file all give no
  // saved engine.
  for (const char* planted : {"Q2PRO\r\n", "q2pro ;quit\r\n", "\r\n", ""}) {
    writeBytes("tvnFiles/engine.txt", planted);
    EXPECT_EQ(readSavedEngine(platform), nullptr) << planted;
  }
  // Blanks around the key are dropped, and only the first line counts.
  writeBytes("tvnFiles/engine.txt", " yquake2 \r\nclassic\r\n");
  EXPECT_EQ(readSavedEngine(platform), findEngine("yquake2"));
}

TEST(EngineTableTest, KeysAreUniqueAndNamedInTheHelp) {
  EXPECT_EQ(engineKeysText(), "classic, yquake2 or q2pro");
  for (const EngineProfile& e : engineProfiles()) {
    EXPECT_EQ(findEngine(e.key), &e);
    EXPECT_NE(usage("p").find(e.key), std::string::npos) << e.key;
  }
  // Keys match exactly: a difference of case finds nothing, and neither does an empty key.
  EXPECT_EQ(findEngine("Classic"), nullptr);
  EXPECT_EQ(findEngine(""), nullptr);
}

// --- The launch, in the window and without one. ---

class EngineLaunchTest : public testing::WithoutWindowTest {
 protected:
  void SetUp() override {
    WithoutWindowTest::SetUp();
    writeCtfGame("q2dm1/q2ctf1/", "q2dm1/q2ctf1/");
  }
  void writeSettings(const std::string& name, const std::string& view = "S") {
    // The settings file's four lines, written with CR LF: two 0s, then the server name, then the
    // view.
    writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", name, view});
  }
};

TEST_F(EngineLaunchTest, TheGameGetsTheArgumentsOfTheChosenEnginesLine) {
  writeSettings("Big +map q2dm2");
  startUp();
  writeBytes("yquake2.exe", "MZ");  // detected
  const std::string line = engineCommandLine(state, engine("yquake2"));
  // The launcher builds the same line as engineCommandLine does for the engine it chose.
  EXPECT_EQ(launchCommandLine(launcher), line);
  launch(launcher);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  const Lines argv = splitCommandLine(line);
  EXPECT_EQ(testing::lastArguments(standInLog()), Lines(argv.begin() + 1, argv.end()));
  // The name holding "+map" reaches the game as hostname, not as a second map.
  EXPECT_EQ(readAsYquake2(argv).variables.at("hostname"), "Big +map q2dm2");
  EXPECT_EQ(readBytes("ctf/maps.txt"), "q2ctf1\r\n");
}

TEST_F(EngineLaunchTest, ARefusedNameWritesAndStartsNothing) {
  writeSettings("LAN;quit", "C");
  startUp();
  launcher.engineOption = "q2pro";
  // The log is cleared after startUp, so anything it holds afterward comes from launch alone.
  platform.log.clear();
  launch(launcher);
  EXPECT_EQ(host.messages, Lines{"The server name can't hold the character \";\" for Q2PRO."});
  // A refused launch leaves the log empty, writes neither the maps file nor a start file, and does
  // not run the game.
  EXPECT_TRUE(platform.log.empty()) << platform.log.front();
  EXPECT_FALSE(exists("ctf/maps.txt"));
  EXPECT_FALSE(exists("standin-game.log"));
  EXPECT_FALSE(exists("start"));
}

TEST_F(EngineLaunchTest, WithoutAWindowTheEngineOptionChoosesTheLine) {
  writeSettings(" My Server ");
  EXPECT_EQ(run({"--game-dir", dir(), "--engine", "q2pro", "--print-command"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "Quake2.exe +set dedicated 0 +set deathmatch 1 +set game ctf +set maxclients 16 +set "
            "hostname \"My Server\" +set dmflags 20 +set fraglimit 20 +set timelimit 15 +map "
            "q2ctf1\n");
  // The joined form --engine=yquake2 is taken too.
  EXPECT_EQ(run({"--engine=yquake2", "--start-server"}), 0) << err.str();
  // The expected arguments come from the same settings, read through startUp and built as the
  // yquake2 line.
  const Lines argv = splitCommandLine(engineCommandLine(
      [&] {
        startUp();
        return state;
      }(),
      engine("yquake2")));
  EXPECT_EQ(testing::lastArguments(standInLog()), Lines(argv.begin() + 1, argv.end()));

  // A usage error returns 2 and points to --help.
  EXPECT_EQ(run({"--engine", "q2"}), 2);
  EXPECT_EQ(err.str(),
            "tavrin-fragstart: unknown engine 'q2' (choose classic, yquake2 or q2pro)\n"
            "Try 'tavrin-fragstart --help'.\n");
  // --engine on its own, without an action it goes with, is a usage error.
  EXPECT_EQ(run({"--engine", "q2pro"}), 2);
  EXPECT_EQ(err.str(),
            "tavrin-fragstart: option '--engine' goes with --print-command, --start-server or "
            "--save-start-script\n"
            "Try 'tavrin-fragstart --help'.\n");
  // --engine as the last argument lacks its value.
  EXPECT_EQ(run({"--print-command", "--engine"}), 2);
  EXPECT_NE(err.str().find("option '--engine' needs classic, yquake2 or q2pro"), std::string::npos);
}

TEST_F(EngineLaunchTest, WithoutAWindowARefusedNameIsToldAndNothingStarts) {
  writeSettings("C:\\games\\");
  for (const char* action : {"--print-command", "--start-server", "--save-start-script"}) {
    SCOPED_TRACE(action);
    Lines arguments = {"--game-dir", dir(), "--engine", "yquake2", action};
    if (std::string(action) == "--save-start-script") arguments.push_back(at("start"));
    // For each action, a refusal returns 1, prints nothing on standard output and names the
    // character on standard error.
    EXPECT_EQ(run(arguments), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "tavrin-fragstart: The server name can't hold the character \"\\\" for "
              "Yamagi Quake II.\n");
  }
  // No action wrote the maps file or started the game.
  EXPECT_FALSE(exists("ctf/maps.txt"));
  EXPECT_FALSE(exists("standin-game.log"));
  // The same name is the original engine's as before.
  EXPECT_EQ(run({"--engine", "classic", "--print-command"}), 0);
  // For the original engine the backslash name still passes, with its last backslash doubled
  // before the closing quote.
  EXPECT_NE(out.str().find("+set hostname \"C:\\games\\\\\"  +map"), std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace tfp
