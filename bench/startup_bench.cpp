// Start-up benchmark of the launcher. Each figure is a ratio against a bare Qt Widgets tool window
// holding one list box with one line of text in the program's font (bare_window), the two started
// alternately in the same run (bare, program, bare, program ...): the median of the pairs' ratios,
// printed with the median of each side:
//   empty dir  start to the main window painted, an empty game directory (no tvnFiles)   bar 1.15
//   big dir    the same with 10,000 maps, 2,000 mods with their records and a 500-entry
//              map cycle                                                                bar 1.30
//   rss empty  peak resident memory (the child's ru_maxrss), empty game directory      bar 1.20
//   rss big    the same with the big data folder                                       (no bar)
// Both programs report their first paint through the start-up probe: TFP_STARTUP_PROBE names the
// write end of a pipe, and the clock runs from just before the spawn to the report read from the
// pipe. Then the child, which exits on its own after the report, is waited for and its resource
// usage read.
// The children run on Qt's offscreen platform, so no display is needed. TFP_BENCH_QPA=xcb runs
// them on a real X server instead (DISPLAY must be set, e.g. under xvfb-run).
// Usage: startup_bench [pairs]   (51 pairs by default, at least 10)
// It works in a temporary directory of its own, removed at the end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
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
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kProbeDescriptor = 3;  // where the child finds the pipe's write end
constexpr int kReportTimeoutMs = 60000;

struct Run {
  double milliseconds;
  double peakMegabytes;
};

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// A list file: one line, each item followed by "/".
std::string slashList(const std::vector<std::string>& items) {
  std::string line;
  for (const std::string& item : items) line += item + "/";
  return line + "\r\n";
}

std::string lines(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += value + "\r\n";
  return text;
}

// Distinct names in no particular order: random letters, made unique by a number.
std::vector<std::string> names(std::mt19937& random, int count) {
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) {
    std::string name;
    for (int n = 3 + random() % 7; n > 0; --n) name += static_cast<char>('a' + random() % 26);
    result.push_back(name + std::to_string(i));
  }
  std::shuffle(result.begin(), result.end(), random);
  return result;
}

const std::string kBigSettings = lines({"4321", "1234", "Bench server", "S"});

// 10,000 maps, 2,000 mods each with its record, a 500-entry map cycle, and settings that select
// a map and a mod in the single-map view.
void makeBigDataFolder(const fs::path& game) {
  const fs::path data = game / "tvnFiles";
  fs::create_directories(data);
  std::mt19937 random(1);
  const std::vector<std::string> maps = names(random, 10000);
  const std::vector<std::string> mods = names(random, 2000);
  std::vector<std::string> cycle;
  for (int i = 0; i < 500; ++i) cycle.push_back(maps[random() % maps.size()]);
  write(data / "maps.tvn", slashList(maps));
  write(data / "mods.tvn", slashList(mods));
  write(data / "mapcycle.tvn", slashList(cycle));
  for (const std::string& mod : mods) {
    std::vector<std::string> record = {mod, "opcpt1", "+", "0", "opcpt2", "+",
                                       "0", "opcpt3", "+", "0", "0",      "+"};
    record.insert(record.end(), 9, "0");
    record.insert(record.end(), {"", "0"});
    write(data / (mod + ".tvn"), lines(record));
  }
  write(data / "settings.tvn", kBigSettings);
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Starts programs with the probe's pipe and the Qt platform in their environment, the output of
// the latest one going to a log file.
class Starter {
 public:
  Starter(const std::string& qpa, const fs::path& log) {
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 || text.rfind("TFP_STARTUP_PROBE=", 0) == 0) {
        continue;
      }
      environment_.push_back(text);
    }
    environment_.push_back("QT_QPA_PLATFORM=" + qpa);
    environment_.push_back("TFP_STARTUP_PROBE=" + std::to_string(kProbeDescriptor));
    for (std::string& entry : environment_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
    logDescriptor_ = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logDescriptor_ < 0) fail("cannot open " + log.string());
  }
  ~Starter() { ::close(logDescriptor_); }
  Starter(const Starter&) = delete;
  Starter& operator=(const Starter&) = delete;

  // Runs `program` in `directory` until it has reported its first paint and exited.
  Run run(const fs::path& program, const fs::path& directory) {
    fs::current_path(directory);
    if (::ftruncate(logDescriptor_, 0) != 0) fail("cannot empty the log");
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) fail("pipe");
    if (pipe[1] == kProbeDescriptor) {
      const int moved = ::fcntl(pipe[1], F_DUPFD_CLOEXEC, kProbeDescriptor + 1);
      ::close(pipe[1]);
      pipe[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, logDescriptor_, 1);
    posix_spawn_file_actions_adddup2(&actions, logDescriptor_, 2);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], kProbeDescriptor);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    pid_t child = 0;
    const auto start = Clock::now();
    const int spawned =
        ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv, pointers_.data());
    ::close(pipe[1]);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ::close(pipe[0]);
      errno = spawned;
      fail("cannot start " + path);
    }
    pollfd report{pipe[0], POLLIN, 0};
    char byte = 0;
    const bool reported =
        ::poll(&report, 1, kReportTimeoutMs) == 1 && ::read(pipe[0], &byte, 1) == 1 && byte == 'p';
    const auto reportedAt = Clock::now();
    ::close(pipe[0]);

    if (!reported) ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error(path + (reported ? " did not exit cleanly" : " reported no paint") +
                               " (its output follows)");
    }
    return {std::chrono::duration<double, std::milli>(reportedAt - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024};  // ru_maxrss counts KiB on Linux
  }

 private:
  std::vector<std::string> environment_;
  std::vector<char*> pointers_;
  int logDescriptor_ = -1;
};

