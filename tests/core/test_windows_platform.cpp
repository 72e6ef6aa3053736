// The Windows platform on the real system calls (run under wine on the build machine): data paths
// from GetCurrentDirectoryW, a drive root, the ANSI code page, names that must never reach a file
// or a device, the safe replace against another program's open file, and the game started with
// the launcher's command line.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafolder.h"
#include "launch.h"
#include "listfiles.h"
#include "modrecord.h"
#include "platform/command_line.h"
#include "platform/windows_platform.h"
#include "settings.h"
#include "support/launcher_fixture.h"
#include "textfile.h"

namespace fs = std::filesystem;

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

// The Windows platform, recording every path it is asked to touch, in order.
class RecordingPlatform : public WindowsPlatform {
 public:
  Lines calls;

  bool makeDirectory(const std::string& path) override {
    calls.push_back("mkdir " + path);
    return WindowsPlatform::makeDirectory(path);
  }
  bool deleteFile(const std::string& path) override {
    calls.push_back("delete " + path);
    return WindowsPlatform::deleteFile(path);
  }
  std::unique_ptr<ByteReader> openForReading(const std::string& path) override {
    calls.push_back("open " + path);
    return WindowsPlatform::openForReading(path);
  }
  bool replaceFile(const std::string& path, const std::string& bytes) override {
    calls.push_back("replace " + path);
    return WindowsPlatform::replaceFile(path, bytes);
  }
  bool startProcess(const std::string& executable, const std::string& commandLine) override {
    calls.push_back("start " + executable);
    return WindowsPlatform::startProcess(executable, commandLine);
  }
};

class WindowsPlatformTest : public testing::LauncherTest {
 protected:
  RecordingPlatform recorder;
  Launcher app{recorder, host};
};

// The arguments that the stand-in game logged for its runs, argv[0] included.
Lines loggedArguments(const std::string& log) {
  Lines arguments;
  std::size_t start = 0;
  for (std::size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = log.substr(start, end - start);
    for (const char* prefix : {"arg0:", "arg:"}) {
      if (line.rfind(prefix, 0) == 0) arguments.push_back(line.substr(std::string(prefix).size()));
    }
  }
  return arguments;
}

