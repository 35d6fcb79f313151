/*
 * Redraws the fuel cell every frame: a full or unlimited tank shows a full picture and no timer,
 * and otherwise the picture follows the share of the restore time.
 */
#include "garage/shop/FuelRecharge.h"

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivet {

bool FuelRecharge::isTankFull() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  return progress().game().isInfinite || fuel.Energy() >= fuel.GetMaximum();
}

float FuelRecharge::refillShare() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  // The cast keeps the fraction even between whole numbers: 30 of 120 gives 0.25. The clamp holds
  // times outside the range to an empty or a full picture.
  return std::clamp(float(fuel.GetTotalTime()) / fuel.GetRestoreTime(), 0.0f, 1.0f);
}

void FuelRecharge::onUpdate() {
  const bool full = isTankFull();
  fill->fillAmount = full ? 1 : refillShare();
  caption->setKey(full ? "FULL TANK" : "NEXT FUEL IN");
  timer->object().setActive(!full);
  timer->setText(GameEnergyLogic::instance().FuelTimer);
}

} // namespace rivet
