#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"
#include "vehicle/rockets/IItemBase.h"

namespace rivet {

/// A rocket. The effects pool flies it; this decides what a hit does.
class RocketScript final : public Component, public IItemBase, public ContactListener {
public:
  /// Fired by an opponent.
  bool isEnemy = false;

  Object& transform() const override { return object(); }
  void Go(Vec2 pos, Object* dir, bool _isEnemy) override;
  /// Hurts the truck that the object belongs to, if that is on the other side.
  void AddDamage(Object& touched);
  void Explosion();

private:
  void onTriggerBegin(Collider& other) override;
};

} // namespace rivet
