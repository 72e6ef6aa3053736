// What a hostile data folder or a hostile moment cannot do: break a file with a line break, end the
// program with a huge file, let two launchers overwrite each other, or leave temporary files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "datafolder.h"
#include "launch.h"
#include "listfiles.h"
#include "modrecord.h"
#include "settings.h"
#include "support/launcher_fixture.h"
#include "text.h"
#include "textfile.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

TEST(SingleLineInputTest, KeepsTheFirstLineWithoutControlCharacters) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"base1", "base1"},
      {"base1\r\nq2dm2", "base1"},
      {"base1\nq2dm2", "base1"},
      {"base1\rq2dm2", "base1"},
      {"\r\nbase1", ""},
      {"a\tb\x01"
       "c\x7F",
       "abc"},
      {" spaced \xC3\xA9 ", " spaced \xC3\xA9 "},  // spaces and other characters stay
      {"q2\xC2\x9D"
       "dm1\xC3\xA9\x1B",
       "q2dm1\xC3\xA9"},  // C1 and C0 controls after printable text
  };
  for (const auto& c : cases) EXPECT_EQ(singleLineInput(c.typed), c.kept) << c.typed;
}

TEST(SingleLineInputTest, AnEditKeepsTheFirstLineOfWhatWasPastedAndTheTextAfterIt) {
  const struct {
    const char* name;
    std::string text;
    std::size_t cursor;
    std::string kept;
    std::size_t cursorAfter;
  } cases[] = {
      {"pasted in the middle", "abcX\r\nYdef", 7, "abcXdef", 4},
      {"pasted at the end", "abcX\nY", 6, "abcX", 4},
      {"typed, nothing to remove", "abc", 2, "abc", 2},
      {"a control character typed",
       "a\x01"
       "b",
       2, "ab", 1},
      {"cursor past the end", "ab\ncd", 99, "ab", 2},
  };
  for (const auto& c : cases) {
    std::size_t cursor = c.cursor;
    EXPECT_EQ(singleLineEdit(c.text, cursor), c.kept) << c.name;
    EXPECT_EQ(cursor, c.cursorAfter) << c.name;
  }
}

class HostileDataTest : public testing::LauncherTest {
 protected:
  // Every line of a data file ends in CR LF, and no CR or LF stands anywhere else.
  void expectWholeLines(const std::string& relative, std::size_t lines) {
    const std::string bytes = readBytes(relative);
    std::size_t crlfs = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++crlfs;
    EXPECT_EQ(crlfs, lines) << relative;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), static_cast<long>(lines)) << relative;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(lines)) << relative;
  }
};

// Values with line breaks, fed to every writer directly: none ends a line or an item early.
TEST_F(HostileDataTest, NoWriterWritesALineBreakInsideALine) {
  installStandIn();
  makeDir("ctf");
  writeDataFolder("q2dm1/", "ctf/", "q2dm1/");
  writeRecord("ctf", recordLines(ModFields{}));
  startUp();
  const std::string broken = "base1\r\nq2dm2\n";

  ListBox list(ListBox::Order::Insertion);
  list.addItems({broken, "x"});
  rewriteListFile(platform, at("tvnFiles/maps.tvn"), list);
  expectWholeLines("tvnFiles/maps.tvn", 1);
  appendByReparse(platform, at("tvnFiles/mapcycle.tvn"), state.cycleList, broken);
  expectWholeLines("tvnFiles/mapcycle.tvn", 1);

  ModFields fields;
  fields.modName = "new";
  fields.folderName = broken;
  fields.extraCommandLine = broken;
  ASSERT_EQ(createRecord(platform, fields), CreateResult::Written);
  expectWholeLines("tvnFiles/new.tvn", 23);
  fields.modName = "ctf";
  state.setText(TextId::ConfigFile, broken);
  ASSERT_TRUE(rewriteEditedRecord(launcher, fields));
  expectWholeLines("tvnFiles/ctf.tvn", 23);
  launcher.modListFocusLost();
  state.setText(TextId::FragLimit, "\r\n");
  expectWholeLines("tvnFiles/ctf.tvn", 23);

  state.modFolder = "ctf";
  state.mapList.clear();
  state.mapList.addItem(broken);
  state.select(ListId::MapList, 0);
  launch(launcher);
  expectWholeLines("ctf/maps.txt", 1);
  showCycleView(state);
  state.cycleList.addItem(broken);
  launch(launcher);
  expectWholeLines("ctf/maps.txt", state.cycleList.count());

  state.setText(TextId::ServerName, broken);
  unloadSequence(launcher);
  expectWholeLines("tvnFiles/settings.tvn", 4);
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn").substr(0, 3), "0\r\n");
}

