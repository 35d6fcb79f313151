/*
 * Sends every change of the amount through SetValue, which stores it before calling back, so the
 * listener reads the new amount.
 */
#include "vehicle/components/Barrel.h"

#include "engine/core/World.h"

namespace rivet {

void Barrel::SetValue(float value) {
  _value = value;
  if (callback)
    callback();
}

void Barrel::Use() { Use(UsageValue * world().time.delta()); }

void Barrel::resize(float capacity) {
  MaxValue = capacity;
  SetValue(capacity);
}

void Barrel::onUpdate() {
  if (isUse)
    Use();
  else if (Restore)
    SetValue(refilled(_value, world().time.delta()));
}

} // namespace rivet
