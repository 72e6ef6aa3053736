// An image button made of two pictures in the same place: the normal image, always shown, and
// the hover image above it, shown when the pointer moves over the normal image. A click on the
// hover image is the button's action.
#pragma once

#include <QObject>
#include <QSet>
#include <functional>

#include "common/widgets.h"
#include "main/hover_rules.h"

namespace tfp::ui {

// Marks a widget as a decorative shape: for the image buttons it is the window's background.
void markAsShape(QWidget* shape);

class HoverButton : public QObject {
  Q_OBJECT
 public:
  // The pictures are made as children of `window` with the given names and place.
  HoverButton(QWidget* window, const QString& normalName, const QString& hoverName,
              const QRect& geometry, const QString& normalImage, const QString& hoverImage,
              std::function<void()> action);
  // An element whose pointer moves hide the hover image.
  void addLeaveElement(QWidget* element);

  SvgPicture* normal() const { return normal_; }
  SvgPicture* hover() const { return hover_; }
  bool hoverVisible() const { return hover_->isVisible(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The role of whatever lies under a point of the window.
  HoverRole roleAt(const QPoint& windowPos) const;

  QWidget* window_;
  SvgPicture* normal_;
  SvgPicture* hover_;
  QSet<QWidget*> leaveElements_;
};

}  // namespace tfp::ui
