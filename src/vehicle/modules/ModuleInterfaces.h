/*
 * Declares the calls through which a truck's engine, suspension, turbo, health and ghost are set
 * up and driven, whatever class stands behind them. `Init` hands a module the parts it works on,
 * so it comes before the calls that use them. The lists hold handles, which can turn out empty
 * later and are tested before use where a part may be gone.
 */
#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <span>
#include <string>

namespace rivet {

class Object;
class PhysicsBody;

using Bodies = std::vector<Handle<PhysicsBody>>;
using Objects = std::vector<Handle<Object>>;

/// Less health than this is none.
inline constexpr float kDeadBelow = 0.05f;

/// Told a part's index and its health in per cent.
using PartDisplay = std::function<void(int part, float percent)>;

class IEngineModule {
public:
  virtual ~IEngineModule() = default;
  virtual void Init(Bodies wheels, Object* Car) = 0;
  virtual void UpdateModuleValue(float coefficient) = 0;
  // `Drivetrain` raises its present values, so repeated calls add up: with step 1 a speed of 100
  // becomes 110 and then 121.
  virtual void ChangeDifficult(int dif) = 0;
  virtual void Break(bool onoff, Object* cars) = 0;
  virtual void Move(float direction) = 0;
};

class ISuspensionModule {
public:
  virtual ~ISuspensionModule() = default;
  virtual void Init(PhysicsBody& body, Bodies wheels) = 0;
  virtual void UpdateSettings() = 0;
  // `Car2DSuspensionModuleBase` takes `b` as the bounciness of the wheels.
  virtual void SetFrictionCoeficient(float coefficient, float b) = 0;
  virtual void ChangeDifficult(int dif) = 0;
  virtual void Rotate(float direction) = 0;
};

class IPowerModule {
public:
  virtual ~IPowerModule() = default;
  virtual void Init(Bodies body) = 0;
  // The turbo sets capacity and content together, so this also refills a store that was partly
  // burnt.
  virtual void UpdateModuleValue(float coefficient) = 0;
  virtual void ChangeDifficult(int dif) = 0;
  virtual void UsePower(bool _isUse) = 0;
};

class IHealthModule {
public:
  virtual ~IHealthModule() = default;
  virtual void Init(PartDisplay _action, const Objects& _dmgcomponents, int _healthactivelev) = 0;
  virtual void UpdateModuleValue(float hpsetings) = 0;
  virtual void IncreaseHealth(float addhealth) = 0;
};

class IGhostModule {
public:
  virtual ~IGhostModule() = default;
  // `GhostTape` stores the tuning slots and `PaintType` one higher, so that -1 is written as 0.
  virtual void Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo, int body,
                    int wheels, int AbsorsType, std::span<const int> TuningType, int PaintType, int color) = 0;
  virtual void SaveRecord() = 0;
};

/// What a driver can do.
class ICarControlls {
public:
  virtual ~ICarControlls() = default;
  virtual void Accelerate(float direction) = 0;
  virtual void Rotate(float direction) = 0;
  virtual void Turbo(bool Use) = 0;
  virtual void Jump(bool Use) = 0;
  virtual void Fire() = 0;
};

} // namespace rivet
