#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/rules/Undercarriage.h"

namespace rivet {

/// The suspension of a racing truck. Its hubs slide both up and down.
class Car2DSuspensionModuleBase : public Car2DModuleBase, public Undercarriage {
public:
  bool Enabled = false;
  bool Inited = false;
  /// The body bobs on its springs.
  bool isShake = true;

  void Init(PhysicsBody& body, Bodies wheels) override;
  /// From now on it keeps the body steady while enabled, and rights it when it stands on end or lies on its back.
  void InitAI(PhysicsBody& body, Bodies wheels, int dif);
  /// Passes the masses and the spring values on. It does nothing while the truck is switched off.
  void UpdateSettings() override;
  /// Gives all wheels one new material.
  void SetFrictionCoeficient(float _friction, float _bouncines) override;
  /// Replaces the body's spin, so 0 stops it. Positive is counter-clockwise.
  void Rotate(float direction) override;

private:
  void mount(PhysicsBody& body, Bodies wheels);
  void AddHubs(const Bodies& wheels);
  Routine Shake();
  Routine AISuspension();
  float wheelSpread() const;

  Handle<PhysicsBody> rearwheel;
  Handle<PhysicsBody> frontwheel;
  float StartDistance = 0;
};

} // namespace rivet
