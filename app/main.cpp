// Tavrin Fragstart Pro: run it with the Quake II directory as the current directory.
#include <QApplication>

#include "program.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tfp::installStartupProbe();
  tfp::ui::Program program;
  if (!program.start()) return 1;  // another launcher runs in this folder
  return app.exec();
}
