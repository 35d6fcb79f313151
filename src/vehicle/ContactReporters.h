#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// On a damageable part: turns every contact into damage, by its speed.
class CarComponentDamage : public Component, public ContactListener {
public:
  /// The part's index, and the change of its health.
  using ElementDamageDelegate = Event<int, float>;
  /// The flag says whether a wheel made the contact.
  using CollisDelegate = Event<const Contact&, bool>;

  ElementDamageDelegate ElementDamageEvent;
  CollisDelegate CollisEvent;

  void Init(int i);

private:
  void onContactBegin(const Contact& contact) override;
  /// The closing speed that costs one point of health.
  virtual float speedPerDamage() const;

  bool _isInit = false;
  int _index = 0;
};

/// On a wheel: reports each of its contact points in every step.
class WheelComponent final : public Component, public ContactListener {
public:
  using WheelCollis = Event<const Contact&, bool>;

  WheelCollis WheelCollisEvent;

private:
  void onContactBegin(const Contact& contact) override { onContactStay(contact); }
  void onContactStay(const Contact& contact) override;
};

} // namespace rivet
