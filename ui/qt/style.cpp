#include "qt/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace tfp::qt {
namespace {

QString& fontFamily() {
  static QString family = qText(forms::kFontFamily);
  return family;
}

// The scalable stand-in for the window font where the original face is missing.
constexpr const char* kScalableFamily = "Liberation Sans";

}  // namespace

QRect pixelRect(const forms::Rect& twips) {
  const forms::Rect pixels = forms::toPixels(twips);
  return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

QColor qColor(const forms::Colour& colour, const QColor& fallback) {
  using Source = forms::Colour::Source;
  switch (colour.source) {
    case Source::Rgb:
      return QColor(colour.r, colour.g, colour.b);
    case Source::Highlight3D:
      return QApplication::palette().color(QPalette::Light);
    case Source::Default:
    case Source::Transparent:
      break;
  }
  return fallback;
}

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fieldStyleSheet(const QColor& background, const QColor& text) {
  return QString(
             "QLineEdit { background: %1; color: %2; border: none; padding: 0px; }"
             "QLineEdit:disabled { color: %3; }")
      .arg(background.name(), text.name(), background.darker(178).name());
}

void loadWindowFont() {
  if (QFontDatabase::families().contains(fontFamily())) return;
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
      QFontDatabase::families().contains(kScalableFamily) ? kScalableFamily : "Sans Serif";
}

QFont windowFont(bool bold, bool underline) {
  QFont font(fontFamily());
  // A scalable stand-in is a little wider than the original face: it is set a little smaller.
  font.setPointSizeF(fontFamily() == kScalableFamily ? forms::kFontPointSize - 0.5
                                                     : forms::kFontPointSize);
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void makeToolWindow(QWidget* window, const forms::Form& form) {
  window->setObjectName(qText(form.name));
  window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  window->setWindowTitle(qText(form.caption));
  window->setFixedSize(forms::twipsToPixels(form.clientWidth),
                       forms::twipsToPixels(form.clientHeight));
  // Tool windows do not end the program when they close; ours are the program's windows.
  window->setAttribute(Qt::WA_QuitOnClose, true);
  window->setFont(windowFont());
  if (form.background.source == forms::Colour::Source::Rgb) {
    QPalette p = window->palette();
    const QColor background = qColor(form.background);
    p.setColor(QPalette::Window, background);
    // What the form leaves uncoloured writes in the colour that reads on its background.
    p.setColor(QPalette::WindowText, background.lightness() < 128 ? Qt::white : Qt::black);
    window->setPalette(p);
    window->setAutoFillBackground(true);
  }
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

}  // namespace tfp::qt
