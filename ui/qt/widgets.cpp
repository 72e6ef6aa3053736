#include "qt/widgets.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/ellipse_coverage.h"
#include "logic/form_geometry.h"
#include "logic/png_decoder.h"
#include "logic/raw_image.h"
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

namespace {

QString imageResource(const forms::ImageInfo& info, const char* suffix) {
  return ":/images/" + qText(info.stem) + suffix;
}

// The image at 100 %, painted from the program's file where its raw pixels lie.
QImage rasterAt100(const forms::ImageInfo& info) {
  const QResource resource(imageResource(info, "_100.raw"));
  // Stored uncompressed, its bytes are read where they lie; only if the build compressed it after
  // all are they inflated, and the pixels then copied out.
  const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression;
  const QByteArray bytes =
      inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        static_cast<qsizetype>(resource.size()))
              : resource.uncompressedData();
  const auto view = logic::readRawImage(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size()));
  if (!view) return {};
  const QImage pixels(view->pixels, view->width, view->height, view->width * 4,
                      QImage::Format_ARGB32_Premultiplied);
  // The image reads its pixels 32 bits at a time.
  const bool aligned = reinterpret_cast<std::uintptr_t>(view->pixels) % 4 == 0;
  return inPlace && aligned ? pixels : pixels.copy();
}

// The image at 200 %, decoded when it is first shown and kept.
QImage rasterAt200(forms::Image image, const forms::ImageInfo& info) {
  static QHash<int, QImage> decodedImages;
  const auto kept = decodedImages.constFind(static_cast<int>(image));
  if (kept != decodedImages.constEnd()) return *kept;
  const QByteArray bytes = QResource(imageResource(info, "_200.png")).uncompressedData();
  std::optional<logic::DecodedImage> decoded =
      logic::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size()));
  if (!decoded) return {};
  logic::premultiplyAlpha(decoded->bgra);
  // The image owns the decoded pixels.
  auto* pixels = new std::vector<std::uint8_t>(std::move(decoded->bgra));
  QImage raster(
      pixels->data(), decoded->width, decoded->height, decoded->width * 4,
      QImage::Format_ARGB32_Premultiplied,
      [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, pixels);
  raster.setDevicePixelRatio(2);
  decodedImages.insert(static_cast<int>(image), raster);
  return raster;
}

}  // namespace

QImage imageRaster(forms::Image image, qreal devicePixelRatio) {
  if (image == forms::Image::None) return {};
  const forms::ImageInfo& info = forms::imageInfo(image);
  return devicePixelRatio > 1.0 ? rasterAt200(image, info) : rasterAt100(info);
}

QIcon imageIcon(forms::Image image) {
  // The raster at 100 % is larger than any window icon a desktop draws; the one at 200 % would
  // only cost decoding while the program starts.
  return QIcon(QPixmap::fromImage(imageRaster(image, 1.0)));
}

