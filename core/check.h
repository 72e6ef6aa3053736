// The three states of a check box. A record stores them as the numbers 0, 1 and 2.
#pragma once

namespace tfp {

enum class Check { Off = 0, On = 1, Greyed = 2 };

// The number a record line stores for the state.
constexpr int checkNumber(Check check) {
  return static_cast<int>(check);
}

// A click on a check box or its label: any state but On (off, or greyed) turns it on.
constexpr Check toggledCheck(Check check) {
  return check != Check::On ? Check::On : Check::Off;
}

}  // namespace tfp
