// Tavrin Fragstart Pro: run it with the Quake II directory as the current directory.
#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tfp::ui::Program program;
  program.start();
  return app.exec();
}
