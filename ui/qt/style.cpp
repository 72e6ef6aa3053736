#include "qt/style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace tfp::qt {
namespace {

// The windows' bitmap face from Debian's fonts-wine, which fontconfig does not list.
constexpr const char* kClassicFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

bool systemHas(std::string_view family) {
  if (family == "Sans Serif") return true;  // Qt's name for the system's plain sans-serif
  return QFontDatabase::families().contains(qText(family));
}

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

void colourField(QPalette& palette, const QColor& background, const QColor& text) {
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, background);
    palette.setColor(group, QPalette::Text,
                     group == QPalette::Disabled ? background.darker(178) : text);
  }
}

void loadWindowFont() {
  // Its bitmaps serve 96 dpi only: a scaled screen never uses it.
  if (qApp->devicePixelRatio() <= 1.0 && !systemHas(forms::kFontFamily)) {
    QFontDatabase::addApplicationFont(kClassicFaceFile);
  }
}

logic::Face windowFace(double scale, bool bold) {
  // Qt draws the bitmap face in its one weight only.
  return logic::windowFace(scale, bold, {systemHas, false});
}

QFont windowFont(bool bold, bool underline) {
  const logic::Face face = windowFace(qApp->devicePixelRatio(), bold);
  QFont font(qText(face.family));
  font.setPointSizeF(face.pointSize);
  if (face.overstruck) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);  // the overstrike's pixel
  } else {
    font.setBold(bold);
  }
  font.setUnderline(underline);
  // The bitmap face is drawn character by character, as Windows draws it: its file's ligatures
  // would show "TM" as one trade mark sign and "..." as one ellipsis. Qt then also skips the
  // shaping of Latin text, most of the work of drawing a short one.
  const bool bitmapFace = face.family == forms::kFontFamily;
  font.setStyleHint(QFont::SansSerif, bitmapFace ? QFont::PreferNoShaping : QFont::PreferDefault);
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
