#include "qt/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <set>

#include "forms/accessibility.h"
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
  Label* label = takesClicks(row) ? new ClickableLabel(parent) : new Label(parent);
  label->setTextFormat(Qt::PlainText);  // names from the data folder are shown as they stand
  label->setText(qText(row.text));
  label->setWordWrap(row.wordWrap);
  label->setAlignment(labelAlignment(row.align));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, qColor(row.foreground, p.color(QPalette::WindowText)));
  label->setPalette(p);
  fillBackground(label, row.background);
  label->setOverstruck(windowFace(qApp->devicePixelRatio(), row.bold).overstruck);
  return label;
}

QWidget* makeTextBox(const Element& row, QWidget* parent) {
  auto* box = new SingleLineEdit(parent);
  QPalette p = box->palette();
  colourField(p, qColor(row.background, p.color(QPalette::Base)),
              qColor(row.foreground, p.color(QPalette::Text)));
  box->setPalette(p);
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
  auto* picture = new Picture(parent, row.fit);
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
      return new ClassicButton(qText(row.text), parent);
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

// What a screen reader is told of an element, as its window keeps it for the interfaces below;
// none for a widget outside the program's windows, or before its window is built.
std::optional<forms::AccessibleRole> describedRole(const QWidget* widget) {
  const auto* window = qobject_cast<const FormWindow*>(widget->window());
  return window ? window->accessibleRole(widget) : std::nullopt;
}

bool isDecoration(const QWidget* widget) {
  return describedRole(widget) == forms::AccessibleRole::Decoration;
}

// An element's interface whose children leave out the decorations, so that nothing unnamed is
// left in the tree: the windows, the panels and the banner that hold elements, and the elements
// that Qt gives no role of their own (image buttons and tabs, the link).
class ElementAccessible : public QAccessibleWidget {
 public:
  ElementAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text kind) const override {
    const auto* window = qobject_cast<const FormWindow*>(widget()->window());
    if (kind == QAccessible::Description && window) return window->toolTipOf(widget());
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = children();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> children() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !isDecoration(child)) shown.append(child);
    }
    return shown;
  }
};

// The role of the elements that Qt gives none of their own: image buttons and tabs, the link, and
// the panels. NoRole: Qt's own interface serves (lists, boxes, buttons and labels).
QAccessible::Role ownRole(QWidget* widget) {
  const std::optional<forms::AccessibleRole> role = describedRole(widget);
  if (!role) return QAccessible::NoRole;
  switch (*role) {
    case forms::AccessibleRole::Button:
      return qobject_cast<Picture*>(widget) ? QAccessible::Button : QAccessible::NoRole;
    case forms::AccessibleRole::Link:
      return QAccessible::Link;
    case forms::AccessibleRole::Panel:
      return QAccessible::Pane;
    default:
      break;
  }
  return QAccessible::NoRole;
}

QAccessibleInterface* elementInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (qobject_cast<FormWindow*>(widget)) return new ElementAccessible(widget, QAccessible::Window);
  const QAccessible::Role role = ownRole(widget);
  return role == QAccessible::NoRole ? nullptr : new ElementAccessible(widget, role);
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
  for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i].row = &form.elements[i];
  makeToolWindow(this, form);
  build();
  describeForScreenReaders();
  new FocusFrame(this);
  if (!form.focus.empty()) setFocusProxy(widget(form.focus));
  trackPointer(this);
  built_ = true;
}

bool FormWindow::shownAtStart(const Element& row) const {
  if (!row.visible) return false;
  const Element* holder = row.parent.empty() ? nullptr : forms::findElement(form_, row.parent);
  return !holder || shownAtStart(*holder);
}

void FormWindow::build() {
  // The elements that take the focus first, in the tab order: Qt's focus chain follows the order
  // in which widgets are made. Then the others, each after the element that holds it. What the
  // window hides at the start is made when it is first shown, and goes into the focus chain after
  // the nearest element before it in the tab order: the first one is always made.
  const std::vector<const Element*> order = forms::tabOrder(form_);
  for (const Element* row : order) {
    if (row == order.front() || shownAtStart(*row)) make(*row);
  }
  for (const Element& row : form_.elements) {
    if (shownAtStart(row)) make(row);
  }
  std::set<std::string_view> holders = {{}};
  for (const Element& row : form_.elements) holders.insert(row.parent);
  for (std::string_view holder : holders) stack(holder);
}

FormWindow::Part& FormWindow::partOf(const Element& row) {
  return parts_[static_cast<std::size_t>(&row - form_.elements.data())];
}

QWidget* FormWindow::make(const Element& row) {
  Part& part = partOf(row);
  if (part.widget) return part.widget;
  const Element* holder = row.parent.empty() ? nullptr : forms::findElement(form_, row.parent);
  QWidget* parent = holder ? make(*holder) : this;
  if (part.widget) return part.widget;  // made with its holder
  part.widget = makeElement(row, parent);
  if (built_) madeLate(part);
  return part.widget;
}

