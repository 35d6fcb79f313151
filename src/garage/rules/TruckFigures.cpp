/*
 * Turns a truck's record and its configured values into the small whole numbers that the cards
 * print. For each line the level now fitted picks a value from the configured steps, or the
 * starting value when nothing is fitted. The result is then scaled down by the divisors.
 */
#include "garage/rules/TruckFigures.h"

#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using Rocket = SerializableClasses::CarData::Rocket;

// These bring the tuning values down to figures of one or two digits.
constexpr int kEngineDivisor = 100;
constexpr int kDamageDivisor = 10;
constexpr int kTurboBase = 90;
constexpr int kHealthDivisor = 20;
constexpr float kRamFactor = 2;

// Level 1 is the first step. With three steps, level 0 gives start, level 2 gives steps[1], and
// level 5 is held at steps[2].
template <class T> T valueAt(int level, const std::vector<T>& steps, const T& start) {
  return level < 1 || steps.empty() ? start : steps[std::min(std::size_t(level), steps.size()) - 1];
}

// Joins all digits of the name in order: "a1b2" would give 12, and a name without digits gives 0.
int digitsOf(std::string_view name) {
  int number = 0;
  for (char letter : name)
    if (letter >= '0' && letter <= '9')
      number = number * 10 + (letter - '0');
  return number;
}

float fittedRamDamage(const records::CarUpgrades& record, const std::vector<float>& damages) {
  float sum = 0;
  for (std::size_t part = 0; part < std::min(damages.size(), record.ramSkiner.size()); ++part)
    if (record.ramSkiner[part] > 0)
      sum += damages[part];
  return sum;
}

} // namespace

TruckFigures TruckFigures::of(int truck) {
  const auto& record = progress().GetCar(truck);
  const auto start = Config::carStartValues(truck);
  const auto steps = Config::carSettings(truck);

  const auto& first = start._rockets._Rocket;
  const Rocket startRocket{first.spriteName, first.number, first.dmg};
  const Rocket fired = valueAt(record.activeWeapon, steps.Rockets, startRocket);
  // A fully built truck shows its starting rocket whatever weapon the record names, while the
  // rockets figure below still counts the fired one.
  const Rocket& shown = isFullyBuiltTruck(truck) ? startRocket : fired;
  // The whole-number divisions drop the remainder: a rocket of 25 damage fired three at a time
  // gives 75 / 10 = 7. The ram figure stays a float until its final cast.
  return {
      .engine = int(valueAt(record.engineActLev, steps.Engine, start._engine.MaxSpeed)) / kEngineDivisor,
      .rockets = int(fired.dmg) * int(fired.number) / kDamageDivisor,
      .turbo = int(valueAt(record.nitroActLev, steps.Turbo, start._turbo.MaxValue)) - kTurboBase,
      .health = int(valueAt(record.armorActLev, steps.Health, start._health.BaseValue)) / kHealthDivisor,
      .ram = int(fittedRamDamage(record, steps.Ram) * start.ramDefaultDamage / kDamageDivisor * kRamFactor),
      .rocketKind = digitsOf(shown.spriteName),
      .rocketCount = int(shown.number),
  };
}

std::string rocketIcon(int kind, int count) { return fmt::format("tovu_garage_rocketIcon_{}_{}", kind, count); }

} // namespace rivet
