// Every window on screen against its form: each element a widget of its kind, in its holder, at
// its place, with its tool tip, its state at the start, its drawing order and its tab order.
#include <qdrawutil.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <map>

#include "launch.h"
#include "logic/focus_order.h"
#include "logic/launch_menu.h"
#include "qt/focus_frame.h"
#include "qt/form_window.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/style.h"
#include "qt/widgets.h"
#include "view_fixture.h"

namespace tfp::qt {

using testing::addEveryWindowRow;
using testing::GameDir;
using testing::openWindow;
using testing::record;
using testing::startAndShow;

namespace {

// Whether the widget is what the builder makes for the row's kind.
bool madeAsItsKind(const forms::Element& row, const QWidget* widget) {
  switch (row.kind) {
    case forms::Kind::List:
      return qobject_cast<const ListBoxView*>(widget);
    case forms::Kind::TextBox:
      return qobject_cast<const SingleLineEdit*>(widget);
    case forms::Kind::CheckBox:
      return qobject_cast<const QCheckBox*>(widget);
    case forms::Kind::Label:
      return qobject_cast<const QLabel*>(widget) &&
             (row.forCheckBox.empty() || qobject_cast<const ClickableLabel*>(widget));
    case forms::Kind::Button:
      return qobject_cast<const QPushButton*>(widget);
    case forms::Kind::Picture:
      return qobject_cast<const Picture*>(widget);
    case forms::Kind::Strip:
    case forms::Kind::Ellipse:
    case forms::Kind::Bar:
    case forms::Kind::Line:
      return qobject_cast<const ShapeWidget*>(widget);
    case forms::Kind::Panel:
    case forms::Kind::Holder:
      return widget->metaObject() == &QWidget::staticMetaObject;
  }
  return false;
}

// The names of a holder's element widgets, bottom first, as Qt stacks them.
QStringList stackedNames(const FormWindow& window, const QWidget* holder) {
  QStringList names;
  for (const QObject* child : holder->children()) {
    for (const FormWindow::Part& part : window.parts()) {
      if (part.widget == child) names.append(part.widget->objectName());
    }
  }
  return names;
}

QStringList names(const std::vector<const forms::Element*>& rows) {
  QStringList names;
  for (const forms::Element* row : rows) names.append(qText(row->name));
  return names;
}

// The widgets that take the focus by Tab, in the order of the window's focus chain, from `first`.
QStringList focusChain(const FormWindow& window, QWidget* first) {
  QStringList chain;
  QWidget* widget = first;
  do {
    const bool internal = widget->inherits("QScrollBar") || !widget->parentWidget() ||
                          widget->parentWidget()->inherits("QAbstractScrollArea");
    if (widget != &window && !internal && (widget->focusPolicy() & Qt::TabFocus)) {
      chain.append(widget->objectName());
    }
    widget = widget->nextInFocusChain();
  } while (widget != first);
  return chain;
}

}  // namespace

class FormWindowsTest : public QObject {
  Q_OBJECT

 private:
  // The window of the row's form: the main window, or a dialog opened over it.

  // How an element looks in its window: its place, and a check box's focus frame around it.
  static QImage lookOf(FormWindow* window, std::string_view name) {
    const QWidget* element = window->widget(name);
    const int frame = qobject_cast<const QCheckBox*>(element) ? FocusFrame::kGap + 1 : 0;
    return window
        ->grab(QRect(element->mapTo(window, QPoint(0, 0)), element->size())
                   .adjusted(-frame, -frame, frame, frame))
        .toImage();
  }

