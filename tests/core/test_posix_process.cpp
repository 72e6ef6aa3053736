// Starting programs on POSIX, and the stand-in game that the launcher starts in tests and demos.
// Not in the Windows build: these tests fork, exec shell scripts and look at sessions, which
// Windows does not have; test_windows_platform.cpp starts the stand-in game there instead.
#ifndef _WIN32

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix_process.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tfp-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void writeFile(const fs::path& path, const std::string& bytes, fs::perms perms = fs::perms(0644)) {
  std::ofstream(path, std::ios::binary) << bytes;
  fs::permissions(path, perms);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Waits at most five seconds for `path` to appear.
bool waitForFile(const fs::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool hasNoChildLeft() {
  errno = 0;
  return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// Replaces this process's stdin with a pipe holding one line, for as long as it lives.
class StdinWithData {
 public:
  StdinWithData() : saved_(dup(STDIN_FILENO)) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const char line[] = "data\n";
    if (write(fds[1], line, sizeof line - 1) != sizeof line - 1) throw std::runtime_error("write");
    close(fds[1]);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
  }
  ~StdinWithData() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

TEST(StartDetached, StartsTheProgramWithItsArgumentsInItsOwnSession) {
  TempDir dir;
  const fs::path result = dir.path() / "result";
  // The script records what it received, publishes it by renaming, then stays alive so that
  // its session can be looked at.
  const fs::path script = dir.path() / "probe.sh";
  const std::string body = R"sh(
{
  for a in "$@"; do printf 'arg:%s\n' "$a"; done
  if read -r line; then printf 'stdin:%s\n' "$line"; else echo stdin:eof; fi
  printf 'cwd:%s\n' "$(pwd -P)"
  printf 'pid:%s\n' "$$"
} > "$out.tmp"
mv "$out.tmp" "$out"
exec sleep 30
)sh";
  writeFile(script, "#!/bin/sh\nout='" + result.string() + "'" + body, fs::perms(0755));

  bool started;
  {
    StdinWithData stdinWithData;  // Must not reach the program.
    started = tfp::posix::startDetached(
        script.string(), {"probe", "two words", "", "$HOME", "*", "a\"b\\", "; echo x"});
  }
  ASSERT_TRUE(started);
  EXPECT_TRUE(hasNoChildLeft());
  ASSERT_TRUE(waitForFile(result));

  const std::string text = readFile(result);
  const std::string expected =
      "arg:two words\narg:\narg:$HOME\narg:*\narg:a\"b\\\narg:; echo x\n"
      "stdin:eof\ncwd:" +
      fs::canonical(fs::current_path()).string() + "\npid:";
  ASSERT_EQ(text.substr(0, expected.size()), expected);
  const pid_t pid = static_cast<pid_t>(std::stol(text.substr(expected.size())));
  ASSERT_GT(pid, 0);
  EXPECT_EQ(getsid(pid), pid);  // Leads a session of its own.
  EXPECT_NE(getsid(pid), getsid(0));
  kill(pid, SIGKILL);
}

TEST(StartDetached, ReportsWhatCannotBeStarted) {
  TempDir dir;
  const fs::path notExecutable = dir.path() / "plain.sh";
  writeFile(notExecutable, "#!/bin/sh\nexit 0\n", fs::perms(0644));
  const fs::path folder = dir.path() / "folder";
  fs::create_directory(folder);

  const std::pair<fs::path, const char*> cases[] = {{dir.path() / "missing", "No such file"},
                                                    {notExecutable, "Permission denied"},
                                                    {folder, "Permission denied"}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.string());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(tfp::posix::startDetached(path.string(), {"x"}));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(path.string() + ": " + reason), std::string::npos) << "the log: " << log;
    EXPECT_TRUE(hasNoChildLeft());
  }
}

// Runs the stand-in game in `directory` with `argv` (argv[0] included) and returns its exit
// status, or -1 when it did not exit normally.
int runStandin(const fs::path& directory, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string dirString = directory.string();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dirString.c_str()) == 0) execv(STANDIN_GAME_PATH, argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct StandinCase {
  const char* what;
  std::vector<std::string> arguments;  // After argv[0].
  std::string mapLines;                // What the log holds between the arguments and "end".
};

TEST(StandinGame, LogsItsArgumentsAndTheMapList) {
  const std::vector<StandinCase> cases = {
      {"launcher line with a mod folder",
       {"+set", "dedicated", "1", "+", "set", "game", "ctf", "+", "maxclients", "16+set",
        "hostname", "My Server", ""},
       "maps.txt:ctf\nmap:q2ctf1\nmap:q2ctf2\nmap:\nmap:q2ctf4\n"},
      {"game set to another command",
       {"+", "set", "game", "+map", "q2dm1"},
       "maps.txt:\nmap:base1\nmap:base2\nmap:base3\n"},
      {"game set at the end", {"+", "set", "game"}, "maps.txt:\nmap:base1\nmap:base2\nmap:base3\n"},
      {"no set game pair", {"+set", "game", "ctf"}, "maps.txt:\nmap:base1\nmap:base2\nmap:base3\n"},
      {"folder without maps.txt", {"+", "set", "game", "nomod"}, "maps.txt:nomod missing\n"},
      {"folder above the game directory",
       {"+", "set", "game", "../ctf"},
       "maps.txt:../ctf missing\n"},
      {"dot-dot inside the folder",
       {"+", "set", "game", "ctf/../../ctf"},
       "maps.txt:ctf/../../ctf missing\n"},
  };
  for (const StandinCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir root;
    const fs::path game = root.path() / "game";
    fs::create_directories(game / "ctf");
    fs::create_directories(root.path() / "ctf");
    writeFile(game / "ctf" / "maps.txt", "q2ctf1\r\nq2ctf2\r\n\r\nq2ctf4\r\n");
    writeFile(game / "maps.txt", "base1\nbase2\rbase3");
    writeFile(root.path() / "ctf" / "maps.txt", "outside\r\n");
    writeFile(game / "standin-game.log", "earlier run\n");  // Appended to, not replaced.

    std::vector<std::string> argv = {"Quake2.exe"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ASSERT_EQ(runStandin(game, argv), 0);

    std::string expected = "earlier run\nlaunch\narg0:Quake2.exe\n";
    for (const std::string& argument : c.arguments) expected += "arg:" + argument + "\n";
    expected += c.mapLines + "end\n";
    EXPECT_EQ(readFile(game / "standin-game.log"), expected);
  }
}

}  // namespace

#endif  // _WIN32
