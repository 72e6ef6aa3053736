#include "qt/form_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <set>

#include "logic/focus_order.h"
#include "qt/focus_frame.h"
#include "qt/style.h"
#include "qt/widgets.h"

namespace tfp::qt {
namespace {

using forms::Element;
using forms::Kind;

bool isRgb(const forms::Colour& colour) {
  return colour.source == forms::Colour::Source::Rgb;
}

// Fills the widget's background with the row's colour, when it has one of its own.
void fillBackground(QWidget* widget, const forms::Colour& colour) {
  if (!isRgb(colour)) return;
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, qColor(colour));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

Qt::Alignment labelAlignment(forms::Align align) {
  return align == forms::Align::Centre ? Qt::AlignHCenter | Qt::AlignTop
                                       : Qt::AlignLeft | Qt::AlignTop;
}

Qt::Alignment textBoxAlignment(forms::Align align) {
  return align == forms::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

// A label that a click reaches: a check box's label, or a link (a label with a pointer of its
// own). Other labels leave clicks to whatever lies below them.
bool takesClicks(const Element& row) {
  return !row.forCheckBox.empty() || row.cursor != forms::Image::None;
}

QWidget* makeLabel(const Element& row, QWidget* parent) {
  QLabel* label = takesClicks(row) ? new ClickableLabel(parent) : new QLabel(parent);
  label->setTextFormat(Qt::PlainText);  // names from the data folder are shown as they stand
  label->setText(qText(row.text));
  label->setWordWrap(row.wordWrap);
  label->setAlignment(labelAlignment(row.align));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, qColor(row.foreground, p.color(QPalette::WindowText)));
  label->setPalette(p);
  fillBackground(label, row.background);
  return label;
}

QWidget* makeTextBox(const Element& row, QWidget* parent) {
  auto* box = new SingleLineEdit(parent);
  const QPalette p = box->palette();
  box->setStyleSheet(fieldStyleSheet(qColor(row.background, p.color(QPalette::Base)),
                                     qColor(row.foreground, p.color(QPalette::Text))));
  box->setFrame(false);
  box->setAlignment(textBoxAlignment(row.align));
  if (row.maxLength > 0) box->setMaxLength(row.maxLength);
  box->showText(qText(row.text));
  return box;
}

QWidget* makeList(const Element& row, QWidget* parent) {
  const QPalette p = parent->palette();
  return new ListBoxView(parent, qColor(row.background, p.color(QPalette::Base)),
                         qColor(row.foreground, p.color(QPalette::Text)));
}

QWidget* makePicture(const Element& row, QWidget* parent) {
  auto* picture = new SvgPicture(parent, row.fit);
  picture->setImage(row.image);
  fillBackground(picture, row.background);
  return picture;
}

QWidget* makeShape(const Element& row, QWidget* parent) {
  const forms::Colour& colour = row.kind == Kind::Line ? row.foreground : row.background;
  return new ShapeWidget(parent, row.kind, qColor(colour));
}

QWidget* makePlain(const Element& row, QWidget* parent) {
  auto* widget = new QWidget(parent);
  fillBackground(widget, row.background);
  return widget;
}

QWidget* makeOfKind(const Element& row, QWidget* parent) {
  switch (row.kind) {
    case Kind::List:
      return makeList(row, parent);
    case Kind::TextBox:
      return makeTextBox(row, parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::Label:
      return makeLabel(row, parent);
    case Kind::Button:
      return new QPushButton(qText(row.text), parent);
    case Kind::Picture:
      return makePicture(row, parent);
    case Kind::Strip:
    case Kind::Ellipse:
    case Kind::Bar:
    case Kind::Line:
      return makeShape(row, parent);
    case Kind::Panel:
    case Kind::Holder:
      break;
  }
  return makePlain(row, parent);
}

// A line's place reaches from one end to the other; its widget holds both ends and a pixel around
// them, where the pen reaches on a scaled screen.
QRect placeOf(const Element& row) {
  const QRect place = pixelRect(row.place);
  return row.kind == Kind::Line ? place.adjusted(-1, -1, 2, 2) : place;
}

}  // namespace

QWidget* makeElement(const Element& row, QWidget* parent) {
  QWidget* widget = makeOfKind(row, parent);
  widget->setObjectName(qText(row.name));
  widget->setGeometry(placeOf(row));
  if (row.bold || row.underline) widget->setFont(windowFont(row.bold, row.underline));
  if (!row.toolTip.empty()) widget->setToolTip(qText(row.toolTip));
  if (row.cursor != forms::Image::None) widget->setCursor(imageCursor(row.cursor));
  if (!row.enabled) widget->setEnabled(false);
  if (!row.visible) widget->hide();
  return widget;
}

FormWindow::FormWindow(const forms::Form& form) : form_(form), parts_(form.elements.size()) {
  makeToolWindow(this, form);
  if (form.backgroundImage != forms::Image::None) {
    background_.load(imageResource(form.backgroundImage));
  }
  build();
  new FocusFrame(this);
  if (!form.focus.empty()) setFocusProxy(widget(form.focus));
  trackPointer();
}

void FormWindow::build() {
  // The elements that take the focus first, in the tab order: Qt's focus chain follows the order
  // in which widgets are made. Then the others, each after the element that holds it.
  for (const Element* row : forms::tabOrder(form_)) make(*row);
  for (const Element& row : form_.elements) make(row);
  std::set<std::string_view> holders = {{}};
  for (const Element& row : form_.elements) holders.insert(row.parent);
  for (std::string_view holder : holders) stack(holder);
}

QWidget* FormWindow::make(const Element& row) {
  Part& part = parts_[static_cast<std::size_t>(&row - form_.elements.data())];
  if (part.widget) return part.widget;
  const Element* holder = row.parent.empty() ? nullptr : forms::findElement(form_, row.parent);
  QWidget* parent = holder ? make(*holder) : this;
  part = {&row, makeElement(row, parent)};
  return part.widget;
}

void FormWindow::stack(std::string_view parent) {
  for (const Element* row : forms::drawingOrder(form_, parent)) widget(row->name)->raise();
}

void FormWindow::trackPointer() {
  setMouseTracking(true);
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

QWidget* FormWindow::widget(std::string_view name) const {
  for (const Part& part : parts_) {
    if (part.row && part.row->name == name) return part.widget;
  }
  return nullptr;
}

FormWindow::Part FormWindow::elementAt(const QPoint& windowPos) const {
  QWidget* under = childAt(windowPos);
  while (under && under->parentWidget() != this) under = under->parentWidget();
  if (!under) return {};
  for (const Part& part : parts_) {
    if (part.widget == under) return part;
  }
  return {nullptr, under};
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    emit pointerMoved(mapFromGlobal(move->globalPosition().toPoint()));
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!background_.isValid()) return;
  // The image at its own size from the top left, cut at the window's edges.
  QPainter painter(this);
  background_.render(&painter, QRectF(QPointF(0, 0), background_.defaultSize()));
}

bool FormWindow::focusNextPrevChild(bool next) {
  std::string_view from;
  for (const Part& part : parts_) {
    if (part.row && part.widget == focusWidget()) from = part.row->name;
  }
  const auto canHold = [this](const Element& row) {
    const QWidget* w = widget(row.name);
    return w && w->isEnabled() && w->isVisibleTo(this);
  };
  const std::string_view to = next ? logic::nextInTabOrder(form_, from, canHold)
                                   : logic::previousInTabOrder(form_, from, canHold);
  if (to.empty()) return false;
  widget(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace tfp::qt
