/*
 * Builds the nine stored records under fixed preference keys, loads them at once and hooks saving
 * to quitting and to the loss of focus. Reaching the game record or the trucks through their
 * checking accessors first runs the record's own update check, and the truck ones then save the
 * trucks too.
 */
#include "app/ProgressManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace rivet {

ProgressManager::ProgressManager()
    : p_game("ProgressManager+Game+p_game"),
      p_cars("ProgressManager+CarUpgrades[]+p_cars", std::vector<CarUpgrades>(kTruckCount)),
      p_levels("ProgressManager+Levels+p_levels"), p_review("ProgressManager+Review+p_review"),
      p_settings("ProgressManager+Settings+p_settings"),
      p_notifications("ProgressManager+Notifications+p_notifications"),
      p_purchases("ProgressManager+Purchases+p_purchases"), p_facebook("ProgressManager+Facebook+p_facebook"),
      p_tutorial("ProgressManager+Tutorial+p_tutorial") {
  LoadAllFields();
  world().quitting.add(this, SaveAll);
  world().focusChanged.add(this, [](bool focused) {
    if (!focused)
      SaveAll();
  });
}

std::array<StoredField*, 9> ProgressManager::storedFields() {
  return {&p_game,          &p_cars,      &p_levels,   &p_review,  &p_settings,
          &p_notifications, &p_purchases, &p_facebook, &p_tutorial};
}

ProgressManager::Game& ProgressManager::game() {
  p_game.value.CheckUpdate();
  return p_game.value;
}

std::vector<ProgressManager::CarUpgrades>& ProgressManager::cars() {
  for (CarUpgrades& car : p_cars.value)
    car.CheckUpdate();
  SaveCars();
  return p_cars.value;
}

ProgressManager::CarUpgrades& ProgressManager::Car() {
  // GetCar looks up with at(), so an active truck outside the list throws here instead of reading
  // past its end.
  CarUpgrades& car = GetCar(game().activeCar);
  car.CheckUpdate();
  SaveCars();
  return car;
}

void ProgressManager::SaveAll() {
  instance().SaveAllFields();
  preferences().flush();
}

void ProgressManager::Reset() {
  preferences().removeAll();
  // The records in memory must go as well, or the next SaveAll would write the old progress back.
  ClearAllFields();
  logInfo("All your progress lost!");
}

} // namespace rivet
