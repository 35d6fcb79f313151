/*
 * Runs the truck selection and decides what a tap on a truck leads to. An owned truck becomes the
 * active one; any other goes to BuyCar, which starts a purchase or reports what is lacking.
 * onStart lets the view build itself before the automatic purchase, whose refresh needs it.
 */
#include "garage/screens/CarSelectModel.h"

#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "garage/rules/Goods.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

int wonTournamentLevels() {
  int won = 0;
  for (int level = 1; level <= kBossLevel; ++level)
    won += progress().levels().Pack(kTournamentLocation).Level(level).isComplete;
  return won;
}

} // namespace

void CarSelectModel::onStart() {
  loadPrices();
  UpdateInfo();
  InitView();
  GameManager::instance().OnStateChange(GameManager::gameState::CarSelect);
  CheckAutoBuy();
}

void CarSelectModel::CheckAutoBuy() {
  // Unlike buyPredator, this keeps the active truck as it was and makes no sound.
  takePredator(false);
  TempRefresh();
}

void CarSelectModel::BuyCar(int num) {
  if (ownsTruck(num))
    return;
  // Ownership and the lock are ruled out before the last branch, so there buyPredator can fail
  // only for want of coins.
  if (isFullyBuiltTruck(num))
    buyPremium(num);
  else if (num == kTournamentTruck)
    CompleatNemesis(wonTournamentLevels(), kBossLevel);
  else if (num == kPredatorTruck && !isPredatorUnlocked())
    NoEnoughtCups(PriceData[kPredatorTruck].CarCups, TotalCups());
  else if (num == kPredatorTruck && !buyPredator())
    ShowCoinsPanel();
}

void CarSelectModel::CarSellected(int num) { ownsTruck(num) ? choose(num) : BuyCar(num); }

void CarSelectModel::Back() { GameManager::instance().LoadLevel(kMapScene, false); }

int CarSelectModel::wonStoryLevels() {
  constexpr int kCounted = 2 * kBossLevel;
  int won = 0;
  // won doubles as a running index: won == kBossLevel stands for level 1 of location 2. The first
  // level without a win ends the run.
  while (won < kCounted && isWon(won / kBossLevel + 1, won % kBossLevel + 1))
    ++won;
  return won;
}

} // namespace rivet
