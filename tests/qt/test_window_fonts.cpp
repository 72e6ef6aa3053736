// The windows' texts in the fonts they are shown in, at the scale the test runs at (CTest runs it
// at 100 % and, with QT_SCALE_FACTOR=2, at 200 %): every text of the window tables fits its box
// without an unplanned line break, and bold texts show bold.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>
#include <utility>

#include "qt/form_window.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/style.h"
#include "qt/window_host.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::addEveryWindowRow;
using testing::GameDir;
using testing::openWindow;
using testing::record;
using testing::startAndShow;

namespace {

// How much the row's label darkens the screen with `text` in it, drawn as the window draws it at
// `scale`: black on white, on one line.
int ink(const forms::Element& row, const QString& text, double scale) {
  const std::unique_ptr<QWidget> widget(makeElement(row, nullptr));
  auto* label = qobject_cast<QLabel*>(widget.get());
  if (!label) return 0;
  label->setText(text);
  label->setWordWrap(false);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  label->setAutoFillBackground(false);
  label->resize(600, 60);
  QImage image(QSize(600, 60) * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += 255 - qGray(image.pixel(x, y));
  }
  return dark;
}

Qt::Alignment alignmentOf(const forms::Element& row) {
  return row.align == forms::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

class WindowFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void theScaleIsTheOneAskedFor() {
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(qApp->devicePixelRatio(), asked);
  }

  // The windows' bitmap face shows every character as typed: the ligatures its font file holds
  // ("TM" as one trade mark sign, "..." as one ellipsis) are not applied.
  void theBitmapFaceShowsEachCharacterAsTyped() {
    loadWindowFont();
    const QFont font = windowFont();
    if (QFontInfo(font).family() != qText(forms::kFontFamily)) {
      QSKIP("the bitmap face is not used at this scale");
    }
    const QFontMetrics metrics(font);
    for (const QString& text : {QString("TM"), QString("..."), QString("q2dm1 TM...")}) {
      int oneByOne = 0;
      for (const QChar character : text) oneByOne += metrics.horizontalAdvance(character);
      QCOMPARE(metrics.horizontalAdvance(text), oneByOne);
    }
  }

  void everyTextFitsItsBoxAndBoldIsBold_data() { addEveryWindowRow(); }
  void everyTextFitsItsBoxAndBoldIsBold() {
    QFETCH(int, window);
    GameDir dir;
    dir.writeOneModSelected(record("ctf"));
    Program program;
    startAndShow(program);
    FormWindow* shown = openWindow(program, static_cast<Window>(window));
    QVERIFY(shown);
    const double scale = qApp->devicePixelRatio();
    // The windows' face at 100 %, where the system has it: the look the tables were made for.
    QFont classic(qText(forms::kFontFamily));
    classic.setPointSizeF(forms::kFontPointSize);
    const bool haveClassic = QFontInfo(classic).family() == classic.family();
    for (const forms::Element& row : shown->form().elements) {
      if (row.kind != forms::Kind::Label && row.kind != forms::Kind::Button) continue;
      const QByteArray name(row.name.data(), static_cast<int>(row.name.size()));
      QWidget* widget = shown->widget(row.name);
      QVERIFY2(widget, name);
      const QFont font = widget->font();
      const QFontInfo shownFace(font);
      // The face Qt found is the one chosen for this scale, in the weight the table says: bold,
      // or, in the bitmap face, its regular weight overstruck.
      const logic::Face chosen = windowFace(scale, row.bold);
      if (chosen.family != "Sans Serif") QCOMPARE(shownFace.family(), qText(chosen.family));
      QVERIFY2(shownFace.bold() == (row.bold && !chosen.overstruck),
               name + " " + shownFace.family().toUtf8());
      if (row.bold) {
        // Bold shows: its label's strokes cover more of the screen than the regular weight's.
        forms::Element regular = row;
        regular.bold = false;
        const QString sample = row.text.empty() ? "Bold and regular" : qText(row.text);
        const int boldInk = ink(row, sample, scale);
        const int regularInk = ink(regular, sample, scale);
        QVERIFY2(boldInk > regularInk * 1.15, name + ": " + QByteArray::number(boldInk) +
                                                  " against " + QByteArray::number(regularInk));
      }
      QVERIFY2(font.underline() == row.underline, name);
      if (row.text.empty()) continue;
      const QString text = qText(row.text);
      const QFontMetricsF metrics(font, widget);
      if (row.kind == forms::Kind::Button) {
        QVERIFY2(metrics.horizontalAdvance(text) <= widget->width(), name);
        continue;
      }

      // The label breaks its text as QLabel does: at spaces, within its width.
      const QRectF box(QPointF(0, 0), QSizeF(widget->size()));
      const auto linesIn = [&](const QFontMetricsF& m) {
        const QRectF used = m.boundingRect(QRectF(0, 0, box.width(), 100000),
                                           int(alignmentOf(row)) | Qt::TextWordWrap, text);
        return std::make_pair(used, qRound(used.height() / m.lineSpacing()));
      };
      const auto [used, lines] = linesIn(metrics);
      const QByteArray seen =
          name + " \"" + text.toUtf8() + "\" needs " + QByteArray::number(used.width()) + " x " +
          QByteArray::number(used.height()) + " in " + QByteArray::number(box.width()) + " x " +
          QByteArray::number(box.height()) + ", " + shownFace.family().toUtf8() + " " +
          QByteArray::number(shownFace.pointSizeF());
      QVERIFY2(used.width() <= box.width(), seen);
      // No line is cut above its baseline.
      QVERIFY2((lines - 1) * metrics.lineSpacing() + metrics.ascent() <= box.height(), seen);
      // It breaks into as many lines as in the windows' own face at 100 %.
      if (haveClassic) {
        const int classicLines = linesIn(QFontMetricsF(classic)).second;
        QVERIFY2(lines == classicLines, seen + ": " + QByteArray::number(lines) + " lines, not " +
                                            QByteArray::number(classicLines));
      }
    }
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::WindowFontsTest)
#include "test_window_fonts.moc"
