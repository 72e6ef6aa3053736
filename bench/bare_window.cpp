// The start-up benchmark's baseline: the least a Qt Widgets program of this kind can be, a tool
// window of the main window's size holding one list box that shows one line of text in the
// program's font (so both pay for finding and loading that font). It reports its first paint
// through the same probe as the program.
#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include "qt/style.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tfp::installStartupProbe();
  QWidget window(nullptr, Qt::Tool);
  window.setAttribute(Qt::WA_QuitOnClose, true);  // a tool window would not end the program
  window.setFixedSize(583, 475);
  tfp::qt::loadWindowFont();
  auto* list = new QListWidget(&window);
  list->setFont(tfp::qt::windowFont());
  list->setGeometry(8, 8, 160, 300);
  list->addItem("q2dm1");
  window.show();
  return app.exec();
}
