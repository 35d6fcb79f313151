/*
 * Keeps the ids of the owned trucks in ascending order and steps round them, so restock has to run
 * before turn.
 */
#include "garage/rules/TruckCarousel.h"

#include "app/ProgressManager.h"
#include "garage/rules/Goods.h"

namespace rivet {

void TruckCarousel::restock() {
  idBoundsCars.clear();
  for (int truck = 0; truck < kTruckCount; ++truck) {
    if (!ownsTruck(truck))
      continue;
    if (truck == progress().game().activeCar)
      numberElement = int(idBoundsCars.size());
    idBoundsCars.push_back(truck);
  }
}

void TruckCarousel::turn(int direction) {
  const int count = int(idBoundsCars.size());
  // Adding count keeps the remainder from going negative: with three trucks, -1 from position 0
  // gives 2.
  numberElement = (numberElement + direction + count) % count;
  progress().game().activeCar = progress().game().RealActiveCar = idBoundsCars[std::size_t(numberElement)];
}

} // namespace rivet
