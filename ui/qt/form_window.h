// A window built from its form: every element made from its row, in the tab order, stacked in the
// drawing order. The window itself decides nothing; the view that derives from it wires the
// elements by name and mirrors its state into them.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/accessibility.h"
#include "forms/forms.h"

namespace tfp::qt {

// The widget for one element of a window, made from its row inside `parent`:
//   List: ListBoxView          TextBox: SingleLineEdit   CheckBox: QCheckBox
//   Label: Label, or a ClickableLabel for a check box's label and for a link
//   Button: ClassicButton      Picture: Picture          Panel, Holder: a plain QWidget
//   Strip, Ellipse, Bar, Line: ShapeWidget
QWidget* makeElement(const forms::Element& row, QWidget* parent);

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(const forms::Form& form);

  const forms::Form& form() const { return form_; }

  // An element of the form with its widget, and what a screen reader is told it is (none until
  // the window has been built).
  struct Part {
    const forms::Element* row = nullptr;
    QWidget* widget = nullptr;
    std::optional<forms::AccessibleRole> role;
  };
  const std::vector<Part>& parts() const { return parts_; }
  // The widget of the named element; nullptr when the form has none.
  QWidget* widget(std::string_view name) const;
  template <typename T>
  T* widget(std::string_view name) const {
    return qobject_cast<T*>(widget(name));
  }
  // The role of the element that `element` is the widget of, once the window is built.
  std::optional<forms::AccessibleRole> accessibleRole(const QWidget* element) const;
  // The element placed directly on the window under a point of the window; an empty part over
  // the window's own surface.
  Part elementAt(const QPoint& windowPos) const;
  // Gives every element the name a screen reader reads from the labels as they show now; a view
  // calls it after it changed the text of a label that the window's table says changes.
  void nameElements();

 signals:
  // The pointer moved over the window or any element in it; in the window's coordinates.
  void pointerMoved(const QPoint& windowPos);
  // The window closed, by its close box or for the program.
  void closed();
  // The window's first paint is over (told after it, from the event loop).
  void firstPainted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab and Shift+Tab go round the window's tab order (logic::nextInTabOrder), over the elements
  // that can hold the focus now.
  bool focusNextPrevChild(bool next) override;

 private:
  void build();
  QWidget* make(const forms::Element& row);
  void stack(std::string_view parent);
  // Roles, names and label-for relations of the elements, for screen readers.
  void describeForScreenReaders();
  // Every widget of the window reports pointer moves to it.
  void trackPointer();

  const forms::Form& form_;
  std::vector<Part> parts_;
  std::vector<forms::Accessible> described_;  // each element's, as parts_
  bool named_ = false;                         // every element has been named once
  bool painted_ = false;
};

}  // namespace tfp::qt
