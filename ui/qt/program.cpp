#include "qt/program.h"

#include <QApplication>
#include <QTimer>

#include "listfiles.h"
#include "logic/launch_menu.h"
#include "qt/main_window.h"
#include "qt/session_end.h"
#include "qt/style.h"
#include "qt/widgets.h"
#include "settings.h"

namespace tfp::qt {

Program::Program(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), launcher_(std::make_unique<Launcher>(*platform_, host_)) {
  // The lists are read and sorted while the font is found and the window built.
  launcher_->listPreload = preloadListFiles(*platform_, launcher_->state);
  loadWindowFont();
  // The program's texts are all in the windows' font: widgets that lay out text as they are made
  // (text boxes) then never load the desktop's font only to drop it.
  QApplication::setFont(windowFont());
  // Every window of the program shows its emblem.
  QApplication::setWindowIcon(imageIcon(forms::Image::Emblem));
  makeMainWindow();
}

void Program::makeMainWindow() {
  main_ = std::make_unique<MainWindow>(*launcher_);
  host_.attach(launcher_.get(), main_.get());
  if (gameFolderQuestions_) main_->offerGameFolderChange([this] { changeGameFolder(); });
}

void Program::offerGameFolderChange(GameFolderQuestions questions) {
  gameFolderQuestions_ = std::move(questions);
  main_->offerGameFolderChange([this] { changeGameFolder(); });
}

void Program::changeGameFolder() {
  const std::string folder =
      askForGameFolder(*platform_, kChooseGameFolderQuestion, platform_->currentDirectory(),
                       gameFolderQuestions_->choose, gameFolderQuestions_->tell);
  if (folder.empty()) return;  // cancelled: the program stays where it is
  rememberGameFolder(folder);
  QTimer::singleShot(0, sessionEnd_.get(), [this, folder] { switchGameFolder(folder); });
}

void Program::switchGameFolder(const std::string& folder) {
  auto next = std::make_unique<Launcher>(*platform_, host_);
  // The old main window closes before the new one opens: the program does not end with it.
  const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  if (logic::switchGameFolder(*launcher_, *next, folder)) {
    host_.attach(nullptr, nullptr);
    host_.deleteDialogs();
    main_.reset();
    launcher_ = std::move(next);
    makeMainWindow();
    main_->start();
  }
  QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
}

Program::~Program() {
  sessionEnd_.reset();
  host_.attach(nullptr, nullptr);
  // The dialogs go before the main window.
  host_.deleteDialogs();
}

bool Program::start() {
  if (!acquireDataFolder(*launcher_, Leftovers::Later)) return false;
  // A signal that comes while the window is being loaded waits until it is shown.
  sessionEnd_ = std::make_unique<SessionEnd>([this] { endSession(); });
  QObject::connect(main_.get(), &FormWindow::firstPainted, main_.get(),
                   [launcher = launcher_.get()] { removeLeftovers(*launcher); });
  main_->start();
  sessionEnd_->startWatching();
  return true;
}

void Program::endSession() {
  // While a message box is open, the step that asked for it is not finished, and the close box
  // cannot be reached: the box is answered as its OK would answer it, the step finishes, and
  // the window closes after it, from the event loop.
  if (host_.showingMessage()) {
    host_.dismissMessage();
    QTimer::singleShot(0, sessionEnd_.get(), [this] { endSession(); });
    return;
  }
  main_->close();  // its close event runs the unload sequence
}

}  // namespace tfp::qt
