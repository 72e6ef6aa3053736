// Launcher, the main window's logic: its state, the platform and windows it works through, and the
// handlers of the events that the program's own value changes raise as well as the user's input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engines.h"
#include "host.h"
#include "platform/platform.h"
#include "state.h"

namespace tfp {

class ListFilesPreload;

class Launcher : public StateListener {  // Q2M
 public:
  Launcher(Platform& platform, Host& host);
  ~Launcher() override;
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  Q2MState state;
  Platform& platform;
  Host& host;
  // The lock that marks the data folder as this launcher's while it runs.
  std::unique_ptr<HeldLock> dataFolderLock;
  // The engine named with --engine (a key of engines.h); empty: the saved or detected one.
  std::string engineOption;
  // The engine in use, chosen when it is first needed (so that a keystroke, which shows the
  // launch's line again, looks nothing up); a choice in the window, and each launch
  // where an engine's own program may be started, choose again.
  std::optional<EngineChoice> engineInUse;
  // The list files read ahead while the window was built, for the load sequence to use once.
  std::unique_ptr<ListFilesPreload> listPreload;

  // The mod list gains or loses the input focus.
  void modListFocusGained();  // List2_GotFocus
  void modListFocusLost();    // List2_LostFocus
  // The user selects a row of the mod list (-1: none). A press can reach the list before its
  // focus-gained notification (when another window was active): the selection then behaves as
  // the focus gained followed by the selection change, so the selected mod is the loaded one.
  void modListRowSelected(int row);  // List2_Click
  // A click on the label next to a check box: toggles the box and saves the mod's settings.
  void labelClicked(CheckId id);

  // What the notifying setters raise.
  void textChanged(TextId id) override;
  void checkClicked(CheckId id) override;
  void listClicked(ListId id) override;
};

}  // namespace tfp
