// A window's image button: the normal image, always shown, and the hover image above it, shown and
// hidden by the pointer's moves over the window as the hover rules say. The window wires a click on
// the hover image like any other element's.
#pragma once

#include <QObject>
#include <string_view>

#include "logic/hover_rules.h"

namespace tfp::qt {

class FormWindow;

class HoverButton : public QObject {
  Q_OBJECT
 public:
  // The pictures of `window` whose rows are the normal and the hover image.
  explicit HoverButton(FormWindow* window);

 private:
  void pointerMoved(const QPoint& windowPos);
  // The role of whatever lies under a point of the window.
  forms::HoverRole roleAt(const QPoint& windowPos) const;

  FormWindow* window_;
  std::string_view hover_;  // the hover image's element, made when it is first shown
};

}  // namespace tfp::qt
