#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Destroys any truck whose solid parts enter its trigger, so that none is left lying at the bottom of a pit.
class PitFloor : public Component, public ContactListener {
public:
  /// Its object is at the middle.
  explicit PitFloor(float length) : length_(length) {}

  /// The first x, from this one on, that has no pit within `margin`.
  static float firstSafeX(float x, float margin);

private:
  void onTriggerStay(Collider& other) override;

  float length_;
};

} // namespace rivet
