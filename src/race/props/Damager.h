#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Hurts the player's truck each time that one of its parts touches this object.
class Damager : public Component, public ContactListener {
public:
  explicit Damager(int amount = 10) : damage(amount) {}

  int damage;

  /// Nothing happens, and false is given, unless the contact is with the player's truck.
  static bool hurtPlayer(const Contact& contact, int amount);

private:
  void onContactBegin(const Contact& contact) override { hurtPlayer(contact, damage); }
};

} // namespace rivet
