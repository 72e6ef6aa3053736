#include "common/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tfp::ui {
namespace {

QString& fontFamily() {
  static QString family = "MS Sans Serif";
  return family;
}

}  // namespace

int twipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect twips(int left, int top, int width, int height) {
  const int x = twipsToPixels(left);
  const int y = twipsToPixels(top);
  return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

void loadWindowFont() {
  if (QFontDatabase::families().contains("MS Sans Serif")) return;
  // Debian's fonts-wine ships a faithful free one that fontconfig does not list. It holds only
  // bitmaps for 96 dpi, so a high-DPI screen gets a scalable face of the same proportions.
  if (qApp->devicePixelRatio() <= 1.0) {
    const int id = QFontDatabase::addApplicationFont("/usr/share/wine/fonts/ms_sans_serif.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
      fontFamily() = families.first();
      return;
    }
  }
  fontFamily() =
      QFontDatabase::families().contains("Liberation Sans") ? "Liberation Sans" : "Sans Serif";
}

QFont windowFont(bool bold) {
  QFont font(fontFamily());
  // A scalable stand-in is a little wider than the original face: it is set a little smaller.
  font.setPointSizeF(fontFamily() == "Liberation Sans" ? 7.75 : 8.25);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void makeToolWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips) {
  window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  window->setWindowTitle(caption);
  window->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  // Tool windows do not end the program when they close; ours are the program's windows.
  window->setAttribute(Qt::WA_QuitOnClose, true);
  window->setFont(windowFont());
}

void centre(QWidget* window, const QWidget* owner) {
  QRect area;
  if (owner) {
    area = owner->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) window->move(area.center() - window->rect().center());
}

}  // namespace tfp::ui
