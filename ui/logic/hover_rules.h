// The rules of the image buttons with a hover image: what a pointer move over each kind of element
// does to the hover image.
#pragma once

#include "forms/forms.h"

namespace tfp::logic {

// The role an element plays for a pointer move: a disabled element placed directly on the window
// receives no moves, so the window's background gets them.
forms::HoverRole effectiveRole(forms::HoverRole role, bool enabled, bool directlyOnWindow);

// Whether the hover image is visible after a pointer move over an element of the given role.
bool hoverVisibleAfterMove(bool visible, forms::HoverRole role);

}  // namespace tfp::logic