TEST_F(WindowsPlatformTest, PathsAreTheCurrentDirectoryWithBackslashes) {
  wchar_t wide[MAX_PATH];
  const DWORD size = ::GetCurrentDirectoryW(MAX_PATH, wide);
  ASSERT_GT(size, 0u);
  ASSERT_LT(size, static_cast<DWORD>(MAX_PATH));
  EXPECT_EQ(fs::path(std::wstring(wide, size)).u8string(), dir());
  EXPECT_EQ(recorder.currentDirectory(), dir());
  EXPECT_EQ(dir().find('/'), std::string::npos) << dir();
  EXPECT_EQ(DataFolder::mapsList(recorder), dir() + "\\tvnFiles\\maps.tvn");

  // Start up, change a setting of the selected mod and launch: each file where it belongs.
  installStandIn();
  writeDataFolder("q2dm1/q2ctf1/", "ctf/");
  ModFields ctf;
  ctf.folderName = "ctf";
  writeRecord("ctf", recordLines(ctf));
  writeCrlfLines("tvnFiles/settings.tvn", {"0", "0", "Server", "S"});
  makeDir("ctf");
  loadSequence(app);
  app.modListFocusGained();
  app.modListFocusLost();
  recorder.calls.clear();
  app.state.setText(TextId::FragLimit, "25");
  launch(app);
  EXPECT_EQ(
      recorder.calls,
      (Lines{"open " + dir() + "\\tvnFiles\\ctf.tvn", "replace " + dir() + "\\tvnFiles\\ctf.tvn",
             "open " + dir() + "\\tvnFiles\\engine.txt", "open " + dir() + "\\ctf\\maps.txt",
             "replace " + dir() + "\\ctf\\maps.txt", "start " + dir() + "\\Quake2.exe"}));
  Lines expected = recordLines(ctf);
  expected[12] = "25";
  EXPECT_EQ(readBytes("tvnFiles/ctf.tvn"), testing::crlf(expected));
  EXPECT_EQ(readBytes("ctf/maps.txt"), "q2ctf1\r\n");
  EXPECT_NE(standInLog().find("maps.txt:ctf\nmap:q2ctf1\nend\n"), std::string::npos);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WindowsPlatformTest, AtADriveRootTheDoubledBackslashStillNamesTheFiles) {
  const std::string root = dir().substr(0, 3);
  ASSERT_EQ(root.substr(1), ":\\") << dir();
  const fs::path data = fsPath(root + "tvnFiles");
  if (fs::exists(data)) GTEST_SKIP() << data << " exists already; it is not this test's to touch";
  std::error_code error;
  fs::current_path(fsPath(root), error);
  ASSERT_FALSE(error) << error.message();
  struct RemoveData {
    fs::path path;
    ~RemoveData() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } removeData{data};

  EXPECT_EQ(recorder.currentDirectory(), root);
  const std::string maps = DataFolder::mapsList(recorder);
  EXPECT_EQ(maps, root + "\\tvnFiles\\maps.tvn");
  makeDataFolder(recorder);
  ASSERT_TRUE(fs::is_directory(data));
  ASSERT_TRUE(appendByReparse(recorder, maps, app.state.mapList, "q2dm1"));
  EXPECT_EQ(readFirstLine(recorder, maps), "q2dm1/");
  std::ifstream in(data / "maps.tvn", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "q2dm1/\r\n");
  in.close();
  ModFields f;
  f.modName = "ctf";
  EXPECT_EQ(createRecord(recorder, f), CreateResult::Written);
  EXPECT_TRUE(fs::is_regular_file(data / "ctf.tvn"));
  Q2MState fresh;
  loadMapList(recorder, fresh);
  EXPECT_EQ(fresh.mapList.items(), Lines{"q2dm1"});
}

TEST_F(WindowsPlatformTest, TheGameGetsTheArgumentsOfTheWindowsRuntime) {
  installStandIn();
  const struct {
    const char* what;
    std::string commandLine;
    Lines arguments;
  } cases[] = {
      {"the launcher's worked example",
       "Quake2.exe +set dedicated  0 +set deathmatch 1 + set game ctf + maxclients 16+set hostname "
       "\"My Server\"  +map q2ctf1 + dmflags 20  + set fraglimit 20  + set timelimit 15 ",
       {"Quake2.exe", "+set",    "dedicated", "0",         "+set", "deathmatch",
        "1",          "+",       "set",       "game",      "ctf",  "+",
        "maxclients", "16+set",  "hostname",  "My Server", "+map", "q2ctf1",
        "+",          "dmflags", "20",        "+",         "set",  "fraglimit",
        "20",         "+",       "set",       "timelimit", "15"}},
      {"a server name ending in a backslash swallows its closing quote",
       "Quake2.exe +set hostname \"Frag\\\"  +map q2dm1 ",
       {"Quake2.exe", "+set", "hostname", "Frag\"  +map q2dm1 "}},
  };
  int runs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(recorder.startProcess(at("Quake2.exe"), c.commandLine));
    const std::string log = standInLog(++runs);
    const std::size_t last = log.rfind("launch\n");
    ASSERT_NE(last, std::string::npos) << log;
    const Lines received = loggedArguments(log.substr(last));
    EXPECT_EQ(received, c.arguments);
    EXPECT_EQ(received, splitCommandLine(c.commandLine));
  }
  // A missing game and a folder in its place are no game.
  EXPECT_FALSE(recorder.startProcess(at("missing.exe"), "missing.exe"));
  makeDir("folder.exe");
  EXPECT_FALSE(recorder.startProcess(at("folder.exe"), "folder.exe"));
}

