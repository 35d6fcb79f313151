#pragma once

#include "vehicle/modules/Car2DEngineModuleBase.h"
#include "vehicle/modules/Car2DPowerModuleBase.h"
#include "vehicle/modules/Car2DSuspensionModuleBase.h"

namespace rivet {

/// Shows how an opponent is put together from the plain modules, which then drive it by themselves.
class AIControllerExample final : public Component, public ICarControlls {
public:
  Car2DEngineModuleBase EngineModule;
  Car2DSuspensionModuleBase SuspensionModule;
  Car2DPowerModuleBase TurboModule;

  void Accelerate(float) override {}
  void Rotate(float) override {}
  void Turbo(bool) override {}
  void Jump(bool) override {}
  void Fire() override {}

private:
  void onStart() override;
};

} // namespace rivet
