// Tavrin Fragstart Pro: run it with the Quake II directory as the current directory (or name it
// with --game-dir). The options that need no window are handled before the toolkit starts, so
// they work without any display.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"
#include "platform/platform.h"
#include "qt/program.h"
#include "startup_probe.h"

namespace {

void printOut(const std::string& text) {
  std::fputs(text.c_str(), stdout);
}

void printErr(const std::string& text) {
  std::fputs(text.c_str(), stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const tfp::Options options = tfp::parseOptions(arguments);
  if (options.action != tfp::Options::Action::Window) {
    const auto platform = tfp::makeSystemPlatform();
    return tfp::runWithoutWindow(options, *platform, "tavrin-fragstart", printOut, printErr);
  }
  const auto prefixed = [](const std::string& text) { printErr("tavrin-fragstart: " + text); };
  // Without a display the toolkit would abort; say why instead, and what works without one.
  if (!tfp::hasDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                       std::getenv("WAYLAND_DISPLAY"))) {
    prefixed(tfp::kNoDisplayMessage);
    return 1;
  }
  if (!tfp::enterGameDirectory(options, *tfp::makeSystemPlatform(), prefixed)) return 1;
  int qtArgc = 1;  // the toolkit gets no option of ours
  QApplication app(qtArgc, argv);
  // The installed menu entry's name, which Wayland desktops match the window to (icon, name).
  QGuiApplication::setDesktopFileName("org.example.fragstart.TavrinFragstart");
  tfp::installStartupProbe();
  tfp::qt::Program program;
  if (!program.start()) return 1;  // another launcher runs in this folder
  return app.exec();
}
