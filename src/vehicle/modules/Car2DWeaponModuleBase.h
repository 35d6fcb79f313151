#pragma once

#include "engine/core/Math.h"
#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

class SpriteRenderer;

/// The rocket launcher. Its rockets are made once and wait, switched off, under the truck.
class Car2DWeaponModuleBase : public Car2DModuleBase {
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
  Objects Targets;
  Handle<Object> Body;
  bool Inited = false;
  bool canShoot = true;
  RocketSkin ChangeSkin;
  /// What `Target` last found.
  Handle<Object> newTarget;
  /// An opponent fires when it is behind `MainCar` and no farther from it than this.
  float Radius = 0;
  Handle<Object> MainCar;
  bool isAI = false;

  virtual ~Car2DWeaponModuleBase() = default;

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

  /// The nearest of `Targets`, or null.
  Object* Target();
  void AddTarget(Object* target);
  void RemoveTarget(Object* target);

private:
  void arm(Object& rocket);
  bool launch();
  bool isChasing() const;
  Routine FireIEnum();
  Routine FirePause();
  Routine LabelIEnum();
  Routine AI();

  bool fired = false;
};

} // namespace rivet
