/*
 * Pointer moves over disabled elements directly on the window count as background moves; each role
 * then shows, hides or leaves the hover image as it was.
 */
#include "logic/hover_rules.h"

namespace tfp::logic {

using forms::HoverRole;

HoverRole effectiveRole(HoverRole role, bool enabled, bool directlyOnWindow) {
  return !enabled && directlyOnWindow ? HoverRole::Background : role;
}

bool hoverVisibleAfterMove(bool visible, HoverRole role) {
  switch (role) {
    case HoverRole::NormalImage:
      return true;
    case HoverRole::Background:
    case HoverRole::LeaveElement:
      return false;
    case HoverRole::HoverImage:
    case HoverRole::Other:
      break;
  }
  return visible;
}

}  // namespace tfp::logic
