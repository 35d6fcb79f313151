/*
 * Launches bodies handed in by the caller and charges the store for them. FireOnce does the
 * launching, and both Fire forms add the charge, one calling it directly and one through a routine
 * that spaces the shots. An opponent's launcher has a routine that watches for a target and ends
 * when the module is off, so switching on restarts it.
 */
#include "vehicle/components/NEWCar2DWeaponModuleBase.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/rockets/IItemBase.h"

namespace rivet {

void NEWCar2DWeaponModuleBase::Init(Object& _muzzle, Action callback, ShotListener shootCallback) {
  _Barrel().callback = std::move(callback);
  ShootCallback = std::move(shootCallback);
  Body = _muzzle;
  SetModuleInited(true);
}

void NEWCar2DWeaponModuleBase::InitAI(Object& _body, int rocketType, float, Object* _car, Action callback) {
  if (rocketType < 0)
    return _Barrel().SetValue(0);
  _Barrel().callback = std::move(callback);
  Body = _body;
  Targets.push_back(_car);
  MainCar = _car;
  isAI = true;
  SetModuleInited(true);
  restart(AI());
}

void NEWCar2DWeaponModuleBase::FireOnce(PhysicsBody& item, Vec2 muzzle, Vec2 dir, Force _force) {
  if (!working() || _Barrel().Value() <= 0)
    return;
  Object& projectile = item.object();
  // Placed before it is switched on, so it does not become active where it last lay.
  projectile.setPosition(muzzle);
  projectile.setActive(true);
  if (const PhysicsBody* carrier = Body ? Body->get<PhysicsBody>() : nullptr)
    item.setVelocity(carrier->velocity());
  if (IItemBase* flight = projectile.get<IItemBase>())
    flight->Go(muzzle, Target(), false);
  item.addForce(dir * _force.value_or(StartPower));
  if (ShootCallback)
    ShootCallback(projectile);
}

void NEWCar2DWeaponModuleBase::Fire(PhysicsBody& item, Vec2 muzzle, Vec2 dir, Force _force) {
  FireOnce(item, muzzle, dir, _force);
  _Barrel().Use(1.0f);
}

void NEWCar2DWeaponModuleBase::Fire(Bodies items, int shotPesSec, Vec2 muzzle, Vec2 dir, Force _force) {
  // Uses start() and not restart(), so a volley does not end the AI routine or an earlier volley.
  start(FireVolley(std::move(items), shotPesSec, muzzle, dir, _force));
  _Barrel().Use(1.0f);
}

void NEWCar2DWeaponModuleBase::onModuleEnable() {
  if (isAI)
    restart(AI());
}

// The bodies are held by value, because the routine outlives the call that started it.
Routine NEWCar2DWeaponModuleBase::FireVolley(Bodies items, int shotPesSec, Vec2 muzzle, Vec2 dir, Force force) {
  // At 4 shots a second the wait is 0.25 seconds; 0 or less counts as 1, which avoids dividing by
  // zero.
  const double interval = 1.0 / std::max(shotPesSec, 1);
  for (PhysicsBody* item : items) {
    if (item)
      FireOnce(*item, muzzle, dir, force);
    co_await waitSeconds(interval);
  }
}

Routine NEWCar2DWeaponModuleBase::AI() {
  while (moduleEnabled()) {
    if (_Barrel().Value() >= 1 && isChasing())
      logError("AIShoot");
    co_await nextFrame();
  }
}

} // namespace rivet