// A line longer than the longest a data file may hold makes its file unreadable, quickly and
// without exhausting memory; the rest of the start goes on.
TEST_F(HostileDataTest, AHugeLineMakesItsFileUnreadable) {
  writeDataFolder("q2dm1/", "ctf/");
  for (const char* file : {"tvnFiles/maps.tvn", "tvnFiles/settings.tvn"}) {
    std::ofstream out(fsPath(at(file)), std::ios::binary | std::ios::trunc);
    out.seekp(static_cast<std::streamoff>(kMaxLineBytes) + 4096);  // a sparse file of zeros
    out << "/\r\n";
  }
  startUp();
  EXPECT_TRUE(state.mapList.items().empty());
  EXPECT_EQ(state.modList.items(), Lines{"ctf"});
  EXPECT_EQ(state.modList.currentText(), "ctf") << "no settings: the first mod";
  EXPECT_FALSE(readLines(platform, at("tvnFiles/maps.tvn"), 1));

  // Just under the limit still reads.
  writeBytes("tvnFiles/maps.tvn", std::string(1000, 'a') + "/\r\n");
  EXPECT_EQ(readLines(platform, at("tvnFiles/maps.tvn"), 1)->front().size(), 1001u);
}

TEST_F(HostileDataTest, OnlyOneLauncherRunsPerDataFolder) {
  writeDataFolder("q2dm1/", "ctf/");
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "Srv", "S"});
  ASSERT_TRUE(acquireDataFolder(launcher));
  startUp();
  const std::string before = readBytes("tvnFiles/settings.tvn");

  testing::LoggingPlatform secondPlatform;
  testing::RecordingHost secondHost;
  {
    Launcher second(secondPlatform, secondHost);
    EXPECT_FALSE(acquireDataFolder(second));
    EXPECT_EQ(secondHost.messages, Lines{kAlreadyRunningMessage});
    EXPECT_TRUE(secondPlatform.log.empty()) << "no data file written";
  }
  EXPECT_EQ(readBytes("tvnFiles/settings.tvn"), before);

  launcher.dataFolderLock.reset();  // the first launcher ends
  Launcher third(secondPlatform, secondHost);
  EXPECT_TRUE(acquireDataFolder(third));
  EXPECT_EQ(secondHost.messages.size(), 1u);
}