 private slots:
  void everyElementIsBuiltFromItsRow_data() { addEveryWindowRow(); }
  void everyElementIsBuiltFromItsRow() {
    QFETCH(int, window);
    GameDir dir;
    dir.writeOneModSelected(record("ctf"));
    Program program;
    startAndShow(program);
    FormWindow* shown = openWindow(program, static_cast<Window>(window));
    QVERIFY(shown);
    const forms::Form& form = forms::formOf(static_cast<Window>(window));
    QCOMPARE(&shown->form(), &form);
    QCOMPARE(shown->objectName(), qText(form.name));
    QCOMPARE(shown->windowTitle(), qText(form.caption));
    QCOMPARE(shown->size(), QSize(forms::twipsToPixels(form.clientWidth),
                                  forms::twipsToPixels(form.clientHeight)));
    QCOMPARE(shown->parts().size(), form.elements.size());
    for (const forms::Element& row : form.elements) {
      const QByteArray name(row.name.data(), static_cast<int>(row.name.size()));
      QWidget* widget = shown->widget(row.name);
      QVERIFY2(widget, name);
      QVERIFY2(madeAsItsKind(row, widget), name);
      QCOMPARE(widget->objectName(), QString(name));
      QCOMPARE(widget->parentWidget(), row.parent.empty() ? shown : shown->widget(row.parent));
      if (row.kind == forms::Kind::Line) {
        const QRect ends = pixelRect(row.place);
        QVERIFY2(widget->geometry().contains(ends.topLeft()), name);
        QVERIFY2(widget->geometry().contains(ends.topLeft() + QPoint(ends.width(), ends.height())),
                 name);
      } else {
        QCOMPARE(widget->geometry(), pixelRect(row.place));
      }
      // START SERVER's images show the command line a click runs as their tool tip.
      const bool launchImage =
          window == int(Window::Main) && (row.name == "Picture2" || row.name == "Picture3");
      if (launchImage) {
        QCOMPARE(testing::toolTipShown(widget),
                 QString::fromStdString(logic::launchToolTip(program.launcher())));
      } else {
        QCOMPARE(widget->toolTip(), qText(row.toolTip));
      }
      if (window != int(Window::Main)) {  // the main window shows its state before it opens
        QVERIFY2(widget->isHidden() == !row.visible, name);
        QVERIFY2(widget->isEnabled() == row.enabled, name);
      }
    }
    // The drawing order of the window and of each element that holds others.
    QCOMPARE(stackedNames(*shown, shown), names(forms::drawingOrder(form)));
    for (const forms::Element& row : form.elements) {
      const auto held = forms::drawingOrder(form, row.name);
      if (!held.empty()) QCOMPARE(stackedNames(*shown, shown->widget(row.name)), names(held));
    }
    // The focus chain follows the tab order.
    const auto tabOrder = forms::tabOrder(form);
    if (!tabOrder.empty()) {
      QCOMPARE(focusChain(*shown, shown->widget(tabOrder.front()->name)), names(tabOrder));
    }
  }