TEST_F(WindowsPlatformTest, AnsiCodePageRoundTripsThroughTheFiles) {
  if (::GetACP() != 1252) {
    GTEST_SKIP() << "the ANSI code page is " << ::GetACP() << ", the expected bytes are 1252's";
  }
  EXPECT_EQ(recorder.utf8ToFileBytes("caf\u00E9 \u20AC"), "caf\xE9 \x80");
  EXPECT_EQ(recorder.fileBytesToUtf8("caf\xE9 \x80"), "caf\u00E9 \u20AC");
  // Lacking characters become one "?" each, never a look-alike ("a", "/", "O").
  EXPECT_EQ(recorder.utf8ToFileBytes("\u0101 \uFF0F \u03A9 \U0001F600 bad \xC3 byte"),
            "? ? ? ? bad ? byte");
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(recorder.utf8ToFileBytes(recorder.fileBytesToUtf8(all)), all);

  // A mod named with é: its record file is named in UTF-16, its lines are in the code page.
  const std::string name = "\u00C9quipe \u00E9t\u00E9";
  makeDataFolder(recorder);
  ASSERT_TRUE(appendByReparse(recorder, DataFolder::modsList(recorder), app.state.modList, name));
  ModFields f;
  f.modName = name;
  f.folderName = "\u00E9quipe";
  ASSERT_EQ(createRecord(recorder, f), CreateResult::Written);
  EXPECT_EQ(readBytes("tvnFiles/mods.tvn"), "\xC9quipe \xE9t\xE9/\r\n");
  Lines files = listDir("tvnFiles");
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (Lines{"mods.tvn", name + ".tvn"}));
  EXPECT_EQ(readBytes("tvnFiles/" + name + ".tvn").substr(0, 8), "\xE9quipe\r\n");

  Launcher fresh(recorder, host);
  loadSequence(fresh);
  fresh.modListFocusGained();
  EXPECT_EQ(fresh.state.modList.items(), Lines{name});
  EXPECT_EQ(fresh.state.modFolder, "\u00E9quipe");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WindowsPlatformTest, NamesThatCouldReachAnotherFileOrADeviceTouchNothing) {
  const Lines names = {"CON",     "nul",    "Com1",     "lpt9 ",     "aux.tvn",
                       "CONOUT$", "C:evil", "..\\evil", "sub\\evil", "a:b"};
  makeDataFolder(recorder);
  recorder.calls.clear();
  for (const std::string& name : names) {
    ModFields f;
    f.modName = name;
    EXPECT_EQ(createRecord(recorder, f), CreateResult::InvalidName) << name;
  }
  EXPECT_EQ(recorder.calls, Lines{});

  // The same names from a mods list made elsewhere: starting up, selecting one and saving a
  // setting read and write no record; the data files are all that is touched, and mods.tvn is
  // rewritten as each mod is dropped.
  std::string list;
  for (const std::string& name : names) list += name + "/";
  writeBytes("tvnFiles/mods.tvn", list + "\r\n");
  loadSequence(app);
  ASSERT_EQ(app.state.modList.count(), static_cast<int>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    app.modListFocusGained();
    ASSERT_TRUE(app.state.select(ListId::ModList, 0));
    app.modListFocusLost();
    app.state.setText(TextId::FragLimit, std::to_string(10 + i));
  }
  EXPECT_TRUE(app.state.modList.items().empty());
  const Lines dataFiles = {DataFolder::mapsList(recorder), DataFolder::modsList(recorder),
                           DataFolder::cycleList(recorder), DataFolder::settings(recorder),
                           "tvnFiles"};
  int rewrites = 0;
  for (const std::string& call : recorder.calls) {
    const std::string path = call.substr(call.find(' ') + 1);
    EXPECT_EQ(std::count(dataFiles.begin(), dataFiles.end(), path), 1) << call;
    rewrites += call == "replace " + DataFolder::modsList(recorder);
  }
  EXPECT_EQ(rewrites, static_cast<int>(names.size()));
  EXPECT_EQ(listDir("tvnFiles"), Lines{"mods.tvn"});
  EXPECT_EQ(host.messages.size(), names.size());

  // The platform itself opens no device for reading.
  EXPECT_EQ(recorder.openForReading(at("NUL")), nullptr);
  EXPECT_EQ(recorder.openForReading(at("tvnFiles")), nullptr);
}

