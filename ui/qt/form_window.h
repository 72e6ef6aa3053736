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
  // the window has been built). An element that the window hides at the start, or that such an
  // element holds, has no widget until it is first shown or asked for.
  struct Part {
    const forms::Element* row = nullptr;
    QWidget* widget = nullptr;
    std::optional<forms::AccessibleRole> role;
  };
  const std::vector<Part>& parts() const { return parts_; }
  // The widget of the named element, made now if it was not yet; nullptr when the form has none.
  QWidget* widget(std::string_view name);
  template <typename T>
  T* widget(std::string_view name) {
    return qobject_cast<T*>(widget(name));
  }
  // The widget of the named element if it has been made, else nullptr.
  QWidget* madeWidget(std::string_view name) const;
  // The role of the element that `element` is the widget of, once the window is built.
  std::optional<forms::AccessibleRole> accessibleRole(const QWidget* element) const;
  // The element placed directly on the window under a point of the window; an empty part over
  // the window's own surface.
  Part elementAt(const QPoint& windowPos) const;
  // The tool tip an element shows, and a screen reader reads as its description.
  virtual QString toolTipOf(const QWidget* element) const;
  // Names again the elements whose screen-reader name comes from a label that the program
  // changes (the window's table says which); a view calls it after it changed such a label.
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
  // An element was made after the window was built, as it was first shown or asked for.
  virtual void elementMade(const Part&) {}
  // Tab and Shift+Tab go round the window's tab order (logic::nextInTabOrder), over the elements
  // that can hold the focus now.
  bool focusNextPrevChild(bool next) override;

 private:
  // Whether an element shows when the window opens: neither it nor any element that holds it is
  // hidden.
  bool shownAtStart(const forms::Element& row) const;
  void build();
  Part& partOf(const forms::Element& row);
  QWidget* make(const forms::Element& row);
  // Gives an element made after the build what the build gives the others: what it holds, its
  // place in the drawing order and the focus chain, its screen-reader name and relations, the
  // pointer's reports, and the view's wiring.
  void madeLate(Part& part);
  // Raises the made elements of a holder in their drawing order.
  void stack(std::string_view parent);
  // Roles, names and label-for relations of the elements, for screen readers.
  void describeForScreenReaders();
  void forgetRolelessInterface(const Part& part);
  void linkLabels();
  void nameElement(std::size_t index);
  // The widget and all it holds report pointer moves to the window.
  void trackPointer(QWidget* root);

  const forms::Form& form_;
  std::vector<Part> parts_;
  std::vector<forms::Accessible> described_;  // each element's, as parts_
  bool built_ = false;
  bool painted_ = false;
};

}  // namespace tfp::qt
