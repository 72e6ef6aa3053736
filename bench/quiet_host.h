// The host of the core's benchmarks: no windows; a message goes to standard error.
#pragma once

#include <cstdio>
#include <string>

#include "host.h"

namespace tfp::bench {

struct QuietHost : Host {
  void messageBox(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void showWindow(Window) override {}
  bool openDocument(const std::string&) override { return true; }
  void copyText(const std::string&) override {}
  void closeWindow(Window) override {}
};

}  // namespace tfp::bench
