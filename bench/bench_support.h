// What the benchmarks share: measuring a subject against its baseline in the same run, side by
// side, printing the ratio against its bar, and a game directory of their own.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tfp::bench {

inline double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// One line: both sides, their ratio and the bar it must meet (none when `bar` is 0).
inline void printFigure(const char* name, double subject, double baseline, const char* unit,
                        double ratio, double bar) {
  std::printf("%-10s %9.1f %s vs %9.1f %s  ratio %.2f  ", name, subject, unit, baseline, unit,
              ratio);
  if (bar > 0) {
    std::printf("(bar %.2f) %s\n", bar, ratio <= bar ? "ok" : "OVER");
  } else {
    std::printf("(no bar)\n");
  }
}

// Paired runs (a pair shares the machine's state of the moment, so the median of the pairs'
// ratios holds up better than the sides' medians do when the load changes during the run).
inline void reportPairs(const char* name, const std::vector<double>& subject,
                        const std::vector<double>& baseline, const char* unit, double bar) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < subject.size(); ++i) ratios.push_back(subject[i] / baseline[i]);
  printFigure(name, median(subject), median(baseline), unit, median(ratios), bar);
}

// The medians of paired timings: of each side, and of the pairs' ratios, which is the figure.
struct Paired {
  double subject = 0;
  double baseline = 0;
  double ratio = 0;
};

// `runs` calls of each, in microseconds, measured alternately (baseline, subject, baseline ...)
// so that each pair sees the same machine. `settle`, untimed, follows each call: for calls that
// start a program, long enough for it to have started, so that it takes no time from the next.
inline Paired medians(int runs, const std::function<void()>& subject,
                      const std::function<void()>& baseline,
                      std::chrono::milliseconds settle = std::chrono::milliseconds(0)) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> a, b, ratios;
  for (int i = 0; i < runs; ++i) {
    for (auto [f, out] : {std::pair{&baseline, &b}, std::pair{&subject, &a}}) {
      const auto start = Clock::now();
      (*f)();
      out->push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      std::this_thread::sleep_for(settle);
    }
    ratios.push_back(a.back() / b.back());
  }
  return {median(a), median(b), median(ratios)};
}

inline void report(const char* name, const Paired& m, double bar) {
  printFigure(name, m.subject, m.baseline, "us", m.ratio, bar);
}

// Runs one round of starts. A start can fail on a loaded machine (a window that reported no paint
// in time): the round is then told on standard error and run again, at most `tries` times in all.
// A round pushes its figures only once all its starts succeeded, so the pairs stay pairs. False
// when no try succeeded; the benchmark goes on without that round.
inline bool retried(const char* what, int tries, const std::function<void()>& round) {
  for (int attempt = 1; attempt <= tries; ++attempt) {
    try {
      round();
      return true;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: try %d of %d failed: %s\n", what, attempt, tries, error.what());
    }
  }
  return false;
}

// The line that says how many rounds were measured, when some were given up.
inline void reportDropped(int dropped, int rounds) {
  if (dropped > 0) std::printf("(%d of %d rounds given up after failed starts)\n", dropped, rounds);
}

// A directory of the benchmark's own, removed however the benchmark ends.
struct TemporaryDirectory {
  std::filesystem::path path;
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace tfp::bench
