#pragma once

#include "vehicle/modules/Car2DEngineModuleBase.h"
#include "vehicle/modules/Car2DGhostModuleBase.h"
#include "vehicle/modules/Car2DHealthModuleBase.h"
#include "vehicle/modules/Car2DPowerModuleBase.h"
#include "vehicle/modules/Car2DSuspensionModuleBase.h"
#include "vehicle/modules/Car2DWeaponModuleBase.h"
#include "vehicle/skin/Car2DSkinerModule.h"

namespace rivet {

/// The least that a skin module needs.
struct Car2dExampleSkinerModule : Car2DSkinerModuleBase {
  Car2DSkinerModule::BodyNEW BodySkin;
  Wheels WheelSkin;
};

/// Shows how a truck is put together from the plain modules. The arrow keys drive and turn it, the left shift key is
/// the turbo, the space bar jumps and X fires.
class Car2DControllerExample final : public Component, public ICarControlls {
public:
  Car2DEngineModuleBase EngineModule;
  Car2DSuspensionModuleBase SuspensionModule;
  Car2DHealthModuleBase HealthModule;
  Car2DPowerModuleBase TurboModule;
  /// It is not switched on here: that is up to the template.
  Car2DPowerModuleBase JumpModule;
  Car2DPowerModuleBase NitrousOxideModule;
  Car2DGhostModuleBase GhostModule;
  Car2DSkinerModule SkinerModule;
  Car2DWeaponModuleBase WeaponModule;
  /// It is driven and records its run; otherwise it is the ghost of the stored run.
  bool WriteGhost = false;

  void Accelerate(float direction) override { EngineModule.Move(direction); }
  void Rotate(float direction) override { SuspensionModule.Rotate(direction); }
  void Turbo(bool Use) override { TurboModule.UsePower(Use); }
  void Jump(bool Use) override { JumpModule.UsePower(Use); }
  /// Only its key fires.
  void Fire() override {}
  /// Starts the routine on the truck or, without `play`, stops the one started last.
  void Courotine(Routine routine, bool play);

private:
  void onStart() override;
  void onStep() override;
  void startDriving();

  /// The axis was beyond its dead zone in the last step, so that a release sends one stop and no more.
  bool key_v = true;
  bool key_h = true;
  RunningRoutine started_;
};

} // namespace rivet
