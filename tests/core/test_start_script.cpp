// Start scripts: the saved script starts the game with exactly the arguments of the launch.
#include <gtest/gtest.h>

#include <cstdlib>

#include "launch.h"
#include "settings.h"
#include "start_script.h"
#include "support/files.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using Lines = std::vector<std::string>;
using testing::lastArguments;

TEST(StartScriptTest, EachArgumentIsQuotedForItsShell) {
  const std::string command = "Quake2.exe +set hostname \"it's 100% $HOME `x`\" +map q2dm1";
  EXPECT_EQ(startScript(ScriptShell::Posix, "/games/my q2", command),
            "#!/bin/sh\n# Starts the game as Tavrin Fragstart Pro would.\n"
            "cd '/games/my q2' || exit 1\n"
            "exec ./Quake2.exe '+set' 'hostname' 'it'\\''s 100% $HOME `x`' '+map' 'q2dm1'\n");
  EXPECT_EQ(startScript(ScriptShell::Cmd, "C:\\Games\\Quake2", command),
            "@echo off\r\nrem Starts the game as Tavrin Fragstart Pro would.\r\n"
            "setlocal DisableDelayedExpansion\r\ncd /d \"C:\\Games\\Quake2\"\r\nif errorlevel 1 "
            "exit /b 1\r\n"
            "\"Quake2.exe\" \"+set\" \"hostname\" \"it's 100%% $HOME `x`\" \"+map\" \"q2dm1\"\r\n");
}

class StartScriptRunTest : public testing::LauncherTest {};

// The saved script, run by its shell, gives the game the same arguments as START SERVER does.
TEST_F(StartScriptRunTest, TheScriptReproducesTheLaunch) {
  installStandIn();
  makeDir("ctf");
  writeDataFolder("q2dm1/", "ctf/");
  ModFields ctf;
  ctf.fname = "ctf";
  writeRecord("ctf", testing::recordLines(ctf));
  startUp();
  const char* names[] = {"My \"Quoted\" Server", "100% fun %PATH%",
                         "$HOME `id` $(id)",     "it's",
                         "ends in \\",           "x & y | z ^ < > !bang!"};
  int runs = 0;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    state.setText(TextId::Text1, name);
    Command1(q2m);
    const Lines direct = lastArguments(standInLog(++runs));
    ASSERT_FALSE(direct.empty());
#ifdef _WIN32
    writeBytes("start.cmd", startScript(ScriptShell::Cmd, dir(), commandLine(state)));
    const std::string run = "cmd /c \"" + at("start.cmd") + "\"";
#else
    writeBytes("start.sh", startScript(ScriptShell::Posix, dir(), commandLine(state)));
    const std::string run = "/bin/sh '" + at("start.sh") + "' </dev/null";
#endif
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(lastArguments(standInLog(++runs)), direct);
  }
}

}  // namespace
}  // namespace tfp
