#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

class SpriteRenderer;

/// A parked car, which the player's truck wrecks. Its object carries its sprite, its collider and an ObjectActor.
/// The wreck's picture has the same name with a 1 at the end.
class CarDestroy : public Component, public ContactListener {
public:
  /// The softest touch will do.
  bool OnlyCarDestroy = false;
  bool isCarDestroyed = false;

  void Destruct();

private:
  void onStart() override;
  void onContactBegin(const Contact& contact) override;

  Handle<SpriteRenderer> Body;
  Handle<Collider> Box;
};

} // namespace rivet
