#include "common/hover_button.h"

#include <QApplication>
#include <QMouseEvent>

namespace tfp::ui {
namespace {

constexpr const char* kShapeProperty = "tfpDecorativeShape";

}  // namespace

void markAsShape(QWidget* shape) {
  shape->setProperty(kShapeProperty, true);
}

HoverButton::HoverButton(QWidget* window, const QString& normalName, const QString& hoverName,
                         const QRect& geometry, const QString& normalImage,
                         const QString& hoverImage, std::function<void()> action)
    : QObject(window),
      window_(window),
      normal_(new SvgPicture(window, normalName, geometry, normalImage,
                             SvgPicture::Fit::KeepAspectCentred)),
      hover_(new SvgPicture(window, hoverName, geometry, hoverImage,
                            SvgPicture::Fit::KeepAspectCentred)) {
  hover_->hide();
  hover_->raise();
  connect(hover_, &SvgPicture::clicked, this, [action] { action(); });
  // Every pointer move in the application passes by; those over our window count.
  qApp->installEventFilter(this);
}

void HoverButton::addLeaveElement(QWidget* element) {
  leaveElements_.insert(element);
}

HoverRole HoverButton::roleAt(const QPoint& windowPos) const {
  QWidget* deepest = window_->childAt(windowPos);
  if (!deepest) return HoverRole::Background;
  // The element placed directly on the window that holds the point.
  QWidget* element = deepest;
  while (element->parentWidget() != window_) element = element->parentWidget();
  HoverRole role = HoverRole::Other;
  if (element->property(kShapeProperty).toBool()) {
    role = HoverRole::Background;
  } else if (element == normal_) {
    role = HoverRole::NormalImage;
  } else if (element == hover_) {
    role = HoverRole::HoverImage;
  } else if (leaveElements_.contains(element)) {
    role = HoverRole::LeaveElement;
  }
  // Only an element directly on the window hands its moves to the window when it is disabled.
  return effectiveRole(role, deepest != element || element->isEnabled(), true);
}

bool HoverButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == window_ && (widget == window_ || window_->isAncestorOf(widget))) {
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPoint pos = window_->mapFromGlobal(move->globalPosition().toPoint());
      const bool visible = hoverVisibleAfterMove(hover_->isVisible(), roleAt(pos));
      if (visible != hover_->isVisible()) hover_->setVisible(visible);
    }
  }
  return false;
}

}  // namespace tfp::ui
