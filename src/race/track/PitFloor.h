#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Destroys any truck whose solid parts enter its trigger, so that none is left lying at the bottom of a pit.
class PitFloor : public Component, public ContactListener {
  void onTriggerStay(Collider& other) override;
};

} // namespace rivet
