/*
 * Redraws the can each frame: a full tank or unlimited fuel shows the full label, anything less
 * the timer and a partial fill.
 */
#include "map/widgets/ItemRestorFuel.h"

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivet {

bool ItemRestorFuel::isTankFull() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  return progress().game().isInfinite || fuel.Energy() >= fuel.GetMaximum();
}

float ItemRestorFuel::refillShare() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  // The cast to float keeps the fraction: 30 of 120 gives 0.25, and clamping holds an overrun at
  // 1.
  return clamp01(float(fuel.GetTotalTime()) / fuel.GetRestoreTime());
}

void ItemRestorFuel::onUpdate() {
  const bool full = isTankFull();
  _imgFill->fillAmount = full ? 1 : refillShare();
  _txtTimer->setText(GameEnergyLogic::instance().FuelTimer);
  _txtTimer->object().parent()->setActive(!full);
  _txtFull->object().setActive(full);
}

} // namespace rivet
