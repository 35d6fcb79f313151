/*
 * Picks a picture and a "+amount" caption for a prize and plays both as one clip; coins and fuel
 * differ in their table of steps and then share the general play.
 */
#include "rewards/PrizeShow.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace rivet {
namespace {

// The amounts from which the second, third and fourth picture are shown.
constexpr int kCoinHeaps[] = {250, 1000, 2500};
constexpr int kFuelHeaps[] = {10, 15, 25};

// Counts the steps that are not above the amount and adds one, so reaching a step already gives
// the bigger heap: 249 coins give 1, 250 give 2 and 2500 give 4. The steps must be in ascending
// order.
auto heapNumber(std::span<const int> steps, int amount) {
  return 1 + (std::ranges::upper_bound(steps, amount) - steps.begin());
}

} // namespace

std::string coinHeapSprite(int coins) { return fmt::format("shop_coins_{}", heapNumber(kCoinHeaps, coins)); }

std::string fuelHeapSprite(int units) { return fmt::format("shop_fuel_{}", heapNumber(kFuelHeaps, units)); }

void PrizeShow::play(std::string sprite, std::string text, Action onEnd) {
  picture->setSprite(std::move(sprite));
  caption->setText(std::move(text));
  player->play(kClip, Direction::Forwards, std::move(onEnd));
}

void PrizeShow::playCoins(int coins, Action onEnd) {
  play(coinHeapSprite(coins), fmt::format("+{}", coins), std::move(onEnd));
}

void PrizeShow::playFuel(int units, Action onEnd) {
  play(fuelHeapSprite(units), fmt::format("+{}", units), std::move(onEnd));
}

} // namespace rivet
