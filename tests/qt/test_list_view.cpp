// The list view places its rows by arithmetic: these check that it shows, scrolls to, moves
// through and clicks the rows a list box would, in a list long enough to scroll.
#include <QAccessible>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "listbox.h"
#include "qt/widgets.h"

namespace tfp::qt {

namespace {

constexpr int kItems = 1000;

// Items in the list's own order, "item0000" to "item0999".
ListBox numberedList() {
  ListBox list(ListBox::Order::Insertion);
  std::vector<std::string> items;
  for (int i = 0; i < kItems; ++i) {
    std::string number = std::to_string(i);
    items.push_back("item" + std::string(4 - number.size(), '0') + number);
  }
  list.addItems(std::move(items));
  return list;
}

// A view of the list, about ten rows high.
struct ShownList {
  ListBox list = numberedList();
  ListBoxView view{nullptr, Qt::white, Qt::black};

  explicit ShownList(int selected = -1) {
    view.setGeometry(100, 100, 160, 140);
    view.setList(list);
    if (selected >= 0) list.setSelectedIndex(selected);
    view.refresh();  // before the view is shown, as the windows do at their start
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
  }

  QModelIndex index(int row) const { return view.model()->index(row, 0); }
  int rowHeight() const { return view.visualRect(index(0)).height(); }
  int rowsShown() const { return view.viewport()->height() / rowHeight(); }
  int selectedRow() const {
    const QModelIndexList rows = view.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  // Whether the row lies wholly in the viewport, and is the row found at its middle.
  bool wholeInView(int row) const {
    const QRect place = view.visualRect(index(row));
    return view.viewport()->rect().contains(place) && view.indexAt(place.center()) == index(row);
  }
};

}  // namespace

class ListViewTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsFollowOneAnotherAtOneHeight() {
    ShownList shown;
    const int height = shown.rowHeight();
    QVERIFY(height >= shown.view.fontMetrics().height());
    QCOMPARE(shown.view.visualRect(shown.index(0)).top(), 0);
    QCOMPARE(shown.view.visualRect(shown.index(3)).top(), 3 * height);
    QCOMPARE(shown.view.visualRect(shown.index(3)).width(), shown.view.viewport()->width());
    QCOMPARE(shown.view.indexAt({5, 3 * height + height / 2}), shown.index(3));
    QVERIFY(!shown.view.indexAt({shown.view.viewport()->width(), 0}).isValid());
    // The bar counts rows: at its end, the last row is the last one in view.
    QScrollBar* bar = shown.view.verticalScrollBar();
    QCOMPARE(bar->maximum(), kItems - shown.rowsShown());
    bar->setValue(bar->maximum());
    QVERIFY(shown.wholeInView(kItems - 1));
    QCOMPARE(shown.view.visualRect(shown.index(bar->maximum())).top(), 0);
  }

  // The program selects a row far down before the window is first shown: it is in view.
  void aRowSelectedBeforeTheViewIsShownIsInView() {
    ShownList shown(600);
    QCOMPARE(shown.selectedRow(), 600);
    QVERIFY(shown.wholeInView(600));
    QVERIFY(!shown.wholeInView(600 - shown.rowsShown()));
  }

