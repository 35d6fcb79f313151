#include "map/widgets/ItemRestorFuel.h"

#include "app/GameEnergyLogic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivet {

void ItemRestorFuel::onUpdate() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  const bool full = fuel.Energy() >= fuel.GetMaximum();
  _imgFill->fillAmount = full ? 1 : float(fuel.GetTotalTime()) / fuel.restoreTime;
  _txtTimer->setText(fuel.FuelTimer);
  _txtTimer->object().parent()->setActive(!full);
  _txtFull->object().setActive(full);
}

} // namespace rivet
