// Where the keyboard focus goes when the element that holds it can hold it no longer, because it
// was disabled or hidden (or a panel holding it was). Both views move it here, so that the same
// input leaves the focus on the same element in either program.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "forms/forms.h"

namespace tfp::logic {

// Whether an element can hold the focus now: enabled, and shown with every element holding it.
using CanHoldFocus = std::function<bool(const forms::Element& element)>;

// The element after `from` in the window's tab order that can hold the focus, going round past
// the last to the first; empty when none can. `from` itself comes last, so it is the answer only
// when it can still hold the focus and nothing else can.
std::string_view nextInTabOrder(const forms::Form& form, std::string_view from,
                                const CanHoldFocus& canHold);

// The element before `from` that can hold the focus, going round past the first to the last: where
// Shift+Tab goes.
std::string_view previousInTabOrder(const forms::Form& form, std::string_view from,
                                    const CanHoldFocus& canHold);

// What Tab visits, once round: from the first element of the tab order that can hold the focus,
// each next one (nextInTabOrder) until the first comes again; empty when none can.
std::vector<std::string_view> tabRing(const forms::Form& form, const CanHoldFocus& canHold);

}  // namespace tfp::logic
