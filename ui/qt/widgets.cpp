#include "qt/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "qt/style.h"
#include "text.h"

namespace tfp::qt {

Qt::CheckState checkState(Check value) {
  switch (value) {
    case Check::On:
      return Qt::Checked;
    case Check::Greyed:
      return Qt::PartiallyChecked;
    case Check::Off:
      break;
  }
  return Qt::Unchecked;
}

QString imageResource(forms::Image image) {
  const std::string_view stem = forms::imageInfo(image).stem;
  return stem.empty() ? QString() : ":/images/" + qText(stem) + ".svg";
}

QCursor imageCursor(forms::Image image) {
  const forms::ImageInfo& info = forms::imageInfo(image);
  QSvgRenderer renderer(imageResource(image));
  QPixmap pixmap(info.width, info.height);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return QCursor(pixmap, info.hotX, info.hotY);
}

void ClickTracker::press(const QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent* event, const QRect& rect) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect.contains(event->position().toPoint());
  pressed_ = false;
  return click;
}

SvgPicture::SvgPicture(QWidget* parent, forms::Fit fit) : QWidget(parent), fit_(fit) {}

void SvgPicture::setImage(forms::Image image) {
  if (image == image_) return;
  image_ = image;
  renderer_.load(imageResource(image));
  update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (image_ == forms::Image::None || !renderer_.isValid()) return;
  QPainter painter(this);
  QRectF target = rect();
  if (fit_ == forms::Fit::NaturalSize) {
    target = QRectF(QPointF(0, 0), renderer_.defaultSize());
  } else if (fit_ == forms::Fit::KeepAspectCentred) {
    QSizeF size = renderer_.defaultSize();
    size.scale(target.size(), Qt::KeepAspectRatio);
    target = QRectF(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect()).center());
  }
  renderer_.render(&painter, target);
}

void SvgPicture::mousePressEvent(QMouseEvent* event) {
  click_.press(event);
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.release(event, rect())) emit clicked();
}

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  click_.press(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.release(event, rect())) emit clicked();
}

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
  // Every edit passes the filter before the box takes it and reports it.
  setValidator(new Filter(this));
}

void SingleLineEdit::showText(const QString& text) {
  programSets_ = true;
  setText(text);
  programSets_ = false;
}

QValidator::State SingleLineEdit::Filter::validate(QString& input, int& pos) const {
  if (!box_->programSets_) {
    const std::string before = input.left(pos).toStdString();
    std::size_t cursor = before.size();
    const QString kept =
        QString::fromStdString(singleLineEdit(before + input.mid(pos).toStdString(), cursor));
    if (kept != input) {
      // Nothing of the edit is kept: the box stays as it was, and nothing is reported.
      if (kept == box_->shown_) return Invalid;
      pos = static_cast<int>(QString::fromStdString(kept.toStdString().substr(0, cursor)).size());
      input = kept;
    }
  }
  box_->shown_ = input;
  return Acceptable;
}

ShapeWidget::ShapeWidget(QWidget* parent, forms::Kind kind, const QColor& colour)
    : QWidget(parent), kind_(kind), colour_(colour) {}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (kind_) {
    case forms::Kind::Ellipse:
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour_);
      painter.drawEllipse(rect());
      break;
    case forms::Kind::Line: {
      const QRect ends = rect().adjusted(1, 1, -1, -1);
      painter.setPen(colour_);
      painter.drawLine(ends.topLeft(), ends.bottomRight());
      break;
    }
    default:
      painter.fillRect(rect(), colour_);
      break;
  }
}

ListBoxModel::ListBoxModel(const ListBox& list, QObject* parent)
    : QAbstractListModel(parent),
      list_(list),
      seenRevision_(list.revision()),
      rows_(list.count()) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= list_.count()) return {};
  return QString::fromStdString(list_.item(index.row()));
}

void ListBoxModel::sync() {
  if (list_.revision() == seenRevision_) return;
  beginResetModel();
  seenRevision_ = list_.revision();
  rows_ = list_.count();
  endResetModel();
}

ListBoxView::ListBoxView(QWidget* parent, const QColor& background, const QColor& text)
    : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette p = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Base, background);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  setPalette(p);
  setAutoFillBackground(true);
}

void ListBoxView::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
  painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void ListBoxView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  viewport()->update();
}

void ListBoxView::focusOutEvent(QFocusEvent* event) {
  QListView::focusOutEvent(event);
  viewport()->update();
}

void ListBoxView::setList(const ListBox& list) {
  if (list_ == &list) return;
  list_ = &list;
  model_ = new ListBoxModel(list, this);
  setModel(model_);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const QModelIndexList rows = selectionModel()->selectedRows();
    emit rowSelected(rows.isEmpty() ? -1 : rows.first().row());
  });
}

QItemSelectionModel::SelectionFlags ListBoxView::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
  if (!index.isValid() || flags.testFlag(QItemSelectionModel::Deselect)) {
    return QItemSelectionModel::NoUpdate;
  }
  return flags;
}

void ListBoxView::refresh() {
  if (!list_) return;
  const QSignalBlocker blockView(this);
  const QSignalBlocker blockSelection(selectionModel());
  model_->sync();
  const int row = list_->selectedIndex();
  const QModelIndexList selected = selectionModel()->selectedRows();
  const int shown = selected.isEmpty() ? -1 : selected.first().row();
  if (row == shown) return;
  if (row < 0) {
    selectionModel()->clearSelection();
  } else {
    const QModelIndex index = model_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
  }
  viewport()->update();
}

}  // namespace tfp::qt
