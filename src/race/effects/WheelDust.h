#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

class Particles;

/// On a wheel: kicks up the location's dust while it rolls over the ground, and a cloud when it lands.
class WheelDust : public Component, public ContactListener {
private:
  void onContactBegin(const Contact& contact) override;
  void onContactStay(const Contact& contact) override;
  void puff(const Contact& contact, int count);

  Handle<Particles> dust_;
  /// Rolled since the last puff.
  float distance_ = 0;
};

} // namespace rivet