// Windows refuses to move a file over a read-only one, but wine does not: the read-only
// attribute is what keeps the file.
TEST_F(WindowsPlatformTest, AReadOnlyFileIsNeverReplaced) {
  writeCrlfLines("record.tvn", {"old"});
  const std::wstring path = fsPath(at("record.tvn")).wstring();
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(writeLines(recorder, at("record.tvn"), {"new"}));
  EXPECT_EQ(readBytes("record.tvn"), "old\r\n");
  EXPECT_NE(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(listDir("."), Lines{"record.tvn"}) << "temporary file left";
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(writeLines(recorder, at("record.tvn"), {"new"}));
  EXPECT_EQ(readBytes("record.tvn"), "new\r\n");
}

// A mod named like the 8.3 short name of another mod's record would open that record: such a
// name makes no record, and names none to load, save or delete.
TEST_F(WindowsPlatformTest, AModNamedLikeAnotherRecordsShortNameTouchesNoRecord) {
  makeDataFolder(recorder);
  ModFields deathmatch;
  deathmatch.modName = "Deathmatch";
  ASSERT_EQ(createRecord(recorder, deathmatch), CreateResult::Written);
  const std::string record = readBytes("tvnFiles/Deathmatch.tvn");
  wchar_t shortPath[MAX_PATH];
  const DWORD size =
      ::GetShortPathNameW(fsPath(at("tvnFiles/Deathmatch.tvn")).c_str(), shortPath, MAX_PATH);
  ASSERT_GT(size, 0u);
  ASSERT_LT(size, static_cast<DWORD>(MAX_PATH));
  const std::string alias = fs::path(std::wstring(shortPath, size)).stem().u8string();
  if (alias == "Deathmatch") GTEST_SKIP() << "this volume makes no short names";
  ASSERT_NE(alias.find('~'), std::string::npos) << alias;

  ModFields f;
  f.modName = alias;
  EXPECT_EQ(createRecord(recorder, f), CreateResult::InvalidName) << alias;
  // The same name from a list made elsewhere: selecting it, saving and deleting it reach nothing.
  writeBytes("tvnFiles/mods.tvn", "Deathmatch/" + alias + "/\r\n");
  loadSequence(app);
  const Lines& mods = app.state.modList.items();
  const auto index = std::find(mods.begin(), mods.end(), alias) - mods.begin();
  ASSERT_LT(index, static_cast<long>(mods.size()));
  app.modListFocusGained();
  ASSERT_TRUE(app.state.select(ListId::ModList, static_cast<int>(index)));
  deleteSelectedRecord(app);
  EXPECT_EQ(readBytes("tvnFiles/Deathmatch.tvn"), record);
  app.modListFocusLost();
  app.state.setText(TextId::FragLimit, "7");  // the missing-record path
  EXPECT_EQ(readBytes("tvnFiles/Deathmatch.tvn"), record);
  EXPECT_EQ(app.state.modList.items(), Lines{"Deathmatch"});
}

TEST_F(WindowsPlatformTest, AFileAnotherProgramHoldsOpenStaysWhole) {
  writeCrlfLines("record.tvn", {"old"});
  // Open as the C runtime opens files: others may read and write, but not delete or rename it.
  const HANDLE held = ::CreateFileW(fsPath(at("record.tvn")).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(writeLines(recorder, at("record.tvn"), {"new"}));
  ::CloseHandle(held);
  EXPECT_EQ(readBytes("record.tvn"), "old\r\n");
  EXPECT_EQ(listDir("."), Lines{"record.tvn"}) << "temporary file left";
  EXPECT_TRUE(writeLines(recorder, at("record.tvn"), {"new"}));
  EXPECT_EQ(readBytes("record.tvn"), "new\r\n");
}

}  // namespace
}  // namespace tfp

#endif  // _WIN32
