#pragma once

#include "engine/core/Math.h"
#include "vehicle/modules/ModuleInterfaces.h"
#include "vehicle/rules/StoreLimits.h"

#include <optional>

namespace rivet {

/// What both kinds of turbo module share: a push on every body of the truck.
class Thruster {
public:
  enum class Push { Force, Impulse };

  Push _forceMode = Push::Force;
  /// For each unit of mass.
  float Power = 0;
  /// The direction of the push as an hour on the truck's clock face: 3 is straight ahead.
  float Angle = 3;
  /// It is switched on.
  bool isUsed = false;
  Bodies Body;
  int Difficult = 1;
  /// While set, the push lifts the truck no higher than this: it takes away the part of the lift that would carry the
  /// main body past it once it coasts. A turbo held for as long as the store lasts would otherwise fly a truck that
  /// tipped nose up in the air out of the world, since the speed cap leaves the climb alone.
  std::optional<float> ceiling;

  /// `Angle` in degrees, clockwise from the truck's up.
  float _angle() const;
  /// The `ceiling` for a truck that left the ground at `height`.
  static float leapTop(float height);

protected:
  /// A store that holds less counts as empty.
  static constexpr float kLastDrop = 0.05f;

  /// An opponent burns a full store down until less than one `UsageValue` is left, and then lets it refill.
  class BurnCycle {
  public:
    /// Whether the turbo is to be on or off in this step; nothing while it is to be left alone.
    std::optional<bool> next(const StoreLimits& store, float fuel);

  private:
    bool burning_ = false;
  };

  /// Zero without a body.
  Vec2 heading() const;
  /// Kept under the `ceiling`.
  void push(Vec2 perUnitOfMass) const;
  /// What is left of an upward push per unit of mass once the part that would carry the truck past the `ceiling` is
  /// taken away.
  float liftUnderCeiling(float lift) const;
  /// Applies a difficulty step to `Power` and to the store.
  void harden(StoreLimits& store, int step);
};

} // namespace rivet
