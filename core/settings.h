// settings.tvn and the main window's start-up and shut-down. The file has four lines: the index
// of the selected map, the index of the selected mod, the server name, and the view ("S" or "C").
#pragma once

namespace tfp {

class Q2M;

// The load sequence: makes the data folder, loads the lists, restores the selections, the
// server name and the view from settings.tvn, and loads the selected mod's record. The window is
// shown after it, and the mod list takes the focus.
void loadSequence(Q2M& q2m);

// The unload sequence: writes settings.tvn, then closes the dialogs and the main window.
void unloadSequence(Q2M& q2m);

}  // namespace tfp
