#include "app/progress/Repair.h"

#include "app/cBarrel.h"
#include "vehicle/Upgrades.h"

#include <algorithm>

namespace rivet::records {
namespace {

constexpr int kMostCoins = 1'000'000'000;
/// The tank counts in a float, which holds no more than this whole.
constexpr int kMostFuel = Car2DCompomentsNamespace::cBarrel::kMostWhole;

void keepWithin(int& value, int first, int last) { value = std::clamp(value, first, last); }

/// Missing entries are taken from `defaults`, extra ones dropped.
template <class T> void fitTo(std::vector<T>& entries, const std::vector<T>& defaults) {
  for (std::size_t i = entries.size(); i < defaults.size(); ++i)
    entries.push_back(defaults[i]);
  entries.resize(defaults.size());
}

void repairTruck(CarUpgrades& car, int topLevel) {
  const CarUpgrades defaults;
  for (int* level : {&car.armorActLev, &car.engineActLev, &car.nitroActLev, &car.activeWheel, &car.boughtWheels,
                     &car.activeAbsorber, &car.boughtAbsorbers, &car.activeWeapon, &car.boughtWeapons})
    keepWithin(*level, 0, topLevel);
  keepWithin(car.activeColor, -1, kColorCount - 1);
  if (car.activeDecal < 0 || car.activeDecal >= kDecalCount)
    car.activeDecal = defaults.activeDecal;
  fitTo(car.boughtColors, defaults.boughtColors);
  fitTo(car.boughtDecals, defaults.boughtDecals);
  fitTo(car.ramSkiner, defaults.ramSkiner);
  // A piece's value is a digit in the name of its sprite, and in a ghost's record.
  for (int& piece : car.ramSkiner)
    keepWithin(piece, -1, 1);
}

} // namespace

void repair(Game& game) {
  // Game::CheckUpdate fits any other length.
  if (game.boughtCars.empty())
    game.boughtCars = Game().boughtCars;
  // The nearest index could be a truck that the player does not own; the first is everybody's.
  for (int* truck : {&game.activeCar, &game.RealActiveCar})
    if (*truck < 0 || *truck >= kTruckCount)
      *truck = 0;
  game.forLimited = std::max(game.forLimited, 0);
  // No shop lets the balance fall below zero, and a sum far beyond any prize leaves room for more without overflow.
  keepWithin(game.currency, 0, kMostCoins);
  keepWithin(game.energy, 0, kMostFuel);
}

void repair(std::vector<CarUpgrades>& cars) {
  cars.resize(kTruckCount);
  for (int truck = 0; CarUpgrades & car : cars)
    repairTruck(car, topUpgradeLevel(truck++));
}

void repair(Levels& levels) {
  keepWithin(levels.active_pack, 1, kLocationCount);
  keepWithin(levels.active_level, 1, kLevelsPerLocation);
}

void repair(Settings& settings) {
  settings.dailyChal.resize(kDailyMissionCount);
  keepWithin(settings.forDailyStart, 0, kDailyMissionCount - 1);
}

} // namespace rivet::records
