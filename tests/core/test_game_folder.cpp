// The game folder of a program started from a desktop menu: which folder it works in, what counts
// as a game folder, and the chooser asked until it gives one or is cancelled.
#include <gtest/gtest.h>

#include "game_folder.h"
#include "support/game_dir.h"
#include "support/system_platform.h"

namespace tfp {
namespace {

using Lines = std::vector<std::string>;
using Source = GameFolderDecision::Source;

TEST(GameFolderDecisionTest, OptionThenCurrentDirectoryThenRememberedThenAsk) {
  const struct {
    const char* option;
    bool currentIsGame;
    const char* remembered;
    bool rememberedIsGame;
    Source source;
    std::string folder;
    std::string question;
  } cases[] = {
      // --game-dir wins over everything, even over a current directory that holds the game.
      {"/opt/q2", true, "/home/me/q2", true, Source::Option, "/opt/q2", ""},
      {"/opt/q2", false, "", false, Source::Option, "/opt/q2", ""},
      // Started in a game folder (from a terminal): it works there, whatever was chosen before.
      {"", true, "/home/me/q2", true, Source::CurrentDirectory, "", ""},
      {"", true, "", false, Source::CurrentDirectory, "", ""},
      // Started from the menu (in the home folder): the folder chosen before.
      {"", false, "/home/me/q2", true, Source::Remembered, "/home/me/q2", ""},
      // Nothing yet: asked.
      {"", false, "", false, Source::Ask, "", kChooseGameFolderQuestion},
      // The folder chosen before holds no game any more: asked, and told why.
      {"", false, "/media/usb/q2", false, Source::Ask, "", gameFolderGoneQuestion("/media/usb/q2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " | " + (c.currentIsGame ? "game" : "-") + " | " +
                 c.remembered + (c.rememberedIsGame ? " game" : " -"));
    const GameFolderDecision decision =
        decideGameFolder({c.option, c.currentIsGame, c.remembered, c.rememberedIsGame});
    EXPECT_EQ(decision.source, c.source);
    EXPECT_EQ(decision.folder, c.folder);
    EXPECT_EQ(decision.question, c.question);
  }
  EXPECT_EQ(gameFolderGoneQuestion("/media/usb/q2"),
            "Your Quake II folder /media/usb/q2 holds no game any more: choose it again (the "
            "folder that holds baseq2).");
}

class GameFolderTest : public testing::GameDirTest {
 protected:
  std::string path(const std::string& relative) const { return at(relative); }
  testing::SystemPlatform platform;
};

TEST_F(GameFolderTest, AGameFolderHoldsQuake2ExeOrABaseq2Folder) {
  makeDir("exe");
  writeBytes("exe/Quake2.exe", "MZ");
  makeDir("data");
  makeDir("data/baseq2");
  makeDir("home");
  makeDir("home/Documents");
  writeBytes("home/notes.txt", "x");
  makeDir("file");
  writeBytes("file/baseq2", "not a folder");
  makeDir("exefolder");
  makeDir("exefolder/Quake2.exe");
  const struct {
    std::string folder;
    bool isGame;
  } cases[] = {
      {path("exe"), true},        {path("exe") + testing::kSeparator, true},
      {path("data"), true},       {path("home"), false},
      {path("file"), false},       // baseq2 is a file there
      {path("exefolder"), false},  // Quake2.exe is a folder there
      {path("missing"), false},   {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isGameFolder(platform, c.folder), c.isGame) << c.folder;
  }
#ifndef _WIN32
  // Names are compared as written, as the launch opens Quake2.exe.
  makeDir("lower");
  writeBytes("lower/quake2.exe", "MZ");
  makeDir("lower/BaseQ2");
  EXPECT_FALSE(isGameFolder(platform, path("lower")));
#endif
}

TEST_F(GameFolderTest, TheRememberedFolderIsReadOnlyWhenNothingElseDecides) {
  makeDir("other");
  makeDir("other/baseq2");
  int reads = 0;
  std::string remembered = path("other");
  const auto read = [&] {
    ++reads;
    return remembered;
  };
  Options options;
  // The current directory (the test's game directory) holds no game yet.
  GameFolderFacts facts = gameFolderFacts(options, platform, read);
  EXPECT_FALSE(facts.currentIsGameFolder);
  EXPECT_TRUE(facts.rememberedIsGameFolder);
  EXPECT_EQ(decideGameFolder(facts).folder, path("other"));
  remembered = path("missing");
  EXPECT_FALSE(gameFolderFacts(options, platform, read).rememberedIsGameFolder);
  EXPECT_EQ(reads, 2);

  // The launcher's data folder marks the current directory as the user's launcher folder, as the
  // game does.
  for (const char* folder : {"tvnFiles", "baseq2"}) {
    makeDir(folder);
    facts = gameFolderFacts(options, platform, read);
    EXPECT_TRUE(facts.currentIsGameFolder) << folder;
    EXPECT_EQ(decideGameFolder(facts).source, GameFolderDecision::Source::CurrentDirectory);
    ASSERT_TRUE(removeFile(folder));  // an empty folder
  }
  makeDir("tvnFiles");
  facts = gameFolderFacts(options, platform, read);
  EXPECT_TRUE(facts.currentIsGameFolder);
  EXPECT_EQ(decideGameFolder(facts).source, GameFolderDecision::Source::CurrentDirectory);
  options.gameDirectory = "/somewhere";
  EXPECT_EQ(gameFolderFacts(options, platform, read).option, "/somewhere");
  EXPECT_EQ(reads, 2);
}

TEST_F(GameFolderTest, TheChooserIsAskedUntilItGivesAGameFolderOrIsCancelled) {
  makeDir("q2");
  makeDir("q2/baseq2");
  makeDir("Documents");
  const struct {
    Lines answers;  // what the user picks in turn; "" cancels
    std::string result;
    Lines told;
  } cases[] = {
      {{path("q2")}, path("q2"), {}},
      // baseq2 itself, picked by mistake, stands for its game folder.
      {{path("q2/baseq2")}, path("q2"), {}},
      {{path("q2/baseq2") + testing::kSeparator}, path("q2"), {}},
      {{path("Documents"), path("q2")}, path("q2"), {notAGameFolderMessage(path("Documents"))}},
      {{""}, "", {}},
      {{path("Documents"), ""}, "", {notAGameFolderMessage(path("Documents"))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.front());
    Lines told;
    Lines questions;
    Lines openedAt;
    std::size_t next = 0;
    const std::string result = askForGameFolder(
        platform, "Which?", "/start",
        [&](const std::string& question, const std::string& startIn) {
          questions.push_back(question);
          openedAt.push_back(startIn);
          return next < c.answers.size() ? c.answers[next++] : std::string();
        },
        [&](const std::string& text) { told.push_back(text); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(next, c.answers.size());  // asked once per answer, no more
    EXPECT_EQ(questions, Lines(c.answers.size(), "Which?"));
    // The chooser opens where it was asked to, then where the user left it.
    EXPECT_EQ(openedAt.front(), "/start");
    if (openedAt.size() > 1) {
      EXPECT_EQ(openedAt[1], c.answers[0]);
    }
  }
  EXPECT_EQ(notAGameFolderMessage("/home/me"),
            "/home/me is not a Quake II folder: it holds neither Quake2.exe nor a baseq2 folder.");
}

}  // namespace
}  // namespace tfp
