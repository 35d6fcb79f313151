#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// On the solid front of the player's truck: hands every contact to its ram, and shakes the camera at a hard one.
class RamTrigger final : public Component, public ContactListener {
  void onContactBegin(const Contact& contact) override;
};

} // namespace rivet
