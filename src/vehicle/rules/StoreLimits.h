#pragma once

#include <algorithm>

namespace rivet {

/// How much a store of fuel, rockets or health holds, and how it drains and refills.
struct StoreLimits {
  float MaxValue = 0;
  /// What it loses while in use.
  float UsageValue = 1;
  /// It refills while it is not in use, from empty to full in `RestoreTime` seconds; at once if that is 0.
  bool Restore = false;
  float RestoreTime = 0;

  float clamped(float amount) const { return std::clamp(amount, 0.0f, MaxValue); }
  float share(float percent) const { return MaxValue / 100 * percent; }
  float refilled(float amount, float seconds) const {
    return RestoreTime > 0 ? clamped(amount + MaxValue / RestoreTime * seconds) : MaxValue;
  }
};

} // namespace rivet
