#pragma once

#include "engine/core/Math.h"
#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/rules/Gunsight.h"

namespace rivet {

class SpriteRenderer;

/// The rocket launcher. Its rockets are made once and wait, switched off, under the truck.
class Car2DWeaponModuleBase : public Car2DModuleBase, public Gunsight {
public:
  using TargetDelegate = Event<Vec2>;
  using RocketSkin = std::function<void(std::string_view spriteName, SpriteRenderer* rocket)>;

  /// Raised at the end of every frame while the player's launcher is enabled, with the target's point on the screen
  /// in pixels, or (0, 0) when there is no target or no rocket.
  static TargetDelegate& TargetEvent();

  /// The rocket's template. It carries an IItemBase.
  std::string Whizbang = "Rocket_Prefab";
  /// The strength of the random kick at the launch.
  float StartPower = 10;
  /// Seconds between volleys.
  float PauseTime = 1;
  bool Enabled = false;
  float FlyTime = 10;
  float AngularSpeed = 15;
  float Speed = 100;
  std::string SpriteName = "game_rocket1";
  float dmg = 50;
  /// Rockets in a volley, which costs one unit of the store however many they are.
  float RocketNum = 1;
  Barrel barrel;
  Objects Storage;
  bool Inited = false;
  bool canShoot = true;
  RocketSkin ChangeSkin;
  bool isAI = false;

  virtual void Init(Object& _body, RocketSkin action);
  /// From now on it fires at `_car` by itself. A negative `rocketType` leaves the truck unarmed.
  void InitAI(Object& _body, int rocketType, float radius, Object* _car, RocketSkin action);
  virtual void Fire();
  /// By a number of rockets.
  virtual void Increase(float num, bool ignoreDisabled);
  /// Gives the stored rockets the current `dmg` and `SpriteName`.
  void UpdateModuleValues();
  /// 0 adds as many as the store can hold.
  void AddItemToStorage(int _count);

private:
  void arm(Object& rocket);
  bool launch();
  const Object* viewpoint() const override { return Body; }
  Routine FireIEnum();
  Routine FirePause();
  Routine LabelIEnum();
  Routine AI();

  bool fired = false;
};

} // namespace rivet
