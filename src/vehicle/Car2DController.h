#pragma once

#include "vehicle/Truck.h"

namespace rivet {

class NEWCar2DSkinerModule;
class NEWCar2DSkinerModuleSprite;
class Particles;
class PlayerSkin;

/// The player's truck, which accelerates by itself. The ghost and the trucks on show carry one too.
class Car2DController final : public Truck, public ICarControlls {
public:
  class Car2DTurboModule final : public Car2DPowerModuleBase {
  public:
    Handle<Object> TurboTransform;
    Handle<PhysicsBody> carBody;

    void UsePowerImmediately() override;
  };

  /// It does not accelerate by itself. `Init` clears this.
  bool UseKeyBoard = false;
  /// Which of the two skins it has.
  bool UseSprite = false;
  Car2DTurboModule TurboModule;
  /// The total health after `Init`.
  float maxHp = 0;
  /// The controls write these two: -1 lifts the nose and 1 drops it.
  float rotationUse = 0;
  bool turboUse = false;
  bool isTilt = false;
  float RamDamageBase = 1;
  float RamDamageCoef = 1;

  /// The player's truck in the current race, or null.
  static Car2DController* racing();

  /// Sets it up for a race, as the active truck with its upgrades. Name a ghost's object "Ghost" first.
  void Init();
  /// Sets it up only to stand, braked, on its springs. See DisplayTruck.h.
  void InitForDisplay(int truck);
  /// Brings a dead truck back to full health.
  void restoreHealth();

  void Accelerate(float direction) override { EngineModule.Move(direction); }
  void Rotate(float direction) override { SuspensionModule.Rotate(direction); }
  void Turbo(bool Use) override;
  /// No truck can jump.
  void Jump(bool) override {}
  void Fire() override { WeaponModule.Fire(); }

  void UpdateLables();
  void onRamCollide(const Contact& c);
  void OnFlip(int dir);

  /// Whichever skin it has.
  PlayerSkin& skin();
  NEWCar2DSkinerModule& SkinerModule();
  NEWCar2DSkinerModuleSprite& SkinerModuleS();

private:
  enum class EngineSound { Pulling, Cruising, Airborne };

  void onUpdate() override;
  void onContactBegin(const Contact& contact) override;
  Car2DPowerModuleBase& turbo() override { return TurboModule; }
  SpriteRenderer* bodySprite() override;

  // Setting up
  void CarSettings(int truck);
  void UpdateCarSettings();
  void initGhost();
  void initSkin();
  void initHealth();
  void addSmoke();
  bool isGhost() const;

  // Driving
  void steer();
  /// In the air the turbo lifts the truck no higher than `Thruster::leapTop` of where it left the ground.
  void keepTurboUnderLeap();
  void workTurbo();
  void playEngineSound(EngineSound kind);
  void CheckSmoke();
  void Death();

  EngineSound playedSound = EngineSound::Pulling;
  /// The engine has made its last sound.
  bool Finished = false;
  /// The keys, not the buttons, set `rotationUse`.
  bool once = false;
  bool turboKeyHeld_ = false;
  /// The turbo's ceiling from the last frame on the ground, or from the first in the air for a truck that has not
  /// touched it yet.
  std::optional<float> leapTop_;
  bool isSmoking = false;
  Handle<Particles> particle;
  bool driven_ = false;
};

} // namespace rivet
