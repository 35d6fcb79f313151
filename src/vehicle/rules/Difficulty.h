#pragma once

namespace rivet {

/// Any other difficulty step leaves an opponent as it is.
constexpr bool isHarder(int step) { return step == 1 || step == 2; }

/// Steps 1 and 2 add 10 % and 20 %.
constexpr float raised(float value, int step) { return isHarder(step) ? value + value / 10 * float(step) : value; }

} // namespace rivet
