#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// A trigger that times the first to reach it, and stores the example truck's run when that arrives.
class SpeedTestExample final : public Component, public ContactListener {
public:
  float time = 0;
  bool isFinished = false;
  bool saved = false;
  Handle<ui::Label> readout;

private:
  void onUpdate() override;
  void onTriggerBegin(Collider& other) override;
};

} // namespace rivet