  void everyFocusedElementShowsItsFocus_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << int(Window::Main);
    QTest::newRow("add map") << int(Window::AddMap);
    QTest::newRow("add mod") << int(Window::AddMod);
  }
  // Every element that Tab reaches looks different while it has the focus (a text box by its
  // caret, a check box by the frame around it, a list by a dotted frame inside its edge), and as
  // before once the focus has gone.
  void everyFocusedElementShowsItsFocus() {
    QFETCH(int, window);
    GameDir dir;
    dir.writeOneModSelected(record("ctf"));  // the mod loaded: all on
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm1/q2dm2/"});
    Program program;
    startAndShow(program);
    FormWindow* shown = openWindow(program, static_cast<Window>(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const auto ring = logic::tabRing(shown->form(), [shown](const forms::Element& row) {
      const QWidget* w = shown->widget(row.name);
      return w->isEnabled() && w->isVisibleTo(shown);
    });
    QVERIFY(!ring.empty());
    const auto look = [shown](std::string_view name) { return lookOf(shown, name); };
    // Each element's look while no element has the focus, after a first Tab has shown that the
    // keyboard moves it; then round the ring with Tab; then with the focus gone again.
    const auto looks = [&] {
      std::map<std::string_view, QImage> all;
      for (std::string_view name : ring) all[name] = look(name);
      return all;
    };
    shown->widget(ring.back())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::focusWidget()->clearFocus();
    const std::map<std::string_view, QImage> unfocused = looks();
    std::map<std::string_view, QImage> focused;
    shown->widget(ring.back())->setFocus(Qt::TabFocusReason);
    for (std::string_view name : ring) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), shown->widget(name));
      focused[name] = look(name);
    }
    QApplication::focusWidget()->clearFocus();
    QVERIFY(looks() == unfocused);
    for (std::string_view name : ring) QVERIFY2(focused[name] != unfocused.at(name), name.data());
  }

  void theFocusAWindowOpensWithShows_data() { everyFocusedElementShowsItsFocus_data(); }
  // Before any key is pressed: the empty mod list of the main window, the add-map dialog's text
  // box, the add-mod dialog's third option box.
  void theFocusAWindowOpensWithShows() {
    QFETCH(int, window);
    GameDir dir;
    dir.writeLines("tvnFiles/settings.tvn", {"-1", "-1", "", "S"});
    Program program;
    startAndShow(program);
    FormWindow* shown = openWindow(program, static_cast<Window>(window));
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const std::string_view opensWith = shown->form().focus;
    QTRY_COMPARE(QApplication::focusWidget(), shown->widget(opensWith));
    const QImage focused = lookOf(shown, opensWith);
    QApplication::focusWidget()->clearFocus();
    QVERIFY(lookOf(shown, opensWith) != focused);
  }

  // The shapes are the window's background to its image button, as its own surface is.
  void aShapeIsBackgroundToTheImageButton() {
    GameDir dir;
    Program program;
    MainWindow& w = startAndShow(program);
    QWidget* hover = w.widget("Picture3");
    for (const char* shape : {"ellipse", "bar", "Text1Strip", "scfgfileStrip"}) {
      QTest::mouseMove(w.widget("Picture2"));
      QVERIFY2(hover->isVisible(), shape);
      QWidget* widget = w.widget(shape);
      // A point of the shape that no other element covers.
      const QPoint at = shape == std::string_view("ellipse") ? QPoint(20, 470)
                        : shape == std::string_view("bar")   ? QPoint(120, 470)
                                                             : widget->geometry().topLeft();
      QCOMPARE(w.elementAt(at).widget, widget);
      QTest::mouseMove(&w, at);
      QVERIFY2(!hover->isVisible(), shape);
    }
  }

  // Every image is drawn from its raster at the screen's scale and paints at the image's own size;
  // its pixels stay the image's after the decoder's are gone.
  void everyImageHasItsRasterAtBothScales() {
    for (int i = static_cast<int>(forms::Image::Banner);
         i <= static_cast<int>(forms::Image::HandCursor); ++i) {
      const auto image = static_cast<forms::Image>(i);
      const forms::ImageInfo& info = forms::imageInfo(image);
      for (const qreal ratio : {1.0, 1.25, 2.0}) {
        const int scale = ratio > 1.0 ? 2 : 1;
        const QImage pixels = imageRaster(image, ratio);
        const QByteArray what =
            QByteArray(info.stem.data(), info.stem.size()) + " at " + QByteArray::number(ratio);
        QVERIFY2(!pixels.isNull(), what);
        QCOMPARE(pixels.size(), QSize(info.width, info.height) * scale);
        QCOMPARE(pixels.deviceIndependentSize(), QSizeF(info.width, info.height));
        // Some pixel of the middle row is drawn (none of the images is blank there).
        bool drawn = false;
        for (int x = 0; x < pixels.width() && !drawn; ++x) {
          drawn = qAlpha(pixels.pixel(x, pixels.height() / 2)) > 0;
        }
        QVERIFY2(drawn, what);
      }
    }
    QVERIFY(imageRaster(forms::Image::None, 1.0).isNull());
  }

  // A classic button's edge has the toolkit's classic pixels at every scale, raised and pressed,
  // from the smallest button with a face up.
  void aClassicEdgeIsTheToolkitsOwn() {
    const QPalette colours = QApplication::palette();
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
      for (const bool pressed : {false, true}) {
        for (const QSize size : {QSize(5, 5), QSize(6, 23), QSize(40, 17), QSize(81, 25)}) {
          QImage expected(QSize(90, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
          expected.setDevicePixelRatio(ratio);
          expected.fill(Qt::magenta);
          QImage drawn = expected;
          const QRect place(QPoint(3, 4), size);
          {
            QPainter painter(&expected);
            qDrawWinButton(&painter, place, colours, pressed, &colours.brush(QPalette::Button));
          }
          {
            QPainter painter(&drawn);
            drawClassicEdge(painter, place, colours, pressed);
          }
          QVERIFY2(drawn == expected, QByteArray::number(ratio) + (pressed ? " pressed " : " ") +
                                          QByteArray::number(size.width()) + "x" +
                                          QByteArray::number(size.height()));
        }
      }
    }
  }

  // Ctrl+Return starts the server only while the launch button is enabled.
  void theLaunchKeyFollowsTheLaunchButton() {
    GameDir dir;
    dir.installStandIn();
    QDir(dir.path()).mkdir("ctf");
    QDir(dir.path()).mkdir("dm");
    dir.writeLines("tvnFiles/maps.tvn", {"q2dm1/"});
    dir.writeLines("tvnFiles/mods.tvn", {"ctf/dm/"});
    dir.writeLines("tvnFiles/ctf.tvn", record("ctf"));
    dir.writeLines("tvnFiles/dm.tvn", record("dm"));
    dir.writeLines("tvnFiles/settings.tvn", {"0", "0", "", "S"});
    Program program;
    MainWindow& w = startAndShow(program);
    // "Add mod to list" turns the mod controls and the launch button off; its dialog goes again.
    QTest::mouseClick(w.widget("Command6"), Qt::LeftButton);
    QVERIFY(!w.widget("Picture2")->isEnabled());
    program.host().dialog(Window::AddMod)->close();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Return, Qt::ControlModifier);
    QTest::qWait(300);  // time for a start, were there one
    QVERIFY(!QFileInfo::exists(dir.path("standin-game.log")));
    // A mod loaded turns it on again, and the key starts the server.
    auto* mods = w.widget<ListBoxView>("List2");
    QTest::mouseClick(mods->viewport(), Qt::LeftButton, {},
                      mods->visualRect(mods->model()->index(1, 0)).center());
    QVERIFY(w.widget("Picture2")->isEnabled());
    QTest::keyClick(&w, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(dir.waitForStandInLog().endsWith("maps.txt:dm\nmap:q2dm1\nend\n"));
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::FormWindowsTest)
#include "test_form_windows.moc"
