#pragma once

#include "engine/core/Math.h"
#include "vehicle/components/Barrel.h"
#include "vehicle/components/NEWCar2DModuleBase.h"
#include "vehicle/rules/Gunsight.h"

#include <optional>

namespace rivet {

/// The rocket launcher as a component. It keeps no rockets: the caller hands it bodies that carry an IItemBase.
class NEWCar2DWeaponModuleBase : public NEWCar2DModuleBase, public Gunsight {
public:
  using Force = std::optional<float>;
  using ShotListener = std::function<void(Object& projectile)>;

  /// The force of a shot that is given none.
  float StartPower = 400;
  ShotListener ShootCallback;
  bool isAI = false;

  Barrel& _Barrel() { return storeIn(_barrel); }

  /// A shot starts with the velocity of the muzzle's body, if it has one. `callback` hears of changes of the store.
  void Init(Object& _muzzle, Action callback, ShotListener shootCallback);
  /// An opponent's launcher fires nothing: it only logs when it would. It keeps its own `Radius`.
  /// A negative `rocketType` empties the store and leaves the module unset.
  void InitAI(Object& _body, int rocketType, float radius, Object* _car, Action callback);
  void Increase(int _count) { _Barrel().Increase(_count); }

  /// Free of charge, but only while the store holds something.
  void FireOnce(PhysicsBody& item, Vec2 muzzle, Vec2 dir, Force _force = {});
  /// These take one unit, whether or not anything flies. A volley pays after its first shot, so the last unit buys
  /// only that one.
  void Fire(PhysicsBody& item, Vec2 muzzle, Vec2 dir, Force _force = {});
  void Fire(Bodies items, int shotPesSec, Vec2 muzzle, Vec2 dir, Force _force = {});

private:
  void onModuleEnable() override;
  void onModuleInited() override {}
  const Object* viewpoint() const override { return &object(); }
  Routine FireVolley(Bodies items, int shotPesSec, Vec2 muzzle, Vec2 dir, Force force);
  Routine AI();

  Handle<Barrel> _barrel;
};

} // namespace rivet