QCursor imageCursor(forms::Image image) {
  const forms::ImageInfo& info = forms::imageInfo(image);
  return QCursor(QPixmap::fromImage(imageRaster(image, qApp->devicePixelRatio())), info.hotX,
                 info.hotY);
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

Picture::Picture(QWidget* parent, forms::Fit fit) : QWidget(parent), fit_(fit) {}

void Picture::setImage(forms::Image image) {
  if (image == image_) return;
  image_ = image;
  update();
}

void Picture::paintEvent(QPaintEvent* event) {
  const QImage pixels = imageRaster(image_, devicePixelRatioF());
  if (pixels.isNull()) return;
  const forms::ImageInfo& info = forms::imageInfo(image_);
  // The place the picture's fit gives the image, in the widget's own pixels (of 96 per inch).
  const logic::PixelRect place =
      logic::imagePlace({0, 0, width(), height()}, fit_, {info.width, info.height}, 96);
  const QRect target(place.left, place.top, place.width(), place.height());
  QPainter painter(this);
  if (target.size() == QSize(info.width, info.height)) {
    // Unscaled, one rectangle of the region to paint at a time: within a rectangle the raster
    // engine blends the rows itself, where over the whole region (holed by the elements on top)
    // it hands them to worker threads and waits for them.
    for (const QRect& part : event->region()) {
      painter.setClipRect(part);
      painter.drawImage(target.topLeft(), pixels);
    }
  } else {
    // Scaled, on screens between 100 % and 200 %: smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, pixels);
  }
}

void Picture::mousePressEvent(QMouseEvent* event) {
  click_.press(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.release(event, rect())) emit clicked();
}

void drawClassicEdge(QPainter& painter, const QRect& rect, const QPalette& colours, bool pressed) {
  // Eight thin rectangles in device pixels, where qDrawWinButton draws four polylines through the
  // painter's line drawing, at about ten times the work; on a fractional scale, and for a button
  // too small for a face, qDrawWinButton itself.
  const qreal scale = painter.device()->devicePixelRatioF();
  if (scale != std::floor(scale) || rect.width() <= 4 || rect.height() <= 4) {
    qDrawWinButton(&painter, rect, colours, pressed, &colours.brush(QPalette::Button));
    return;
  }
  painter.save();
  painter.scale(1 / scale, 1 / scale);
  const int x = rect.x() * int(scale);
  const int y = rect.y() * int(scale);
  const int w = rect.width() * int(scale);
  const int h = rect.height() * int(scale);
  const auto colour = [&](QPalette::ColorRole raised, QPalette::ColorRole sunken) {
    return colours.color(pressed ? sunken : raised);
  };
  // Outer top and left, outer bottom and right, inner top and left, inner bottom and right.
  const QColor outerLit = colour(QPalette::Light, QPalette::Shadow);
  const QColor outerDark = colour(QPalette::Shadow, QPalette::Light);
  const QColor innerLit = colour(QPalette::Button, QPalette::Dark);
  const QColor innerDark = colour(QPalette::Dark, QPalette::Button);
  painter.fillRect(x, y, w - 1, 1, outerLit);
  painter.fillRect(x, y + 1, 1, h - 2, outerLit);
  painter.fillRect(x, y + h - 1, w, 1, outerDark);
  painter.fillRect(x + w - 1, y, 1, h - 1, outerDark);
  painter.fillRect(x + 1, y + 1, w - 3, 1, innerLit);
  painter.fillRect(x + 1, y + 2, 1, h - 4, innerLit);
  painter.fillRect(x + 1, y + h - 2, w - 2, 1, innerDark);
  painter.fillRect(x + w - 2, y + 1, 1, h - 3, innerDark);
  painter.fillRect(x + 2, y + 2, w - 4, h - 4, colours.brush(QPalette::Button));
  painter.restore();
}

ClassicButton::ClassicButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void ClassicButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const bool pressed = isDown();
  drawClassicEdge(painter, rect(), colours, pressed);
  QRect caption = rect().adjusted(2, 2, -2, -2);
  if (pressed) caption.translate(1, 1);
  style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, colours,
                        isEnabled(), text(), QPalette::ButtonText);
  if (!hasFocus()) return;
  painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
  painter.drawRect(caption.adjusted(1, 1, -2, -2));
}

void Label::setOverstruck(bool overstruck) {
  if (overstruck_ == overstruck) return;
  overstruck_ = overstruck;
  update();
}

void Label::paintEvent(QPaintEvent* event) {
  if (!overstruck_) {
    QLabel::paintEvent(event);
    return;
  }
  // The text as the label draws it, twice.
  QPainter painter(this);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  int flags = int(QStyle::visualAlignment(direction, alignment()));
  flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
  if (wordWrap()) flags |= Qt::TextWordWrap;
  for (const int shift : {0, 1}) {
    style()->drawItemText(&painter, area.translated(shift, 0), flags, palette(), isEnabled(),
                          text(), foregroundRole());
  }
}

ClickableLabel::ClickableLabel(QWidget* parent) : Label(parent) {}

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

void ShapeWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  switch (kind_) {
    case forms::Kind::Ellipse: {
      // Drawn from the share of each device pixel it covers: smooth edges, for a fraction of what
      // the painter's antialiased fill costs. Only the part to be painted is worked out: most of
      // the ellipse lies under the elements in front of it.
      const qreal scale = devicePixelRatioF();
      const QSize pixels = (QSizeF(size()) * scale).toSize();
      const QRectF exposed = event->rect();
      const QRect part = QRectF(exposed.topLeft() * scale, exposed.size() * scale)
                             .toAlignedRect()
                             .intersected(QRect(QPoint(0, 0), pixels));
      if (part.isEmpty()) break;
      QRgb shades[256];
      for (int share = 0; share < 256; ++share) {
        shades[share] = qPremultiply(qRgba(colour_.red(), colour_.green(), colour_.blue(), share));
      }
      const std::vector<std::uint8_t> coverage =
          logic::ellipseCoverage(pixels.width(), pixels.height(), part.top(), part.height());
      QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(scale);
      for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* shares =
            coverage.data() + std::size_t(y) * pixels.width() + part.left();
        for (int x = 0; x < part.width(); ++x) line[x] = shades[shares[x]];
      }
      painter.drawImage(QPointF(part.topLeft()) / scale, image);
      break;
    }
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

