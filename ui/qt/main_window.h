// The main window on screen: the main window's form, mirroring its state and handing the user's
// input to its handlers.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "launcher.h"
#include "logic/main_elements.h"
#include "qt/form_window.h"

class QMenu;
class QShortcut;

namespace tfp::qt {

class MainWindow : public FormWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Launcher& launcher);

  // Runs the load sequence, shows the window and gives the mod list the focus.
  void start();
  // Shows the state: texts, checks, lists, enabled and visible flags. Raises no handler.
  void refresh();
  // Closes the window for the program, after the unload sequence has run.
  void closeForProgram();

  // The launch button's context menu: copy the command line, save a start script.
  QMenu* launchMenu() const { return launchMenu_; }
  // Replaces how the start script's path is chosen (a file dialog); an empty path cancels. For
  // tests.
  void setStartScriptChooser(std::function<std::string()> chooser) {
    chooseScript_ = std::move(chooser);
  }
  // Offers "Game folder..." in the launch menu, which runs `change` (the program asks for the
  // folder and moves to it).
  void offerGameFolderChange(std::function<void()> change) {
    changeGameFolder_ = std::move(change);
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void elementMade(const Part& part) override;
  // The launch button's is the command line a click runs now, made as it is asked for.
  QString toolTipOf(const QWidget* element) const override;

 private:
  // Runs a handler, then shows what it changed.
  template <typename Handler>
  void handle(Handler handler);

  // Hands the element's input to the window logic.
  void wire(const forms::Element& row, QWidget* widget);
  // The element with the focus; empty when none of the window's has it.
  std::string_view focusedElement() const;
  // A refresh shows in two passes: first what appears or turns on and every value, then what
  // goes or turns off.
  enum class Pass { Appearing, Going };
  void showElement(const logic::Shown& shown, Pass pass);
  void wireLaunchMenu();
  // Opens the launch menu at a point of the screen, while the launch button is enabled.
  void showLaunchMenu(const QPoint& globalPos);
  void saveStartScriptAs();
  std::string chooseStartScript();

  Launcher& launcher_;
  bool closedForProgram_ = false;
  // Inside a refresh; the focus it moves is handed on after it, in focusMoves_.
  int refreshing_ = 0;
  std::vector<std::pair<std::string_view, bool>> focusMoves_;
  QMenu* launchMenu_ = nullptr;
  std::vector<QShortcut*> menuKeys_;
  std::function<std::string()> chooseScript_;
  std::function<void()> changeGameFolder_;
};

}  // namespace tfp::qt
