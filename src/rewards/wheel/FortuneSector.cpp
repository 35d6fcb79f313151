/*
 * Lights a sector, or turns it into a coin prize by changing its face, type and amount together.
 */
#include "rewards/wheel/FortuneSector.h"

#include "engine/core/Object.h"

namespace rivet {

void FortuneSector::light(bool lit) const {
  if (!imageToActivate.empty() && imageToActivate.front())
    imageToActivate.front()->setActive(lit);
}

void FortuneSector::turnIntoCoins(int coins) {
  object().child("1")->setActive(false);
  object().child("2")->setActive(true);
  sectorType = SectorType::Coins;
  amount = coins;
  // light() uses only the front image, so the second one has to move there.
  if (imageToActivate.size() > 1)
    imageToActivate = {imageToActivate[1]};
}

} // namespace rivet
