// The rules of the image buttons with a hover image: what a pointer move over each kind of element
// does to the hover image.
#pragma once

namespace tfp {

// What an element of a window is to an image button.
enum class HoverRole {
  Background,    // the window's own surface, or a shape painted on it
  NormalImage,   // the button's normal image
  HoverImage,    // the button's hover image
  LeaveElement,  // an element that hides the hover image
  Other,         // anything else: labels, pictures, panels, enabled fields and buttons
};

// The role an element plays for a pointer move: a disabled element placed directly on the window
// receives no moves, so the window's background gets them.
HoverRole effectiveRole(HoverRole role, bool enabled, bool directlyOnWindow);

// Whether the hover image is visible after a pointer move over an element of the given role.
bool hoverVisibleAfterMove(bool visible, HoverRole role);

}  // namespace tfp
