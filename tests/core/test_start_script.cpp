// Start scripts: the saved script starts the game with exactly the arguments of the launch, and
// nothing else, whatever the values hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engines.h"
#include "launch.h"
#include "settings.h"
#include "start_script.h"
#include "support/files.h"
#include "support/launcher_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tfp {
namespace {

using Lines = std::vector<std::string>;
using testing::lastArguments;

TEST(StartScriptTest, EachArgumentIsQuotedForItsShell) {
  const std::string command =
      "Quake2.exe +set hostname \"it's 100% $HOME `x` & (y) ^ !z!\" +map q2dm1 +set motd "
      "\"say \\\"hi\\\"\" C:\\dir\\";
  EXPECT_EQ(startScript(ScriptShell::Posix, "/games/my q2", command),
            "#!/bin/sh\n# Starts the game as Tavrin Fragstart Pro would.\n"
            "cd '/games/my q2' || exit 1\n"
            "exec ./Quake2.exe '+set' 'hostname' 'it'\\''s 100% $HOME `x` & (y) ^ !z!' '+map' "
            "'q2dm1' '+set' 'motd' 'say \"hi\"' 'C:\\dir\\'\n");
  // Plain words stay plain; a word with a blank or a quote is quoted for the C runtime, and then
  // every character cmd knows is escaped for cmd, the quotes too.
  EXPECT_EQ(startScript(ScriptShell::Cmd, "C:\\Games\\Quake2 & (1)", command),
            "@echo off\r\nrem Starts the game as Tavrin Fragstart Pro would.\r\n"
            "setlocal DisableDelayedExpansion\r\n(call )\r\n"
            "cd /d ^\"C:\\Games\\Quake2 ^& ^(1^)^\"\r\nif errorlevel 1 exit /b 1\r\n"
            "\"Quake2.exe\" +set hostname ^\"it's 100%% $HOME `x` ^& ^(y^) ^^ ^!z^!^\" +map q2dm1 "
            "+set motd ^\"say \\^\"hi\\^\"^\" C:\\dir\\\r\n");
}

// The POSIX script runs the program the line names as the launch found it: Quake2.exe in the
// game directory, an engine's own program there or from PATH. cmd only ever starts Quake2.exe.
TEST(StartScriptTest, TheProgramIsTheOneTheLineNames) {
  const struct {
    const char* line;
    const char* exec;
  } cases[] = {
      {"Quake2.exe +map q2dm1", "exec ./Quake2.exe '+map' 'q2dm1'\n"},
      {"./q2ded +map q2dm1", "exec ./q2ded '+map' 'q2dm1'\n"},
      {"q2proded +map q2dm1", "exec q2proded '+map' 'q2dm1'\n"},
      {"\"my game\" +map q2dm1", "exec 'my game' '+map' 'q2dm1'\n"},
      {"", "exec ./Quake2.exe\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string script = startScript(ScriptShell::Posix, "/q2", c.line);
    EXPECT_EQ(script.substr(script.find("exec ")), c.exec);
    const std::string cmd = startScript(ScriptShell::Cmd, "C:\\q2", c.line);
    EXPECT_NE(cmd.find("\r\n\"Quake2.exe\""), std::string::npos) << cmd;
  }
}

TEST(StartScriptTest, NonAsciiSwitchesTheConsoleToThePageOfTheScript) {
  const std::string command = "Quake2.exe +set hostname \"Caf\xC3\xA9 M\xC3\xBCller\"";
  const std::string script =
      startScript(ScriptShell::Cmd, "C:\\Qu\xC3\xA4ke", command, nullptr, 850);
  EXPECT_EQ(script,
            "@echo off\r\nrem Starts the game as Tavrin Fragstart Pro would.\r\n"
            "setlocal DisableDelayedExpansion\r\n"
            "for /f \"tokens=2 delims=:\" %%p in ('chcp') do for /f \"delims=. \" %%q in "
            "(\"%%p\") do set \"tfp_page=%%q\"\r\n"
            "chcp 850 >nul 2>&1\r\n(call )\r\n"
            "cd /d ^\"C:\\Qu\xC3\xA4ke^\"\r\nif errorlevel 1 exit /b 1\r\n"
            "\"Quake2.exe\" +set hostname ^\"Caf\xC3\xA9 M\xC3\xBCller^\"\r\n"
            "set tfp_status=%errorlevel%\r\n"
            "if defined tfp_page chcp %tfp_page% >nul 2>&1\r\n"
            "exit /b %tfp_status%\r\n");
  // Plain ASCII reads the same in every page: the console is left alone.
  const std::string ascii =
      startScript(ScriptShell::Cmd, "C:\\q2", "Quake2.exe +map q2dm1", nullptr, 850);
  EXPECT_EQ(ascii.find("chcp"), std::string::npos) << ascii;
  EXPECT_NE(ascii.find("\"Quake2.exe\" +map q2dm1\r\n"), std::string::npos) << ascii;
}

// What no script can carry is refused with the reason, and nothing is written for it.
TEST(StartScriptTest, RefusesWhatItCannotPassOnSafely) {
  const std::string longArgument(kCmdLineLimit, 'x');
  const struct {
    const char* what;
    std::string directory;
    std::string command;
    bool posixRefuses;
    bool cmdRefuses;
    const char* reason;
  } cases[] = {
      {"LF in a value", "/q2", "Quake2.exe +set hostname Srv\nmd PWNED", true, true,
       "a value holds a control character"},
      {"CR in a value", "/q2", "Quake2.exe +set hostname a\rb", true, true,
       "a value holds a control character"},
      {"NUL in a value", "/q2", std::string("Quake2.exe +set hostname a\0b", 28), true, true,
       "a value holds a control character"},
      {"ESC in a value", "/q2", "Quake2.exe +set hostname \x1b]0;x\x07", true, true,
       "a value holds a control character"},
      {"tab in a value", "/q2", "Quake2.exe +set hostname a\tb", true, true,
       "a value holds a control character"},
      {"C1 in a value", "/q2", "Quake2.exe +set hostname a\xC2\x85", true, true,
       "a value holds a control character"},
      {"LF in the directory", "/q2\nmd PWNED", "Quake2.exe", true, true,
       "a value holds a control character"},
      {"malformed UTF-8", "/q2", "Quake2.exe +set hostname Caf\xE9", false, true,
       "a value is not valid UTF-8"},
      {"quote in the directory", "/q2\" & echo x", "Quake2.exe", false, true,
       "the game directory holds a double quote"},
      {"a line too long for cmd", "/q2", "Quake2.exe " + longArgument, false, true,
       "its command line is longer than the 8191 characters cmd reads"},
      {"a directory too long for cmd", "/" + longArgument, "Quake2.exe", false, true,
       "its command line is longer than the 8191 characters cmd reads"},
      {"U+FFFD itself is a character", "/q2", "Quake2.exe \xEF\xBF\xBD", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const ScriptShell shell : {ScriptShell::Posix, ScriptShell::Cmd}) {
      const bool refused = shell == ScriptShell::Posix ? c.posixRefuses : c.cmdRefuses;
      std::string refusal = "untouched";
      const std::string script = startScript(shell, c.directory, c.command, &refusal, 850);
      if (refused) {
        EXPECT_EQ(script, "");
        EXPECT_EQ(refusal,
                  "Tavrin Fragstart can't write a start script that starts the game safely: " +
                      std::string(c.reason) + ".");
      } else {
        EXPECT_NE(script, "");
        EXPECT_EQ(refusal, "untouched");
      }
    }
  }
  // At the limit the line is still written.
  const std::string atLimit(kCmdLineLimit - std::string("\"Quake2.exe\" ").size(), 'x');
  EXPECT_NE(startScript(ScriptShell::Cmd, "C:\\q2", "Quake2.exe " + atLimit), "");
}

// The values a hostile setup can hold: each must reach the game as the direct launch gives it,
// and none may make the script run anything else (the injections create injected.txt). In the
// additional command line the words are arguments of their own, in the server name one argument.
const char* const kHostileValues[] = {
    "& | < > ^ ( )",
    "%PATH% %% %~dp0 %1 %* !PATH! 100%",
    "\"",
    "\\\" \\\\ ends in \\",
    "a\\\" \"&echo INJECTED>injected.txt&\"",
    "+set motd \\\"Tom & Jerry\\\"",
    "^\"&echo INJECTED>injected.txt",
    "\"\" & echo INJECTED>injected.txt & \"",
    "x & y | z ^ < > !bang! (\"q\")",
    "it's $HOME `touch injected.txt` $(touch injected.txt) '; touch injected.txt; '",
    "Caf\xC3\xA9 M\xC3\xBCller",
    "Srv\nmd injected.txt\nx",
};

// A game directory whose name its shell would misread if it were not written with care.
#ifdef _WIN32
const char* const kHostileGameFolder = "Qu\xC3\xA4ke & (x) 100% !a! ^b";
#else
const char* const kHostileGameFolder = "Qu\xC3\xA4ke 'q' \"d\" $HOME `id` \\ & ;";
#endif

class StartScriptRunTest : public testing::LauncherTest {
 protected:
  // The launch from `game` (the current directory): the direct one first, then the saved
  // script's, whose arguments must be the same.
  void expectTheScriptReproducesTheLaunch(const std::filesystem::path& game, int& runs) {
    launch(launcher);
    ASSERT_TRUE(host.messages.empty()) << host.messages.front();
    const Lines direct = lastArguments(testing::waitForStandInLog(game, ++runs));
    ASSERT_FALSE(direct.empty());
    const std::string script = at(startScriptFileName(systemScriptShell(platform)));
    ASSERT_EQ(saveStartScript(platform, commandLine(state), script), "");
#ifdef _WIN32
    const std::string run = "cmd /c \"" + script + "\"";
#else
    const std::string run = "/bin/sh '" + script + "' </dev/null";
#endif
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(lastArguments(testing::waitForStandInLog(game, ++runs)), direct);
    EXPECT_FALSE(exists("injected.txt"));
    EXPECT_FALSE(std::filesystem::exists(game / "injected.txt"));
  }
};

// The saved script, run by its shell, gives the game the same arguments as START SERVER does,
// with each hostile value as the server name, in the mod's additional command line and as the
// mod's folder, from a game directory with a hostile name.
TEST_F(StartScriptRunTest, TheScriptReproducesTheLaunch) {
  const std::filesystem::path game = fsPath(at(kHostileGameFolder));
  std::filesystem::create_directories(game / "ctf");
  std::string error;
  ASSERT_TRUE(testing::installStandIn(game, error)) << error;
  std::filesystem::current_path(game);
  startUp();
  state.modFolder = "ctf";
  state.mapList.addItem("q2dm1");
  ASSERT_TRUE(state.select(ListId::MapList, 0));
  state.extraCommandLineOn = Check::On;
  int runs = 0;
  for (const char* value : kHostileValues) {
    SCOPED_TRACE(value);
    // A name the original engine would cut into commands (a "+") is refused before any launch:
    // that value goes into the additional command line only, which is passed as typed.
    state.setText(TextId::ServerName, value);
    if (!launchRefusal(state, classicEngine()).empty()) state.setText(TextId::ServerName, "Srv");
    state.extraCommandLine = value;
    expectTheScriptReproducesTheLaunch(game, runs);
  }
  // The mod's folder, named as the system allows.
#ifdef _WIN32
  const char* const folders[] = {"my mod & (x)", "100% !fun! ^", "Qu\xC3\xA4ke"};
#else
  // (a double quote in a folder becomes a single one, for maps.txt as on the command line)
  const char* const folders[] = {"my mod & (x)", "100% !fun! ^", "it's 'q' $HOME `id`"};
#endif
  state.extraCommandLineOn = Check::Off;
  for (const char* folder : folders) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directory(game / std::filesystem::u8path(folder));
    state.modFolder = folder;
    expectTheScriptReproducesTheLaunch(game, runs);
  }
}

// The file is written as the system wants it: in the console's code page for cmd (a character it
// lacks refused), executable for sh as far as the umask allows, a replaced one too.
TEST_F(StartScriptRunTest, TheFileIsWhatItsShellReads) {
  const std::string command = "Quake2.exe +set hostname \"Caf\xC3\xA9\"";
  const std::string path = at(startScriptFileName(systemScriptShell(platform)));
#ifdef _WIN32
  ASSERT_EQ(saveStartScript(platform, command, path), "");
  // Wine's console code page, as Windows' in the United States, is 437, where "é" is 0x82.
  ASSERT_EQ(platform.consoleCodePage(), 437u);
  EXPECT_NE(readBytes("start-server.cmd").find("hostname Caf\x82\r\n"), std::string::npos);
  EXPECT_EQ(saveStartScript(platform, "Quake2.exe +set hostname \xE6\x97\xA5", path),
            "Tavrin Fragstart can't write a start script that starts the game safely: a value "
            "holds a character that the console's code page 437 lacks.");
  EXPECT_NE(readBytes("start-server.cmd").find("Caf\x82"), std::string::npos) << "kept";
#else
  const mode_t mask = ::umask(022);
  ASSERT_EQ(saveStartScript(platform, command, path), "");
  EXPECT_EQ(readBytes("start-server.sh"), startScript(ScriptShell::Posix, dir(), command));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);
  ::umask(077);  // a private user: the script stays theirs
  ASSERT_TRUE(removeFile("start-server.sh"));
  ASSERT_EQ(saveStartScript(platform, command, path), "");
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  // A script saved again keeps its permissions, and can be run.
  ::umask(022);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(saveStartScript(platform, command, path), "");
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750u);
  ::umask(mask);
#endif
  EXPECT_EQ(saveStartScript(platform, "Quake2.exe +set hostname a\nb", path),
            "Tavrin Fragstart can't write a start script that starts the game safely: a value "
            "holds a control character.");
  const std::string nowhere = at("no-such-folder/start");
  EXPECT_EQ(saveStartScript(platform, command, nowhere),
            "Tavrin Fragstart can't write the file " + nowhere + ".");
}

}  // namespace
}  // namespace tfp
