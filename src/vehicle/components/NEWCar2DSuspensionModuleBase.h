#pragma once

#include "vehicle/components/NEWCar2DModuleBase.h"
#include "vehicle/rules/Undercarriage.h"

namespace rivet {

/// The suspension as a component. Its hubs only drop below their rest points, and never rise above them.
class NEWCar2DSuspensionModuleBase : public NEWCar2DModuleBase, public Undercarriage {
public:
  /// One for each wheel. A second set-up reuses them.
  Objects Hubs;
  /// What `Rotate` was last given.
  float direction = 0;
  /// The difficulty step has been applied.
  bool IsConfigured = false;
  bool isAI = false;

  void Init(PhysicsBody& body, Bodies wheels) override;
  /// From now on it rights the body by itself while switched on.
  void InitAI(PhysicsBody& body, Bodies wheels, int dif);
  /// Passes the masses, the spring values and the friction on. It does nothing while the truck is switched off.
  void UpdateSettings() override;
  /// Gives the wheels one new material, up to the first that is switched off.
  void SetFrictionCoeficient(float _friction, float _bouncines) override;
  void ChangeDifficult(int dif) override;
  /// Holds until it is called again. Positive is counter-clockwise, and 0 leaves the body's spin alone.
  void Rotate(float dir) override { direction = dir; }

private:
  void onModuleEnable() override;
  void onModuleInited() override {}
  void onStep() override;

  void mount(PhysicsBody& body, Bodies wheels, float friction);
  void AddHubs();
  void moveHub(Object& hub, PhysicsBody& wheel) const;
  Routine Shake();
  Routine AISuspension();

  RunningRoutine shaking;
};

} // namespace rivet
