/*
 * Draws a focus frame around whichever check box of its own window has the focus. The frame
 * follows the application's focus changes; when the focus is elsewhere, it hides. While a box has
 * the focus, the frame filters its move, resize, show and hide events to stay in place.
 */
#include "qt/focus_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>

namespace tfp::qt {

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
  setObjectName("focusFrame");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::follow(QWidget* focused) {
  // The previous box stops being watched; QPointer has cleared box_ if that box was deleted.
  if (box_) box_->removeEventFilter(this);
  box_ = qobject_cast<QCheckBox*>(focused);
  if (!box_ || box_->window() != parentWidget()) {
    box_ = nullptr;
    hide();
    return;
  }
  // A box that moves or hides takes its frame along.
  box_->installEventFilter(this);
  const QRect box(box_->mapTo(parentWidget(), QPoint(0, 0)), box_->size());
  // Each side grows by kGap + 1, one pixel for the line and kGap for the gap: a box at x 10 puts
  // the frame's line at x 7.
  setGeometry(box.adjusted(-kGap - 1, -kGap - 1, kGap + 1, kGap + 1));
  setVisible(box_->isVisible());
  raise();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == box_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                          type == QEvent::Hide)) {
    follow(box_);
  }
  return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(frame);
  // The white dots go over the solid black line, so black shows between them on any background.
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(frame);
}

}  // namespace tfp::qt
