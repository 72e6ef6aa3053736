/*
 * Shows and hides a window's hover image as the pointer moves. Nothing is connected when no
 * element has the hover role. The image's widget is asked for, which makes it, only when its
 * visibility must change.
 */
#include "qt/hover_button.h"

#include "qt/form_window.h"

namespace tfp::qt {

HoverButton::HoverButton(FormWindow* window) : QObject(window), window_(window) {
  for (const forms::Element& row : window->form().elements) {
    // With several hover-image rows, the last one wins.
    if (row.hoverRole == forms::HoverRole::HoverImage) hover_ = row.name;
  }
  if (!hover_.empty()) connect(window, &FormWindow::pointerMoved, this, &HoverButton::pointerMoved);
}

forms::HoverRole HoverButton::roleAt(const QPoint& windowPos) const {
  const FormWindow::Part under = window_->elementAt(windowPos);
  if (!under.widget) return forms::HoverRole::Background;
  // A part with a widget but no row counts as Other.
  const forms::HoverRole role = under.row ? under.row->hoverRole : forms::HoverRole::Other;
  return logic::effectiveRole(role, under.widget->isEnabled(), true);
}

void HoverButton::pointerMoved(const QPoint& windowPos) {
  const QWidget* made = window_->madeWidget(hover_);
  const bool shown = made && made->isVisible();
  const bool visible = logic::hoverVisibleAfterMove(shown, roleAt(windowPos));
  if (visible != shown) window_->widget(hover_)->setVisible(visible);
}

}  // namespace tfp::qt
