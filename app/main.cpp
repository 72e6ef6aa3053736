// Tavrin Fragstart Pro: it works in the Quake II directory named with --game-dir, else in the
// current directory when that holds the game or the launcher's data, else in the one the user
// chose before; started anywhere else (from the desktop's menu, in the home folder) it asks for it
// first. The options that need no window are handled before the toolkit starts, so they work
// without any display.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "options.h"
#include "platform/platform.h"
#include "qt/game_folder_choice.h"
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
#ifdef __GLIBC__
  // One heap for both threads, grown in large steps, and large blocks taken from it too: the
  // thread that reads the long lists at start-up then makes no arena of its own, and the start
  // maps, unmaps and faults in fewer pages (a big data folder starts about 0.3 ms sooner).
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
  mallopt(M_TOP_PAD, 4 * 1024 * 1024);
#endif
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
  int qtArgc = 1;  // the toolkit gets no option of ours
  QApplication app(qtArgc, argv);
  // The installed menu entry's name, which Wayland desktops match the window to (icon, name).
  QGuiApplication::setDesktopFileName("org.example.fragstart.TavrinFragstart");
  // The game folder, before the main window loads; a chooser cancelled ends the program.
  const tfp::qt::GameFolderQuestions questions = tfp::qt::desktopGameFolderQuestions();
  switch (tfp::qt::enterGameFolder(options, *tfp::makeSystemPlatform(), questions, prefixed)) {
    case tfp::qt::GameFolderStart::Entered:
      break;
    case tfp::qt::GameFolderStart::Cancelled:
      return 0;
    case tfp::qt::GameFolderStart::Failed:
      return 1;
  }
  tfp::installStartupProbe();
  tfp::qt::Program program;
  program.offerGameFolderChange(questions);
  if (!program.start()) return 1;  // another launcher runs in this folder
  return app.exec();
}
