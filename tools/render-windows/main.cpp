// Renders the program's windows to PNG files, for the README and for looking at them:
//   render-windows <game directory> <output directory>
// The game directory's data folder is used as it is (and may be changed, as the program would).
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

#include "logic/main_events.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/window_host.h"

namespace {

// A window with a window of its own over it (a tool tip, a completion list), as one picture: the
// two as the screen shows them, on a transparent ground where they leave a gap.
QImage withPopup(QWidget& window, QWidget& popup) {
  QApplication::processEvents();
  const QRect windowRect(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QRect popupRect(popup.mapToGlobal(QPoint(0, 0)), popup.size());
  const QRect both = windowRect.united(popupRect);
  const qreal ratio = window.devicePixelRatioF();
  QImage image(both.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.drawPixmap(windowRect.topLeft() - both.topLeft(), window.grab());
  painter.drawPixmap(popupRect.topLeft() - both.topLeft(), popup.grab());
  return image;
}

// The tool tip on screen, if one is.
QWidget* shownToolTip() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible()) return top;
  }
  return nullptr;
}

}  // namespace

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
  tfp::qt::Program program;
  if (!program.start()) {
    std::fprintf(stderr, "another launcher runs in %s\n", argv[1]);
    return 1;
  }
  tfp::qt::MainWindow& window = program.mainWindow();
  auto save = [&](QWidget& shown, const char* name) {
    QApplication::processEvents();
    const QString path = out + "/" + name + ".png";
    if (!shown.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  };
  save(window, "main-single");
  auto saveImage = [&](const QImage& image, const char* name) {
    const QString path = out + "/" + name + ".png";
    if (!image.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  };

  // START SERVER under the pointer, its hover image shown, with the command line as tool tip.
  if (QWidget* launch = window.widget("Picture2")) {
    const QPoint at = launch->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, launch->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(launch, &move);
    QWidget* hover = window.widget("Picture3");
    QWidget* under = hover && hover->isVisible() ? hover : launch;
    QHelpEvent help(QEvent::ToolTip, at, under->mapToGlobal(at));
    QApplication::sendEvent(under, &help);
    QApplication::processEvents();
    if (QWidget* tip = shownToolTip()) {
      saveImage(withPopup(window, *tip), "launch-tooltip");
      tip->hide();
    } else {
      std::fprintf(stderr, "no tool tip was shown\n");
    }
  }
  tfp::logic::cycleTabClicked(program.launcher());
  window.refresh();
  save(window, "main-cycle");
  tfp::logic::singleTabClicked(program.launcher());
  window.refresh();

  using tfp::Window;
  const std::pair<Window, const char*> dialogs[] = {{Window::AddMap, "add-map"},
                                                    {Window::AddMod, "add-mod"},
                                                    {Window::EditMod, "edit-mod"},
                                                    {Window::Help, "help"},
                                                    {Window::Credits, "credits"}};
  for (const auto& [dialog, name] : dialogs) {
    program.host().showWindow(dialog);
    if (QWidget* shown = program.host().dialog(dialog)) {
      save(*shown, name);
      shown->close();
    }
  }

  // The add-map dialog completing the first two letters of the first installed map, when the
  // game directory has any.
  program.host().showWindow(Window::AddMap);
  if (QWidget* shown = program.host().dialog(Window::AddMap)) {
    auto* box = shown->findChild<QLineEdit*>("Text1");
    QCompleter* completer = box ? box->completer() : nullptr;
    if (completer && completer->model()->rowCount() > 0) {
      const QString typed = completer->model()->index(0, 0).data().toString().left(2);
      box->setText(typed);
      completer->setCompletionPrefix(typed);
      completer->complete();
      QApplication::processEvents();
      saveImage(withPopup(*shown, *completer->popup()), "add-map-completion");
      completer->popup()->hide();
    }
    shown->close();
  }
  return 0;
}
