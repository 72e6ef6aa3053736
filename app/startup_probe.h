// A start-up probe for the benchmarks: it tells a watching process when the program's window has
// been painted for the first time, and then ends the program.
#pragma once

namespace tfp {

// Call it once the QApplication exists. When the environment variable TFP_STARTUP_PROBE is set,
// watches for the first paint of a main window: the first top-level window that is neither a
// dialog (a message box, say) nor a pop-up nor a tool tip. Once that paint, its children's and
// the flush of the window's backing store are done, writes one line, "painted", to the probe and
// ends the event loop with exit code 0. The variable holds either an open file descriptor (a
// number, e.g. the write end of a pipe) or a file path (the line is appended). Without the
// variable it does nothing.
void installStartupProbe();

}  // namespace tfp
