// The focus of a check box, drawn around it: the box is the whole of its widget, so a frame
// inside would hide its edge. A dotted frame, white over black so that it shows on any
// background, lies two pixels around the focused box of its window and nowhere else.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tfp::qt {

class FocusFrame : public QWidget {
  Q_OBJECT
 public:
  // Follows the focus among the check boxes of `window`.
  explicit FocusFrame(QWidget* window);

  // The pixels between a box and its frame.
  static constexpr int kGap = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);

  QPointer<QWidget> box_;
};

}  // namespace tfp::qt