TEST_F(HostileDataTest, StartUpRemovesTheTemporaryFilesAKilledLauncherLeft) {
#ifdef _WIN32
  const Lines leftovers = {".tfp-1a2b-0", ".tfp-ff-1f"};
#else
  const Lines leftovers = {".tfp-Ab12Cd", ".tfp-zzzzzz"};
#endif
  const Lines kept = {".tfp-", ".tfp-abc", "x.tfp-Ab12Cd", "notes.txt", ".tfp-Ab12Cd.tvn"};
  makeDir("tvnFiles");
  for (const auto& name : leftovers) writeBytes("tvnFiles/" + name, "half a record");
  for (const auto& name : kept) writeBytes("tvnFiles/" + name, "mine");
  makeDir("ctf");
  writeBytes("ctf/" + leftovers[0], "not the launcher's folder");
  ASSERT_TRUE(acquireDataFolder(launcher));
  for (const auto& name : leftovers) EXPECT_FALSE(exists("tvnFiles/" + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(exists("tvnFiles/" + name)) << name;
  EXPECT_TRUE(exists("ctf/" + leftovers[0]));
}

// A window takes the folder first and removes what a killed launcher left once it is painted; a
// launcher that does not hold the folder's lock removes nothing.
TEST_F(HostileDataTest, TheLeftoversCanBeRemovedLaterByTheLockHolderOnly) {
#ifdef _WIN32
  const std::string leftover = "tvnFiles/.tfp-1a2b-0";
#else
  const std::string leftover = "tvnFiles/.tfp-Ab12Cd";
#endif
  makeDir("tvnFiles");
  writeBytes(leftover, "half a record");
  ASSERT_TRUE(acquireDataFolder(launcher, Leftovers::Later));
  EXPECT_TRUE(exists(leftover));
  removeLeftovers(launcher);
  EXPECT_FALSE(exists(leftover));

  writeBytes(leftover, "another launcher's replace under way");
  launcher.dataFolderLock.reset();
  removeLeftovers(launcher);
  EXPECT_TRUE(exists(leftover));
}

#ifndef _WIN32
// Whatever stands where the lock file belongs, a second launcher is noticed, or the user is told
// that it would not be; a planted link is never followed.
TEST_F(HostileDataTest, TheLockHoldsWhateverStandsInItsPlace) {
  enum class Planted { File, Directory, Link };
  const struct {
    const char* name;
    Planted planted;
    bool locked;  // a second launcher is turned away
  } cases[] = {
      {"a lock file left behind", Planted::File, true},
      {"a directory of that name (opened for reading only)", Planted::Directory, true},
      {"a link to a file elsewhere", Planted::Link, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(at("tvnFiles"));
    makeDir("tvnFiles");
    switch (c.planted) {
      case Planted::File:
        writeBytes("tvnFiles/launcher.lock", "");
        break;
      case Planted::Directory:
        makeDir("tvnFiles/launcher.lock");
        break;
      case Planted::Link:
        std::filesystem::create_symlink(at("elsewhere"), at("tvnFiles/launcher.lock"));
        break;
    }
    host.messages.clear();
    launcher.dataFolderLock.reset();
    ASSERT_TRUE(acquireDataFolder(launcher));
    testing::RecordingHost secondHost;
    Launcher second(platform, secondHost);
    EXPECT_EQ(acquireDataFolder(second), !c.locked);
    if (c.locked) {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(secondHost.messages, Lines{kAlreadyRunningMessage});
    } else {
      const Lines told = {cannotLockMessage(dir() + "/tvnFiles/launcher.lock")};
      EXPECT_EQ(host.messages, told);
      EXPECT_EQ(secondHost.messages, told);
      EXPECT_FALSE(exists("elsewhere")) << "the link was followed";
    }
  }
}

// The lock wine takes for the Windows program's LockFileEx on the file's first byte: a POSIX
// record lock, kept by the process that took it.
bool takeRecordLockAsWineDoes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_len = 1;
  return fd >= 0 && ::fcntl(fd, F_SETLK, &range) == 0;
}

// Each program must see the other's lock. A child process stands in for the other program.
TEST_F(HostileDataTest, TheLockIsSeenByTheOtherSystemsProgramUnderWine) {
  makeDir("tvnFiles");
  const std::string lockPath = at("tvnFiles/launcher.lock");
  // Whether another process could take the record lock now.
  const auto otherProgramCouldLock = [&lockPath] {
    const pid_t child = fork();
    if (child == 0) _exit(takeRecordLockAsWineDoes(lockPath) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  EXPECT_TRUE(otherProgramCouldLock());
  ASSERT_TRUE(acquireDataFolder(launcher));
  EXPECT_FALSE(otherProgramCouldLock());
  launcher.dataFolderLock.reset();

  // The other program holds the record lock: this launcher is turned away.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const char locked = takeRecordLockAsWineDoes(lockPath) ? 'y' : 'n';
    (void)!::write(ready[1], &locked, 1);
    ::pause();
    _exit(0);
  }
  char locked = 0;
  ASSERT_EQ(::read(ready[0], &locked, 1), 1);
  EXPECT_EQ(locked, 'y');
  testing::RecordingHost secondHost;
  Launcher second(platform, secondHost);
  EXPECT_FALSE(acquireDataFolder(second));
  EXPECT_EQ(secondHost.messages, Lines{kAlreadyRunningMessage});
  ::kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(acquireDataFolder(second)) << "the lock goes with the program";
}
#endif

}  // namespace
}  // namespace tfp