namespace {

// Whether a row's text fits `width`. Measuring a text lays it out, which costs about as much as
// drawing it. A text of Latin letters fits when the widths of its characters, a pixel more each
// (for kerning and rounding), fit; only the other texts are laid out to be measured.
bool fitsOnOneLine(const QFontMetrics& metrics, const QString& text, int width) {
  int sum = 0;
  for (const QChar character : text) {
    sum += metrics.horizontalAdvance(character) + 1;
    if (character.unicode() >= 0x300 || sum > width) {
      return metrics.horizontalAdvance(text) <= width;
    }
  }
  return true;
}

// Draws a list's row: a line of text on the highlight when selected, as the toolkit's own item
// delegate draws it with the style's text margin, for a fraction of its work.
void paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
  const QPalette::ColorGroup group =
      !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
      : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                    : QPalette::Inactive;
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  const QWidget* view = option.widget;
  const QStyle* style = view ? view->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  // The text on one line, its middle at the row's; cut with an ellipsis only when it is too long.
  const QFontMetrics& metrics = option.fontMetrics;
  const QString text = index.data().toString();
  const int baseline =
      textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
  painter->drawText(QPoint(textRect.left(), baseline),
                    fitsOnOneLine(metrics, text, textRect.width())
                        ? text
                        : metrics.elidedText(text, Qt::ElideRight, textRect.width()));
  painter->restore();
}

}  // namespace

ClassicScrollBar::ClassicScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void ClassicScrollBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QPalette& colours = palette();
  // The track in the colour of the classic one's dither of face and light.
  const QColor face = colours.color(QPalette::Button);
  const QColor light = colours.color(QPalette::Light);
  painter.fillRect(rect(),
                   QColor((face.red() + light.red()) / 2, (face.green() + light.green()) / 2,
                          (face.blue() + light.blue()) / 2));
  const bool scrolls = isEnabled() && minimum() < maximum();
  const bool vertical = orientation() == Qt::Vertical;
  const auto place = [&](QStyle::SubControl part) {
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
  };
  painter.setPen(Qt::NoPen);
  for (const bool towardsEnd : {false, true}) {
    QRect button = place(towardsEnd ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    const bool held = repeatAction() == (towardsEnd ? SliderSingleStepAdd : SliderSingleStepSub);
    drawClassicEdge(painter, button, colours, held);
    if (held) button.translate(1, 1);
    // The arrow: a triangle pointing along the bar, half the button wide.
    const int half = std::max(2, std::min(button.width(), button.height()) / 4);
    const int along = towardsEnd ? 1 : -1;  // down or right, else up or left
    const QPoint centre = button.center();
    const QPoint base = vertical ? QPoint(0, -along * half / 2) : QPoint(-along * half / 2, 0);
    const QPoint across = vertical ? QPoint(half, 0) : QPoint(0, half);
    const QPoint tip = vertical ? QPoint(0, along * half) : QPoint(along * half, 0);
    const QPolygon arrow({centre + base - across, centre + base + across, centre + base + tip});
    painter.setBrush(scrolls ? colours.color(QPalette::ButtonText) : colours.color(QPalette::Dark));
    painter.drawPolygon(arrow);
  }
  if (scrolls) {
    drawClassicEdge(painter, place(QStyle::SC_ScrollBarSlider), colours, false);
  }
}

ListBoxView::ListBoxView(QWidget* parent, const QColor& background, const QColor& text)
    : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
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
  setVerticalScrollBar(new ClassicScrollBar(Qt::Vertical, this));
}

int ListBoxView::rowCount() const {
  return model() ? model()->rowCount(rootIndex()) : 0;
}

int ListBoxView::rowHeight() const {
  if (rowHeight_ == 0 && rowCount() > 0) {
    // The rows are single lines of one font: any row gives the height of all.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex sample = model()->index(0, 0, rootIndex());
    rowHeight_ = std::max(itemDelegateForIndex(sample)->sizeHint(option, sample).height(),
                          fontMetrics().height());
  }
  return std::max(1, rowHeight_);
}

int ListBoxView::rowsShown() const {
  // The viewport's height before the view is first shown too: no horizontal bar takes from it.
  return std::max(1, maximumViewportSize().height() / rowHeight());
}

int ListBoxView::topRow() const {
  return verticalScrollBar()->value();
}

