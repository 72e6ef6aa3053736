// Small widgets the windows are made of: pictures, clickable labels, single-line text boxes,
// shapes, and list views that mirror a ListBox.
#pragma once

#include <QAbstractListModel>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QValidator>
#include <QWidget>

#include "check.h"
#include "forms/forms.h"
#include "listbox.h"

class QPainter;

namespace tfp::qt {

// A check box's state as Qt shows it.
Qt::CheckState checkState(Check value);

// One of the windows' images for a screen of that device pixel ratio: its raster drawn at 200 % on
// a screen above 100 %, else at 100 %, which paints at the image's own size in either case; a
// null image for none.
QImage imageRaster(forms::Image image, qreal devicePixelRatio);
// The image as a window's icon.
QIcon imageIcon(forms::Image image);
// A pointer made of one of the windows' images, with the image's hot spot.
QCursor imageCursor(forms::Image image);

// A click is a press and a release of the left button over the same element.
class ClickTracker {
 public:
  void press(const QMouseEvent* event);
  // True when the release completes a click on an element of the given size.
  bool release(const QMouseEvent* event, const QRect& rect);
  // A double click: its second press, which comes just before, starts no click.
  void doubleClick() { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// A picture element showing one of the windows' images, fitted into its place.
class Picture : public QWidget {
  Q_OBJECT
 public:
  Picture(QWidget* parent, forms::Fit fit);
  void setImage(forms::Image image);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent*) override { click_.doubleClick(); }

 private:
  forms::Image image_ = forms::Image::None;
  forms::Fit fit_;
  ClickTracker click_;
};

// The two-pixel edge of a classic button, raised or pressed in, and its face: qDrawWinButton's
// pixels, drawn with a fraction of its work where the screen has whole device pixels per pixel.
void drawClassicEdge(QPainter& painter, const QRect& rect, const QPalette& colours, bool pressed);

// A push button drawn as the Windows program's are: a raised face with a two-pixel edge, pressed
// in while it is held down, its caption framed by a dotted line while it has the focus. A few
// rectangles, where the desktop style shades a rounded panel for each button.
class ClassicButton : public QPushButton {
 public:
  ClassicButton(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label of plain text. A bold text in a face the system cannot draw bold is overstruck: drawn
// twice, a pixel apart, in a font that sets each character a pixel wider.
class Label : public QLabel {
 public:
  explicit Label(QWidget* parent) : QLabel(parent) {}
  void setOverstruck(bool overstruck);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool overstruck_ = false;
};

// A label that reports clicks (press and release over it); its text is shown as it stands.
class ClickableLabel : public Label {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent*) override { click_.doubleClick(); }

 private:
  ClickTracker click_;
};

// A text box of one line. What the user types, pastes or drops keeps only what a single-line box
// keeps (the first line, no control characters): the box shows that, and textEdited reports it
// once. Texts the program shows are shown as they stand.
class SingleLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SingleLineEdit(QWidget* parent);
  // Shows a text of the program's state as it stands; reports no edit.
  void showText(const QString& text);

 private:
  class Filter : public QValidator {
   public:
    explicit Filter(SingleLineEdit* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override;

   private:
    SingleLineEdit* box_;
  };

  // What the box held before the edit under way.
  QString shown_;
  bool programSets_ = false;
};

// A shape in one colour: a filled rectangle or ellipse, or a line between the top left and the
// bottom right corner of its place less a pixel on each side.
class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  ShapeWidget(QWidget* parent, forms::Kind kind, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  forms::Kind kind_;
  QColor colour_;
};

// Shows the items of a ListBox without copying them; sync() tells the view when they changed.
class ListBoxModel : public QAbstractListModel {
  Q_OBJECT
 public:
  ListBoxModel(const ListBox& list, QObject* parent);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void sync();

 private:
  const ListBox& list_;
  unsigned long long seenRevision_;
  int rows_;
};

// A list's scroll bar, drawn as classic Windows scroll bars are, to go with the buttons: raised
// arrow buttons and thumb on a plain track, in flat colours. (The desktop style shades its track,
// and Qt fills a shaded area that tall on a pool of threads it starts for it at the first paint:
// that cost more than the rest of the list.) The desktop style still places the parts and takes
// the clicks.
class ClassicScrollBar : public QScrollBar {
 public:
  ClassicScrollBar(Qt::Orientation orientation, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A single-selection list view over a ListBox, which it shows once it is given one (a hidden view,
// or one whose list is empty, connects to the items when it shows some: that costs as much as
// making the view).
// Its rows are all one line high, so it places them by arithmetic: the toolkit's list view would
// walk every row to lay them out, which for ten thousand maps costs more than the rest of the
// window's start. The scroll bar counts whole rows, as in a list box.
class ListBoxView : public QListView {
  Q_OBJECT
 public:
  ListBoxView(QWidget* parent, const QColor& background, const QColor& text);
  // The list to show, for the view's whole life (setting the same list again changes nothing); it
  // shows at the next refresh.
  void setList(const ListBox& list);
  // Shows the list's items and selection; raises no signal.
  void refresh();

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;

 protected:
  // The rows in view; a list with the focus shows a dotted frame inside its edge, in the colour
  // of its text.
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The user selects items but never clears the selection (a Ctrl+click on the selected item or
  // a click below the last one would): only the program leaves a list without one.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 signals:
  // The user selected a row (-1: none).
  void rowSelected(int row);

 private:
  int rowCount() const;
  // The height of every row, in pixels (at least 1).
  int rowHeight() const;
  // How many whole rows the view shows at its present size.
  int rowsShown() const;
  int topRow() const;
  // The row at that height in the viewport (rows above the first count as the top row).
  int rowAt(int y) const;
  void updateScrollRange();
  // Whether the view must show the list's items now: it is shown, and the list has some.
  bool needsModel() const;
  // Shows the list given: a model over it.
  void takeList();

  const ListBox* list_ = nullptr;
  ListBoxModel* model_ = nullptr;
  mutable int rowHeight_ = 0;  // 0: not measured yet
};

}  // namespace tfp::qt
