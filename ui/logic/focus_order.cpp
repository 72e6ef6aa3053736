#include "logic/focus_order.h"

#include <algorithm>
#include <vector>

namespace tfp::logic {

namespace {

// The first element after `from` (or before it, going back) in the tab order that can hold the
// focus, going round.
std::string_view stepInTabOrder(const forms::Form& form, std::string_view from,
                                const CanHoldFocus& canHold, bool forward) {
  const std::vector<const forms::Element*> order = forms::tabOrder(form);
  if (order.empty()) return {};
  const std::size_t count = order.size();
  const auto at = std::find_if(order.begin(), order.end(),
                               [from](const forms::Element* e) { return e->name == from; });
  // An element outside the tab order hands the focus to the first element of it (to the last,
  // going back).
  const std::size_t start = at != order.end() ? static_cast<std::size_t>(at - order.begin())
                            : forward         ? count - 1
                                              : 0;
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t index = forward ? (start + step) % count : (start + count - step) % count;
    if (canHold(*order[index])) return order[index]->name;
  }
  return {};
}

}  // namespace

std::string_view nextInTabOrder(const forms::Form& form, std::string_view from,
                                const CanHoldFocus& canHold) {
  return stepInTabOrder(form, from, canHold, true);
}

std::string_view previousInTabOrder(const forms::Form& form, std::string_view from,
                                    const CanHoldFocus& canHold) {
  return stepInTabOrder(form, from, canHold, false);
}

std::vector<std::string_view> tabRing(const forms::Form& form, const CanHoldFocus& canHold) {
  std::vector<std::string_view> ring;
  // Just before the first: the next one that can hold the focus starts the ring.
  const std::vector<const forms::Element*> order = forms::tabOrder(form);
  if (order.empty()) return ring;
  std::string_view at = nextInTabOrder(form, order.back()->name, canHold);
  while (!at.empty() && (ring.empty() || at != ring.front())) {
    ring.push_back(at);
    at = nextInTabOrder(form, at, canHold);
  }
  return ring;
}

}  // namespace tfp::logic
