#pragma once

#include "vehicle/modules/ModuleInterfaces.h"

#include <memory>

namespace rivet {

class SpringJoint;
struct SurfaceMaterial;

/// What both kinds of suspension module share: each wheel hangs on a sprung hub that slides along the body.
class Undercarriage : public ISuspensionModule {
public:
  static constexpr float kWheelBounciness = 0.5f;

  float BodyMass = 0;
  /// Of one wheel and one hub on a racing truck; of all of them together in the component module.
  float WheelMass = 0;
  float SpringMass = 0;
  /// A hub's whole travel.
  float Distance = 0;
  /// What `MaxFriquency` starts as on a player's truck.
  float Frequency = 0;
  /// The frequency that the springs get.
  float MaxFriquency = 20;
  float Damping = 0;
  float WheelsFriction = 0.5f;
  /// The body's spin at full input, in degrees a second.
  float RotationAcceleration = 300;
  std::vector<Handle<SpringJoint>> Springs;
  Handle<PhysicsBody> Body;
  Bodies Wheels;
  int Difficult = 1;

  void ChangeDifficult(int dif) override;
  float RotationSpeed() const;
  void SetRotationSpeed(float degreesPerSecond);

protected:
  static std::shared_ptr<SurfaceMaterial> wheelMaterial(float friction, float bounciness);

  /// It rests where the wheel is now. Its slider points up and has no limits yet.
  Object& addHub(PhysicsBody& wheel);
  void FindSprings();
  /// One step of the idle shake.
  void bobSprings();

private:
  void bob(SpringJoint& spring);

  /// How high the bobbing goes this step, and which way.
  float dist = 0;
  bool up = true;
};

} // namespace rivet
