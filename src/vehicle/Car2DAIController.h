#pragma once

#include "race/effects/Pool.h"
#include "vehicle/Truck.h"
#include "vehicle/skin/Car2DSkinerModule.h"

namespace rivet {

/// An opponent. Once set up and enabled it drives, balances and fires by itself. The component of a dead one is
/// disabled.
class Car2DAIController final : public Truck {
public:
  class Car2DTurboModule final : public Car2DPowerModuleBase {
  public:
    Handle<Object> TurboTransform;
    Pool::Scraps turboScrap = Pool::Scraps::scrap7;

    void UsePowerImmediately() override;
  };

  Car2DTurboModule Turbo;
  Car2DSkinerModule SkinerModule;
  /// The range of its rockets.
  float Radius = 0;
  bool isBoss = false;
  /// The engine's top speed while it is not catching up.
  float basicSpeed = 0;

  /// The race's player truck must exist already.
  void Init();
  /// The level's difficulty steps, 0 to 2. Call it after `Init`.
  void Difficuld(int Engine, int Susp, int Power);
  /// The floating health bar, made on first use, and its fill.
  Object& HealthLabel();
  /// The bar while it shows, else null.
  Object* HealthBarShown() const { return _healthLabel && _healthLabel->live() ? _healthLabel.get() : nullptr; }
  Object* HealthLine();
  /// The player's truck, or null.
  Object* CarMain();

  void ChangeHealth(float amount) { HealthModule.ChangeHealth(amount); }
  void SetDamage(float percent) { ChangeHealth(-HealthModule.MaxValue * percent / 100); }
  /// Blows it up, without telling the race.
  void DeathEffect();

private:
  void onUpdate() override;
  void onContactBegin(const Contact& contact) override;
  Car2DPowerModuleBase& turbo() override { return Turbo; }
  SpriteRenderer* bodySprite() override { return SkinerModule.BodySkin.BodySprites; }

  void SpeedCalculate();
  void ChangeLabelValue();
  void Death();

  Handle<Object> _carMain;
  Handle<Object> _healthLabel;
  Vec2 yOffset{0, 1};
};

} // namespace rivet
