#pragma once

#include "engine/core/Component.h"
#include "vehicle/rules/StoreLimits.h"

namespace rivet {

/// A component module's store. While in use it loses `UsageValue` in a second of game time.
class Barrel final : public Component, public StoreLimits {
public:
  /// Called whenever the amount is set, even to what it was.
  Action callback;
  bool isUse = false;

  float Value() const { return _value; }
  /// Not clamped.
  void SetValue(float value);

  void Use(bool _use) { isUse = _use; }
  void Use(float _using) { SetValue(clamped(_value - _using)); }
  /// One frame's worth.
  void Use();
  /// A float is a percentage of the capacity; an int is a number of units.
  void Increase(float amount) { SetValue(std::min(MaxValue, _value + share(amount))); }
  void Increase(int count) { SetValue(clamped(_value + float(count))); }
  /// Makes it a full store of that size.
  void resize(float capacity);

private:
  void onUpdate() override;

  float _value = 0;
};

} // namespace rivet
