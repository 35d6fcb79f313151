#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Contact.h"

#include <cstdint>
#include <vector>

namespace rivet {

class Truck;

/// On the solid front of the player's truck: hands every contact to its ram, and shakes the camera at a hard one.
/// An opponent's body is two damageable parts but one thing to ram: a part that it meets while it touches the other
/// already is no new knock.
class RamTrigger final : public Component, public ContactListener {
  void onContactBegin(const Contact& contact) override;
  void onContactStay(const Contact& contact) override;

  /// Remembers that it touches `part`, a part of a truck's body, in this frame, and says whether it touched the other
  /// part of that body in this frame or the last.
  bool touchesOtherPart(Object& part);

  struct Touch {
    Handle<Object> part;
    Handle<Truck> truck;
    std::int64_t frame = 0;
  };
  std::vector<Touch> touching_;
};

} // namespace rivet
