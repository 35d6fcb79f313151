#include "race/RaceManagerBase.h"

#include "engine/core/World.h"

#include <algorithm>

namespace rivet {

void RaceManagerBase::Init(Object& tCar, Object& tFinish, std::span<Object* const> tCars) {
  car = tCar;
  finish = tFinish;
  carTransforms.assign(tCars.begin(), tCars.end());
  carTransforms.insert(carTransforms.end(), {finish, car});
  totalCars = int(tCars.size()) + 1;
}

int RaceManagerBase::checkPosition(const Object* carses) const {
  const auto found = std::ranges::find(carTransforms, carses, &Handle<Object>::get);
  return !carses || found == carTransforms.end() ? -1 : int(found - carTransforms.begin());
}

int RaceManagerBase::placeOf(const Object* truck) const {
  const int index = checkPosition(truck);
  // Behind the marker a truck's index is its place; ahead of it the index counts from 0.
  return index < 0 || index > checkPosition(finish) ? index : index + 1;
}

void RaceManagerBase::onUpdate() {
  if (!isStarted)
    return;
  timeElapsed += world().time.delta();
  checkPosition();
}

void RaceManagerBase::checkPosition() {
  if (std::erase_if(carTransforms, [](const Handle<Object>& entry) { return !entry; }) > 0 && !car)
    position = 0;
  std::ranges::sort(carTransforms, posComparer);
  std::ranges::stable_partition(carTransforms, [this](const Handle<Object>& entry) {
    return std::ranges::find(lyingInWait, entry.get(), &Handle<Object>::get) == lyingInWait.end();
  });

  const int place = checkPosition(car);
  if (place < 0) {
    OnLose();
  } else if (place < checkPosition(finish)) {
    // Tested before the place is compared: the index stays the same when a rival crosses in the same frame.
    OnFinish();
  } else if (place != position) {
    position = place;
    OnPositionChanged();
  }
}

} // namespace rivet