// The runs of one comparison, pair by pair: the baseline, then the program.
struct Pairs {
  std::vector<Run> baseline, subject;

  // Prints the medians of both sides and the median of the pairs' ratios. `bar` 0: no bar.
  void report(const char* name, double Run::*figure, const char* unit, double bar) const {
    std::vector<double> ours, theirs;
    for (std::size_t i = 0; i < subject.size(); ++i) {
      ours.push_back(subject[i].*figure);
      theirs.push_back(baseline[i].*figure);
    }
    tfp::bench::reportPairs(name, ours, theirs, unit, bar);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const int pairs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 51;
  const char* qpaSetting = std::getenv("TFP_BENCH_QPA");
  const std::string qpa = qpaSetting && *qpaSetting ? qpaSetting : "offscreen";
  tfp::bench::TemporaryDirectory root{fs::temp_directory_path() /
                                      ("tfp-startup-" + std::to_string(::getpid()))};
  const fs::path log = root.path / "children.log";
  try {
    const fs::path empty = root.path / "empty";
    const fs::path big = root.path / "big";
    // Both are game folders (baseq2 in them), so the program works there without asking for one.
    fs::create_directories(empty / "baseq2");
    makeBigDataFolder(big);
    fs::create_directories(big / "baseq2");
    Starter starter(qpa, log);

    // The program makes its data folder on the way up, so the empty directory is emptied before
    // each run; the settings are put back in case a run saved them.
    auto runEmpty = [&] {
      fs::remove_all(empty / "tvnFiles");
      return starter.run(PROGRAM_PATH, empty);
    };
    auto runBig = [&] {
      write(big / "tvnFiles" / "settings.tvn", kBigSettings);
      return starter.run(PROGRAM_PATH, big);
    };
    auto runBare = [&](const fs::path& directory) {
      return starter.run(BARE_WINDOW_PATH, directory);
    };

    // A first start of each warms the file cache and the font cache; it is not counted.
    constexpr int kTries = 3;
    tfp::bench::retried("warm-up", kTries, [&] {
      runBare(empty);
      runEmpty();
      runBig();
    });
    Pairs emptyCase, bigCase;
    int dropped = 0;
    auto pair = [&](Pairs& into, const fs::path& directory, const std::function<Run()>& subject) {
      const bool measured = tfp::bench::retried("pair", kTries, [&] {
        const Run baseline = runBare(directory);
        const Run ours = subject();
        into.baseline.push_back(baseline);
        into.subject.push_back(ours);
      });
      if (!measured) ++dropped;
    };
    // The two cases take turns at going first, so neither always follows the other.
    for (int i = 0; i < pairs; ++i) {
      if (i % 2 == 0) {
        pair(emptyCase, empty, runEmpty);
        pair(bigCase, big, runBig);
      } else {
        pair(bigCase, big, runBig);
        pair(emptyCase, empty, runEmpty);
      }
    }
    if (emptyCase.subject.empty() || bigCase.subject.empty()) {
      std::printf("start-up: no pair could be measured in one of the cases\n");
      return 0;
    }
    std::printf(
        "start-up to the main window painted, vs a bare window with one line in one list box "
        "(%d pairs, %s):\n",
        pairs, qpa.c_str());
    emptyCase.report("empty dir", &Run::milliseconds, "ms", 1.15);
    bigCase.report("big dir", &Run::milliseconds, "ms", 1.3);
    emptyCase.report("rss empty", &Run::peakMegabytes, "MiB", 1.2);
    bigCase.report("rss big", &Run::peakMegabytes, "MiB", 0);
    tfp::bench::reportDropped(dropped, 2 * pairs);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    std::ifstream output(log);
    std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(output), {}).c_str());
    return 1;
  }
  return 0;
}
