#include "logic/focus_order.h"

#include <algorithm>
#include <vector>

namespace tfp::logic {

std::string_view nextInTabOrder(const forms::Form& form, std::string_view from,
                                const CanHoldFocus& canHold) {
  const std::vector<const forms::Element*> order = forms::tabOrder(form);
  if (order.empty()) return {};
  const auto at = std::find_if(order.begin(), order.end(),
                               [from](const forms::Element* e) { return e->name == from; });
  // An element outside the tab order hands the focus to the first element of it.
  const std::size_t start = at == order.end() ? order.size() - 1 : at - order.begin();
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const forms::Element& candidate = *order[(start + step) % order.size()];
    if (canHold(candidate)) return candidate.name;
  }
  return {};
}

}  // namespace tfp::logic