void FormWindow::madeLate(Part& part) {
  const Element& row = *part.row;
  // What it holds shows with it.
  for (const Element& held : form_.elements) {
    if (held.parent == row.name && held.visible) make(held);
  }
  stack(row.parent);
  // Its place in the focus chain: after the nearest element before it in the tab order.
  const std::vector<const Element*> order = forms::tabOrder(form_);
  const auto at = std::find(order.begin(), order.end(), &row);
  if (at != order.end()) {
    const auto made = [this](const Element* other) { return partOf(*other).widget; };
    const auto before = std::find_if(std::make_reverse_iterator(at), order.rend(), made);
    if (before != order.rend()) QWidget::setTabOrder(made(*before), part.widget);
  }
  forgetRolelessInterface(part);
  linkLabels();
  nameElement(static_cast<std::size_t>(&part - parts_.data()));
  trackPointer(part.widget);
  elementMade(part);
}

void FormWindow::stack(std::string_view parent) {
  for (const Element* row : forms::drawingOrder(form_, parent)) {
    if (QWidget* made = partOf(*row).widget) made->raise();
  }
}

void FormWindow::describeForScreenReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(&elementInterface);
    return true;
  }();
  (void)installed;
  // What each element is, in the order of the window's elements and of parts_.
  described_.reserve(form_.elements.size());
  for (const Element& row : form_.elements) described_.push_back(forms::accessibleOf(form_, row));
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    parts_[i].role = described_[i].role;
    if (parts_[i].widget) forgetRolelessInterface(parts_[i]);
  }
  linkLabels();
  for (std::size_t i = 0; i < parts_.size(); ++i) nameElement(i);
}

void FormWindow::forgetRolelessInterface(const Part& part) {
  // An interface that Qt made while the element was built (a label's text announced to a screen
  // reader already listening) knew no role yet: it is made again when next asked for.
  const QAccessible::Role own = ownRole(part.widget);
  if (own == QAccessible::NoRole) return;
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(part.widget);
  if (made && made->role() != own) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

void FormWindow::linkLabels() {
  // A label whose text does not change is the buddy of the first element it names: Qt then
  // tells the label-for relation. A caption from a mod's record gets none, since a buddy would
  // turn an ampersand in it into a shortcut.
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(parts_[i].widget);
    if (!label || described_[i].role != forms::AccessibleRole::Label) continue;
    for (std::size_t named = 0; named < described_.size(); ++named) {
      const forms::Accessible& of = described_[named];
      if (!of.labels.empty() && of.labels.front() == parts_[i].row->name && !of.labelChanges) {
        if (parts_[named].widget) label->setBuddy(parts_[named].widget);
        break;
      }
    }
  }
}

void FormWindow::nameElements() {
  // Once every element is named, only the names that come from a label the program changes can
  // change.
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (described_[i].labelChanges) nameElement(i);
  }
}

void FormWindow::nameElement(std::size_t index) {
  const forms::Accessible& accessible = described_[index];
  const Part& part = parts_[index];
  // Labels are read by their own text as Qt shows it.
  if (!part.widget || accessible.role == forms::AccessibleRole::Label ||
      accessible.role == forms::AccessibleRole::Decoration) {
    return;
  }
  // The texts as the window shows them; an element not made yet shows its row's when it is.
  const auto textOf = [this](std::string_view name) {
    const QWidget* element = madeWidget(name);
    if (!element) {
      const Element* row = forms::findElement(form_, name);
      return row ? std::string(row->text) : std::string();
    }
    if (const auto* label = qobject_cast<const QLabel*>(element)) {
      return label->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(element)) {
      return button->text().toStdString();
    }
    return std::string();
  };
  const QString name = QString::fromStdString(forms::accessibleName(form_, *part.row, textOf));
  if (part.widget->accessibleName() != name) part.widget->setAccessibleName(name);
}

void FormWindow::trackPointer(QWidget* root) {
  root->setMouseTracking(true);
  root->installEventFilter(this);
  for (QWidget* child : root->findChildren<QWidget*>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

QString FormWindow::toolTipOf(const QWidget* element) const {
  return element->toolTip();
}

std::optional<forms::AccessibleRole> FormWindow::accessibleRole(const QWidget* element) const {
  for (const Part& part : parts_) {
    if (part.widget == element) return part.role;
  }
  return std::nullopt;
}

QWidget* FormWindow::widget(std::string_view name) {
  const Element* row = forms::findElement(form_, name);
  return row ? make(*row) : nullptr;
}

QWidget* FormWindow::madeWidget(std::string_view name) const {
  for (const Part& part : parts_) {
    if (part.row->name == name) return part.widget;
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
  return {nullptr, under, std::nullopt};
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    emit pointerMoved(mapFromGlobal(move->globalPosition().toPoint()));
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!painted_) {
    painted_ = true;
    // The elements are painted after the window, in the same pass.
    QMetaObject::invokeMethod(this, &FormWindow::firstPainted, Qt::QueuedConnection);
  }
  const QImage background = imageRaster(form_.backgroundImage, devicePixelRatioF());
  if (background.isNull()) return;
  // The image at its own size from the top left, cut at the window's edges.
  QPainter painter(this);
  painter.drawImage(0, 0, background);
}

bool FormWindow::focusNextPrevChild(bool next) {
  std::string_view from;
  for (const Part& part : parts_) {
    if (part.widget && part.widget == focusWidget()) from = part.row->name;
  }
  const auto canHold = [this](const Element& row) {
    const QWidget* w = madeWidget(row.name);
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
