// Renders the program's windows to PNG files, for the README and for looking at them:
//   render-windows <game directory> <output directory>
// The game directory's data folder is used as it is (and may be changed, as the program would).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "main/main_events.h"
#include "main/main_window.h"
#include "program.h"
#include "qt_host.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: render-windows <game directory> <output directory>\n");
    return 2;
  }
  const QString out = QDir(argv[2]).absolutePath();
  QDir().mkpath(out);
  if (!QDir::setCurrent(argv[1])) {
    std::fprintf(stderr, "no such game directory: %s\n", argv[1]);
    return 2;
  }
  tfp::ui::Program program;
  if (!program.start()) {
    std::fprintf(stderr, "another launcher runs in %s\n", argv[1]);
    return 1;
  }
  tfp::ui::MainWindow& window = program.mainWindow();
  auto save = [&](QWidget& shown, const char* name) {
    QApplication::processEvents();
    const QString path = out + "/" + name + ".png";
    if (!shown.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  };
  save(window, "main-single");
  tfp::Picture4Click(program.q2m());
  window.refresh();
  save(window, "main-cycle");
  tfp::Picture5Click(program.q2m());
  window.refresh();

  using tfp::Window;
  const std::pair<Window, const char*> dialogs[] = {{Window::q2map, "add-map"},
                                                    {Window::q2mod, "add-mod"},
                                                    {Window::q2edit, "edit-mod"},
                                                    {Window::Help, "help"},
                                                    {Window::copyright, "credits"}};
  for (const auto& [dialog, name] : dialogs) {
    program.host().showWindow(dialog);
    if (QWidget* shown = program.host().dialog(dialog)) {
      save(*shown, name);
      shown->close();
    }
  }
  return 0;
}
