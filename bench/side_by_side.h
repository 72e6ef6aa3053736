// Measuring a subject against its baseline in the same run, side by side, and printing the ratio.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace tfp::bench {

// The median times of `runs` calls of each, in microseconds; the two are measured alternately, so
// that both see the same machine.
inline std::pair<double, double> medians(int runs, const std::function<void()>& subject,
                                         const std::function<void()>& baseline) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> a, b;
  for (int i = 0; i < runs; ++i) {
    for (auto [f, out] : {std::pair{&baseline, &b}, std::pair{&subject, &a}}) {
      const auto start = Clock::now();
      (*f)();
      out->push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
  }
  for (auto* v : {&a, &b}) std::nth_element(v->begin(), v->begin() + v->size() / 2, v->end());
  return {a[a.size() / 2], b[b.size() / 2]};
}

// One line: both times, their ratio and the bar it must meet (none when `bar` is 0).
inline void report(const char* name, std::pair<double, double> m, double bar) {
  const double ratio = m.first / m.second;
  std::printf("%-10s %9.1f us vs %9.1f us  ratio %.2f  ", name, m.first, m.second, ratio);
  if (bar > 0) {
    std::printf("(bar %.2f) %s\n", bar, ratio <= bar ? "ok" : "OVER");
  } else {
    std::printf("(no bar)\n");
  }
}

}  // namespace tfp::bench
