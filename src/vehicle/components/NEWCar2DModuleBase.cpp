/*
 * Keeps a module's two switches and its one restartable routine; the hooks run only when a switch
 * goes from off to on.
 */
#include "vehicle/components/NEWCar2DModuleBase.h"

#include "engine/core/Object.h"
#include "vehicle/components/Barrel.h"

namespace rivet {

void NEWCar2DModuleBase::SetModuleEnabled(bool enabled) {
  // The flag is stored before the hook runs, so a routine started there finds the module on.
  if (!std::exchange(_enabled, enabled) && enabled)
    onModuleEnable();
}

void NEWCar2DModuleBase::SetModuleInited(bool inited) {
  if (!std::exchange(_inited, inited) && inited)
    onModuleInited();
}

void NEWCar2DModuleBase::restart(Routine routine) {
  work_.stop();
  work_ = start(std::move(routine));
}

Barrel& NEWCar2DModuleBase::storeIn(Handle<Barrel>& store) {
  if (!store)
    store = object().add<Barrel>();
  return *store;
}

} // namespace rivet
