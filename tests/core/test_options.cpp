// The command-line options: the window by default, and the saved setup printed or started without
// any window.
#include <gtest/gtest.h>

#include <sstream>

#include "launch.h"
#include "options.h"
#include "settings.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using Action = Options::Action;
using Lines = std::vector<std::string>;

TEST(OptionsTest, ParsesWhatUsersType) {
  const struct {
    Lines arguments;
    Action action;
    const char* gameDirectory;
    const char* error;
  } cases[] = {
      {{}, Action::Window, "", ""},
      {{"--game-dir", "/q2"}, Action::Window, "/q2", ""},
      {{"--game-dir", "/q2", "--print-command"}, Action::PrintCommand, "/q2", ""},
      {{"--start-server", "--game-dir=/my q2"}, Action::StartServer, "/my q2", ""},
      {{"--help"}, Action::Help, "", ""},
      {{"-h"}, Action::Help, "", ""},
      {{"--version"}, Action::Version, "", ""},
      {{"--frag"}, Action::Error, "", "unknown option '--frag'"},
      {{"--game-dir"}, Action::Error, "", "option '--game-dir' needs a directory"},
      {{"--game-dir="}, Action::Error, "", "option '--game-dir' needs a directory"},
      {{"--print-command", "--start-server"},
       Action::Error,
       "",
       "option '--start-server' cannot be combined with the one before it"},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const auto& a : c.arguments) name += a + " ";
    SCOPED_TRACE(name);
    const Options options = parseOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.gameDirectory, c.gameDirectory);
    EXPECT_EQ(options.error, c.error);
  }
}

class WithoutWindowTest : public testing::LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    installStandIn();
    makeDir("ctf");
    writeDataFolder("q2dm1/q2dm2/", "ctf/", "q2dm2/q2dm1/");
    ModFields ctf;
    ctf.fname = "ctf";
    writeRecord("ctf", testing::recordLines(
                           ctf, {"20", "15", "16", "0", "0", "0", "1", "0", "0", "", "0"}));
    writeCrlfLines("tvnFiles/settings.tvn", {"1", "0", " My Server ", "S"});
  }
  // Runs the options; `out` and `err` get what the program printed.
  int run(const Lines& arguments) {
    out.str("");
    err.str("");
    return runWithoutWindow(
        parseOptions(arguments), platform, "tavrin-fragstart",
        [this](const std::string& text) { out << text; },
        [this](const std::string& text) { err << text; });
  }
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(WithoutWindowTest, PrintsAndStartsWhatTheWindowWouldLaunch) {
  startUp();  // the window's own start, for comparison
  const std::string windowCommand = commandLine(state);
  Command1(q2m);
  const std::string windowLog = standInLog(1);
  ASSERT_TRUE(removeFile("standin-game.log"));

  for (const std::string cycleView : {"S", "C"}) {
    SCOPED_TRACE("view " + cycleView);
    writeCrlfLines("tvnFiles/settings.tvn", {"1", "0", " My Server ", cycleView});
    EXPECT_EQ(run({"--game-dir", dir(), "--print-command"}), 0);
    EXPECT_EQ(err.str(), "");
    if (cycleView == "S") {
      EXPECT_EQ(out.str(), windowCommand + "\n");
      EXPECT_EQ(run({"--start-server"}), 0) << err.str();
      EXPECT_EQ(standInLog(1), windowLog);
      EXPECT_EQ(readBytes("ctf/maps.txt"), "q2dm2\r\n");
    } else {
      EXPECT_NE(out.str().find(" +map q2dm2 + dmflags 20 "), std::string::npos) << out.str();
    }
  }
}

TEST_F(WithoutWindowTest, WhatTheWindowWouldShowGoesToStandardErrorWithAFailure) {
  EXPECT_EQ(run({"--frag"}), 2);
  EXPECT_EQ(err.str(),
            "tavrin-fragstart: unknown option '--frag'\nTry 'tavrin-fragstart --help'.\n");

  EXPECT_EQ(run({"--game-dir", at("no-such-folder"), "--print-command"}), 1);
  EXPECT_EQ(err.str(),
            "Tavrin Fragstart can't use the game directory " + at("no-such-folder") + ".\n");

  ModFields gone;
  gone.fname = "gone";  // the mod's folder is missing: maps.txt cannot be written
  writeRecord("ctf", testing::recordLines(gone));
  EXPECT_EQ(run({"--start-server"}), 1);
  EXPECT_EQ(err.str(), std::string(kCopyMessage) + "\n");
  EXPECT_FALSE(exists("standin-game.log"));

  ASSERT_TRUE(acquireDataFolder(q2m));  // a launcher runs in the folder
  EXPECT_EQ(run({"--start-server"}), 1);
  EXPECT_EQ(err.str(), std::string(kAlreadyRunningMessage) + "\n");
}

TEST_F(WithoutWindowTest, HelpAndVersion) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(out.str(), usage("tavrin-fragstart"));
  EXPECT_NE(out.str().find("--print-command"), std::string::npos);
  EXPECT_EQ(run({"--version"}), 0);
  EXPECT_EQ(out.str(), "Tavrin Fragstart Pro for Quake2 V3.20\n");
}

}  // namespace
}  // namespace tfp
