#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

class SpringJoint;

/// Hangs each wheel on a sprung hub that slides up and down the body, and turns the body.
class Car2DSuspensionModuleBase : public Car2DModuleBase, public ISuspensionModule {
public:
  static constexpr float kWheelBounciness = 0.5f;

  float BodyMass = 0;
  float WheelMass = 0;
  /// Of a hub.
  float SpringMass = 0;
  /// A hub's whole travel, half of it up and half down.
  float Distance = 0;
  /// What `MaxFriquency` starts as on a player's truck.
  float Frequency = 0;
  /// The frequency that the springs get.
  float MaxFriquency = 20;
  float Damping = 0;
  float WheelsFriction = 0.5f;
  /// The body's spin at full input, in degrees a second.
  float RotationAcceleration = 0;
  std::vector<Handle<SpringJoint>> Springs;
  bool Enabled = false;
  bool Inited = false;
  Handle<PhysicsBody> Body;
  Bodies Wheels;
  /// The body bobs on its springs.
  bool isShake = true;
  int Difficult = 1;

  void Init(PhysicsBody& body, Bodies wheels) override;
  /// From now on it keeps the body steady while enabled, and rights it when it stands on end or lies on its back.
  void InitAI(PhysicsBody& body, Bodies wheels, int dif);
  /// Passes the masses and the spring values on. It does nothing while the truck is switched off.
  void UpdateSettings() override;
  /// Gives all wheels one new material.
  void SetFrictionCoeficient(float _friction, float _bouncines) override;
  void ChangeDifficult(int dif) override;
  /// Replaces the body's spin, so 0 stops it. Positive is counter-clockwise.
  void Rotate(float direction) override;

  float RotationSpeed() const;
  void SetRotationSpeed(float degreesPerSecond);

private:
  void mount(PhysicsBody& body, Bodies wheels);
  void AddHubs(const Bodies& wheels, Object& body);
  void FindSprings();
  Routine Shake();
  void bob(SpringJoint& spring);
  Routine AISuspension();
  float wheelSpread() const;

  /// How high the bobbing goes this step, and which way.
  float dist = 0;
  bool up = true;
  Handle<PhysicsBody> rearwheel;
  Handle<PhysicsBody> frontwheel;
  float StartDistance = 0;
};

} // namespace rivet
