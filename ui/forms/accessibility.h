// What a screen reader is told of every element of every window: its role and its name. The data
// lives here once, beside the window tables and keyed like them; the Qt view hands it to Qt's
// accessibility interfaces and the Win32 view to what Windows screen readers read (MSAA).
//
// An element is named by a name of its own (image buttons by the words their image shows, buttons
// whose caption is a glyph by what they do), or by the labels beside it (a text box, a check box
// or a list: the label-for relation), or, for labels, links and captioned buttons, by its own
// text. Images and shapes that only decorate are decorations, which no screen reader is shown.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/forms.h"

namespace tfp::forms {

enum class AccessibleRole {
  Button,      // a command button, an image button or an image tab
  CheckBox,    // a check box
  TextBox,     // a single-line text box
  List,        // a list box
  Link,        // the link to the home page
  Label,       // text that names nothing else, or a label that names an element beside it
  Panel,       // an element that holds others
  Decoration,  // an image or shape that only decorates: hidden from screen readers
};

struct Accessible {
  AccessibleRole role = AccessibleRole::Decoration;
  // The element's own name; empty when its labels or its own text name it.
  std::string_view name;
  // The labels beside it whose texts, joined by a space, name it: the row's label, then the
  // column's heading where it stands in a table of fields.
  std::vector<std::string_view> labels;
  // The first label's text is set by the program as the window is used (the options' captions
  // come from the mod's record): a view that follows label texts must follow it.
  bool labelChanges = false;
};

// The role and name of an element of a form. Every element has one: the table's row where it has
// one, else the usual one for its kind (a label is named by its text, a picture or shape is a
// decoration, a panel or holder holds).
Accessible accessibleOf(const Form& form, const Element& element);

// An interactive element is one that takes input: a button, check box, text box, list or link.
bool isInteractive(AccessibleRole role);

// The name a screen reader reads for the element now, when `textOf` gives the text a label or
// element of the form shows now (a view's current texts, or the rows' own). Spaces around it are
// dropped.
std::string accessibleName(const Form& form, const Element& element,
                           const std::function<std::string(std::string_view)>& textOf);
// The same with the texts the rows give.
std::string accessibleName(const Form& form, const Element& element);

// The elements that a label names (the label-for relation), in the form's order.
std::vector<const Element*> elementsNamedBy(const Form& form, std::string_view label);

// A name without a letter or a digit ("?", the copyright sign, "\\/"): a screen reader reads only a
// sign.
bool isBareGlyph(std::string_view name);

}  // namespace tfp::forms