  void keysMoveTheSelectionAndKeepItInView_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rowsBack");  // the row reached: kItems - rowsBack when negative
    QTest::addColumn<int>("pagesOf");   // ... plus this many pages of (rows shown - 1)
    QTest::newRow("down") << 10 << int(Qt::Key_Down) << 11 << 0;
    QTest::newRow("up") << 10 << int(Qt::Key_Up) << 9 << 0;
    QTest::newRow("up at the first row") << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("down at the last row") << kItems - 1 << int(Qt::Key_Down) << kItems - 1 << 0;
    QTest::newRow("end") << 10 << int(Qt::Key_End) << kItems - 1 << 0;
    QTest::newRow("home") << 700 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("page down") << 10 << int(Qt::Key_PageDown) << 10 << 1;
    QTest::newRow("page up") << 700 << int(Qt::Key_PageUp) << 700 << -1;
    QTest::newRow("page up near the top") << 2 << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("page down near the end")
        << kItems - 2 << int(Qt::Key_PageDown) << kItems - 1 << 0;
  }
  void keysMoveTheSelectionAndKeepItInView() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, rowsBack);
    QFETCH(int, pagesOf);
    ShownList shown(from);
    const int expected = rowsBack + pagesOf * (shown.rowsShown() - 1);
    QSignalSpy reported(&shown.view, &ListBoxView::rowSelected);
    QTest::keyClick(&shown.view, static_cast<Qt::Key>(key));
    QCOMPARE(shown.selectedRow(), expected);
    QVERIFY(shown.wholeInView(expected));
    QCOMPARE(reported.size(), expected == from ? 0 : 1);
  }

  // After the list was scrolled, a click selects the row under the pointer and reports it.
  void aClickSelectsTheRowUnderThePointer() {
    ShownList shown(0);
    shown.view.verticalScrollBar()->setValue(300);
    QVERIFY(!shown.wholeInView(0));
    QSignalSpy reported(&shown.view, &ListBoxView::rowSelected);
    const QPoint third(10, 2 * shown.rowHeight() + shown.rowHeight() / 2);
    QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(shown.selectedRow(), 302);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().first().toInt(), 302);
  }

  // A list in a hidden panel takes its list when the panel is first shown: its rows, its
  // selection in view and its scroll range are there at once.
  void aListInAHiddenPanelShowsItsListWhenShown() {
    ListBox list = numberedList();
    QWidget window;
    window.setGeometry(100, 100, 300, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 200, 200);
    panel->hide();
    auto* view = new ListBoxView(panel, Qt::white, Qt::black);
    view->setGeometry(10, 10, 160, 140);
    view->setList(list);
    list.setSelectedIndex(500);
    view->refresh();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    panel->show();
    QCOMPARE(view->model()->rowCount(), kItems);
    const QModelIndex selected = view->model()->index(500, 0);
    QVERIFY(view->selectionModel()->isSelected(selected));
    QVERIFY(view->viewport()->rect().contains(view->visualRect(selected)));
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
  }

  // An empty list is drawn with nothing behind it: clicks and keys on it do nothing, and the
  // items that come later show at once, the selection in view.
  void anEmptyListShowsItemsAsTheyCome() {
    ListBox list(ListBox::Order::Insertion);
    ListBoxView view(nullptr, Qt::white, Qt::black);
    view.setGeometry(100, 100, 160, 140);
    view.setList(list);
    view.refresh();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!view.model());
    // A screen reader finds an empty list.
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(described);
    QCOMPARE(described->role(), QAccessible::List);
    QCOMPARE(described->childCount(), 0);
    if (QAccessibleTableInterface* table = described->tableInterface()) {
      QCOMPARE(table->rowCount(), 0);
      QCOMPARE(table->selectedCellCount(), 0);
    }
    QSignalSpy reported(&view, &ListBoxView::rowSelected);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(reported.size(), 0);
    list.addItems(numberedList().items());
    list.setSelectedIndex(500);
    view.refresh();
    QCOMPARE(view.model()->rowCount(), kItems);
    const QModelIndex selected = view.model()->index(500, 0);
    QVERIFY(view.selectionModel()->isSelected(selected));
    QVERIFY(view.viewport()->rect().contains(view.visualRect(selected)));
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
  }

  // The scroll bar is drawn where it takes clicks: its down arrow, pressed, scrolls a row and
  // shows pressed in while it is held.
  void theScrollBarsArrowScrollsAndShowsPressed() {
    ShownList shown;
    QScrollBar* bar = shown.view.verticalScrollBar();
    QVERIFY(dynamic_cast<ClassicScrollBar*>(bar));
    // The down arrow is the square at the bar's end; its panel's edge is a pixel inside it.
    const QPoint edge(1, bar->height() - bar->width() + 1);
    const QPoint arrow(bar->width() / 2, bar->height() - bar->width() / 2);
    const auto edgeLightness = [&] { return bar->grab().toImage().pixelColor(edge).lightness(); };
    const int raised = edgeLightness();
    QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
    QCOMPARE(bar->value(), 1);
    const int held = edgeLightness();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
    QVERIFY2(held < raised, QByteArray::number(held) + " against " + QByteArray::number(raised));
    QCOMPARE(edgeLightness(), raised);
  }
};

}  // namespace tfp::qt

QTEST_MAIN(tfp::qt::ListViewTest)
#include "test_list_view.moc"