int ListBoxView::rowAt(int y) const {
  return topRow() + std::max(0, y) / rowHeight();
}

void ListBoxView::updateScrollRange() {
  const int shown = rowsShown();
  verticalScrollBar()->setRange(0, std::max(0, rowCount() - shown));
  verticalScrollBar()->setPageStep(shown);
  verticalScrollBar()->setSingleStep(1);
}

void ListBoxView::doItemsLayout() {
  QAbstractItemView::doItemsLayout();  // the geometries and a repaint; no row to place
}

void ListBoxView::updateGeometries() {
  updateScrollRange();
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

void ListBoxView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    rowHeight_ = 0;
    updateGeometries();
  }
  QListView::changeEvent(event);
}

void ListBoxView::scrollContentsBy(int, int) {
  viewport()->update();
}

int ListBoxView::horizontalOffset() const {
  return 0;
}

int ListBoxView::verticalOffset() const {
  return topRow() * rowHeight();
}

bool ListBoxView::isIndexHidden(const QModelIndex&) const {
  return false;
}

QRect ListBoxView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
      index.column() != 0) {
    return {};
  }
  const int height = rowHeight();
  return QRect(0, (index.row() - topRow()) * height, viewport()->width(), height);
}

QModelIndex ListBoxView::indexAt(const QPoint& point) const {
  if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0) return {};
  const int row = rowAt(point.y());
  return row < rowCount() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void ListBoxView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (visualRect(index).isNull()) return;
  updateScrollRange();  // the rows may have changed since the view was last laid out
  const int row = index.row();
  const int shown = rowsShown();
  int top = topRow();
  switch (hint) {
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - shown + 1;
      break;
    case PositionAtCenter:
      top = row - shown / 2;
      break;
    case EnsureVisible:
      if (row < top) {
        top = row;
      } else if (row >= top + shown) {
        top = row - shown + 1;
      }
      break;
  }
  verticalScrollBar()->setValue(top);  // the bar keeps it within its range
}

QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = rowCount();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return model()->index(0, 0, rootIndex());
  // A page keeps one row of the one before in view.
  const int page = std::max(1, rowsShown() - 1);
  int row = current.row();
  switch (action) {
    case MoveUp:
    case MovePrevious:
      --row;
      break;
    case MoveDown:
    case MoveNext:
      ++row;
      break;
    case MovePageUp:
      row -= page;
      break;
    case MovePageDown:
      row += page;
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = rows - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;  // one column: nothing beside
  }
  return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void ListBoxView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QRect area = rect.normalized();
  const int rows = rowCount();
  const int first = rowAt(area.top());
  const int last = std::min(rows - 1, rowAt(area.bottom()));
  QItemSelection selection;
  if (area.right() >= 0 && area.left() < viewport()->width() && area.bottom() >= 0 &&
      first <= last) {
    selection.select(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
  }
  selectionModel()->select(selection, command);
}

QRegion ListBoxView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex() || range.left() != 0) continue;
    const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
    const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
    region += top.united(bottom) & viewport()->rect();
  }
  return region;
}

void ListBoxView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int rows = rowCount();
  if (rows > 0) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() || viewport()->hasFocus();
    const QRect area = event->rect();
    const int first = rowAt(area.top());
    const int last = std::min(rows - 1, rowAt(area.bottom()));
    for (int row = first; row <= last; ++row) {
      const QModelIndex index = model()->index(row, 0, rootIndex());
      option.rect = visualRect(index);
      option.state = state;
      if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
      if (focused && index == current) option.state |= QStyle::State_HasFocus;
      paintRow(&painter, option, index);
    }
  }
  if (!hasFocus()) return;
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
  if (model_) takeList();  // a list shown already is replaced at once; a new one at the refresh
}

bool ListBoxView::needsModel() const {
  // A hidden list, or an empty one, is drawn without a model (the toolkit's costs about as much
  // as the rest of a list view's start): it takes one when it shows items.
  return list_ && list_->count() > 0 && (isWindow() || isVisibleTo(window()));
}

void ListBoxView::takeList() {
  model_ = new ListBoxModel(*list_, this);
  setModel(model_);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const QModelIndexList rows = selectionModel()->selectedRows();
    emit rowSelected(rows.isEmpty() ? -1 : rows.first().row());
  });
}

void ListBoxView::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  if (!model_) refresh();  // shown now, it may have items to show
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
  if (!model_) {
    if (!needsModel()) return;
    takeList();
    updateGeometries();
  }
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
