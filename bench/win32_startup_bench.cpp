// Start-up benchmark of the Windows program under wine, a Linux program run by scripts/bench:
//   win32 start  from the spawn of `Tavrin Fragstart Pro.exe` to its main window painted, in an
//                empty game directory, vs the same bare window as below with the program's
//                manifest and the main window's native controls (win32_controls_window: no data,
//                no text, no images): what a faithful window cannot go under. The three are
//                started in turn in each round (bare, program, controls): the median of the
//                rounds' ratios, printed with the median of each side                   bar 1.15
//   vs bare      the program vs a bare Win32 tool window of the same client size holding one
//                list box (win32_bare_window, built with the same toolchain and flags) (no bar)
//   controls     the controls-only window vs the bare one: the part of the start-up that any
//                window with these native controls costs under wine                   (no bar)
// Both report their first paint through the start-up probe: TFP_STARTUP_PROBE names a file (as a
// Windows path on wine's drive Z:) to which the child appends the line "painted" once its window
// and the window's controls have been painted, and then ends. The clock runs from just before the
// spawn to that line seen in the file (through inotify); then the child is waited for.
// The caller sets up wine: WINEPREFIX and the rest in the environment, the wine server and wine's
// services already running (so each start is a warm one), and no display driver (Graphics=null).
// Usage: win32_startup_bench WINE PROGRAM.exe BARE.exe CONTROLS.exe [rounds]
//   (21 rounds by default, at least 10)
// It works in a temporary directory of its own, removed at the end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kReportTimeoutMs = 60000;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The path as a Windows program under wine sees it: on drive Z:, the Unix root.
std::string windowsPath(const fs::path& path) {
  std::string text = "Z:" + fs::absolute(path).string();
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

bool reported(const fs::path& probe) {
  std::ifstream in(probe, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  return text.find("painted\n") != std::string::npos;
}

// Starts Windows programs through wine with the probe's file in their environment, the output of
// the latest one going to a log file.
class Starter {
 public:
  Starter(std::string wine, const fs::path& probeFolder, const fs::path& log)
      : wine_(std::move(wine)), probe_(probeFolder / "probe.txt") {
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (text.rfind("TFP_STARTUP_PROBE=", 0) == 0) continue;
      environment_.push_back(text);
    }
    environment_.push_back("TFP_STARTUP_PROBE=" + windowsPath(probe_));
    for (std::string& entry : environment_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
    logDescriptor_ = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logDescriptor_ < 0) fail("cannot open " + log.string());
    inotify_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (inotify_ < 0) fail("inotify");
    if (::inotify_add_watch(inotify_, probeFolder.c_str(), IN_MODIFY | IN_CLOSE_WRITE) < 0) {
      fail("cannot watch " + probeFolder.string());
    }
  }
  ~Starter() {
    ::close(inotify_);
    ::close(logDescriptor_);
  }
  Starter(const Starter&) = delete;
  Starter& operator=(const Starter&) = delete;

  // Runs `program` in `directory` until it has reported its first paint and exited; the time to
  // the report in milliseconds.
  double run(const fs::path& program, const fs::path& directory) {
    fs::current_path(directory);
    if (::ftruncate(logDescriptor_, 0) != 0) fail("cannot empty the log");
    fs::remove(probe_);
    drainEvents();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, logDescriptor_, 1);
    posix_spawn_file_actions_adddup2(&actions, logDescriptor_, 2);
    std::string programPath = program.string();
    char* argv[] = {wine_.data(), programPath.data(), nullptr};

    pid_t child = 0;
    const auto start = Clock::now();
    const int spawned =
        ::posix_spawn(&child, wine_.c_str(), &actions, nullptr, argv, pointers_.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      errno = spawned;
      fail("cannot start " + wine_);
    }
    bool seen = false;
    auto reportedAt = start;
    while (!seen) {
      const int left =
          kReportTimeoutMs -
          static_cast<int>(
              std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
      pollfd events{inotify_, POLLIN, 0};
      if (left <= 0 || ::poll(&events, 1, left) != 1) break;
      reportedAt = Clock::now();
      drainEvents();
      seen = reported(probe_);
    }

    if (!seen) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!seen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error(programPath +
                               (seen ? " did not exit cleanly" : " reported no paint") +
                               " (its output follows)");
    }
    return std::chrono::duration<double, std::milli>(reportedAt - start).count();
  }

 private:
  void drainEvents() {
    alignas(inotify_event) char buffer[4096];
    while (::read(inotify_, buffer, sizeof buffer) > 0) {
    }
  }

  std::string wine_;
  fs::path probe_;
  std::vector<std::string> environment_;
  std::vector<char*> pointers_;
  int logDescriptor_ = -1;
  int inotify_ = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: win32_startup_bench WINE PROGRAM.exe BARE.exe CONTROLS.exe [rounds]\n");
    return 2;
  }
  const std::string wine = argv[1];
  const fs::path program = fs::absolute(argv[2]);
  const fs::path bare = fs::absolute(argv[3]);
  const fs::path controls = fs::absolute(argv[4]);
  const int rounds = argc > 5 ? std::max(10, std::atoi(argv[5])) : 21;
  tfp::bench::TemporaryDirectory root{fs::temp_directory_path() /
                                      ("tfp-win32-startup-" + std::to_string(::getpid()))};
  const fs::path log = root.path / "children.log";
  try {
    const fs::path empty = root.path / "empty";
    const fs::path probe = root.path / "probe";
    fs::create_directories(empty);
    fs::create_directories(probe);
    Starter starter(wine, probe, log);

    // The program makes its data folder on the way up, so the game directory is emptied before
    // each run of either.
    auto runIn = [&](const fs::path& executable) {
      fs::remove_all(empty / "tvnFiles");
      return starter.run(executable, empty);
    };
    // The first starts warm the file cache and wine's; they are not counted. Wine's services
    // are still settling for a few seconds after they start, and the first few starts are then
    // two to three times slower: five rounds go before the counted ones.
    constexpr int kTries = 3;
    for (int i = 0; i < 5; ++i) {
      tfp::bench::retried("warm-up", kTries, [&] {
        runIn(bare);
        runIn(program);
        runIn(controls);
      });
    }
    std::vector<double> ours, theirs, controlsOnly;
    int dropped = 0;
    for (int i = 0; i < rounds; ++i) {
      const bool measured = tfp::bench::retried("round", kTries, [&] {
        const double baseline = runIn(bare);
        const double subject = runIn(program);
        const double controlsAlone = runIn(controls);
        theirs.push_back(baseline);
        ours.push_back(subject);
        controlsOnly.push_back(controlsAlone);
      });
      if (!measured) ++dropped;
    }
    if (ours.empty()) {
      std::printf("start-up of the Windows program under wine: no round could be measured\n");
      return 0;
    }
    std::printf(
        "start-up of the Windows program under wine to its main window painted, vs a window with "
        "its native controls only, and vs a bare Win32 window with one list box (%d rounds):\n",
        rounds);
    tfp::bench::reportPairs("win32 start", ours, controlsOnly, "ms", 1.15);
    tfp::bench::reportPairs("vs bare", ours, theirs, "ms", 0);
    tfp::bench::reportPairs("controls", controlsOnly, theirs, "ms", 0);
    tfp::bench::reportDropped(dropped, rounds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "win32_startup_bench: %s\n", error.what());
    std::ifstream output(log);
    std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(output), {}).c_str());
    return 1;
  }
  return 0;
}
