// The start-up benchmark's baseline: the least a Qt Widgets program of this kind can be, a tool
// window of the main window's size holding one list box. It reports its first paint through the
// same probe as the program.
#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tfp::installStartupProbe();
  QWidget window(nullptr, Qt::Tool);
  window.setAttribute(Qt::WA_QuitOnClose, true);  // a tool window would not end the program
  window.setFixedSize(583, 475);
  auto* list = new QListWidget(&window);
  list->setGeometry(8, 8, 160, 300);
  window.show();
  return app.exec();
}
