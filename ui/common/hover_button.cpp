/*
 * Shows or hides the hover picture as the pointer moves over a form window. Each move finds the
 * element under the point and its effective role, and hoverVisibleAfterMove decides whether the
 * picture is visible.
 */
#include "common/hover_button.h"

#include "common/form_builder.h"

namespace tfp::ui {

HoverButton::HoverButton(FormWindow* window) : QObject(window), window_(window) {
  for (const FormWindow::Part& part : window->parts()) {
    // If several parts have the hover role, the last one wins. With none, hover_ stays null and no
    // connection is made, so pointerMoved never runs without a picture.
    if (part.row->hoverRole == HoverRole::HoverImage) hover_ = part.widget;
  }
  if (hover_) connect(window, &FormWindow::pointerMoved, this, &HoverButton::pointerMoved);
}

HoverRole HoverButton::roleAt(const QPoint& windowPos) const {
  const FormWindow::Part under = window_->elementAt(windowPos);
  if (!under.widget) return HoverRole::Background;
  const HoverRole role = under.row ? under.row->hoverRole : HoverRole::Other;
  return effectiveRole(role, under.widget->isEnabled(), true);
}

void HoverButton::pointerMoved(const QPoint& windowPos) {
  const bool visible = hoverVisibleAfterMove(hover_->isVisible(), roleAt(windowPos));
  // Visibility is only set when it changes.
  if (visible != hover_->isVisible()) hover_->setVisible(visible);
}

}  // namespace tfp::ui
