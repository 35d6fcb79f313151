/*
 * Pays coins and fuel to the player, lets the map view show the gain if there is one, and formats
 * countdowns.
 */
#include "rewards/Payout.h"

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "map/MapUIView.h"

#include <algorithm>
#include <fmt/format.h>

namespace rivet {
namespace {

constexpr int kCountingSteps = 5;

} // namespace

void payCoins(int coins, MapUIView* frame) {
  progress().game().currency += coins;
  if (frame)
    frame->SetCoinsIenumerator(coins, kCountingSteps);
}

void payFuel(int units, MapUIView* frame) {
  GameEnergyLogic::instance().AddFuel(units);
  if (frame)
    frame->SetFuelIenumerator(units, kCountingSteps);
}

// Negative time counts as zero and fractions are dropped: 3725.9 gives 01:02:05. Hours do not wrap
// at a day, so 90000 gives 25:00:00.
std::string countdownText(double seconds) {
  const auto whole = static_cast<long long>(std::max(seconds, 0.0));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

} // namespace rivet
