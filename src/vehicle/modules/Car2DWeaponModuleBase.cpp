/*
 * Keeps a stock of switched-off rockets under the truck and sends them off in volleys. Both setups
 * fill the stock through `AddItemToStorage` and `arm`. `Fire` then starts `FireIEnum`, whose
 * `launch` takes one idle rocket at a time, and `FirePause`, which holds back the next volley.
 * `Init` adds `LabelIEnum`, which reports where the target is on the screen, and `InitAI` adds
 * `AI`, which calls `Fire` by itself.
 */
#include "vehicle/modules/Car2DWeaponModuleBase.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/rockets/IItemBase.h"

namespace rivet {
namespace {

constexpr Vec2 kMuzzle{0, 2};
constexpr float kKickScatter = 10;
constexpr double kSecondsBetweenRockets = 0.2;
constexpr double kAimingSeconds = 3;

struct TargetListeners {
  Event<Vec2> event;
};

} // namespace

Car2DWeaponModuleBase::TargetDelegate& Car2DWeaponModuleBase::TargetEvent() { return service<TargetListeners>().event; }

void Car2DWeaponModuleBase::Init(Object& _body, RocketSkin action) {
  Body = _body;
  ChangeSkin = std::move(action);
  AddItemToStorage(0);
  Inited = true;
  StartCourotine(LabelIEnum());
}

void Car2DWeaponModuleBase::InitAI(Object& _body, int rocketType, float radius, Object* _car, RocketSkin action) {
  // Leaving before `Inited` is set keeps `Fire` and `Increase` without effect on this truck.
  if (rocketType < 0) {
    barrel.Value = 0;
    return;
  }
  Radius = radius;
  Body = _body;
  ChangeSkin = std::move(action);
  AddItemToStorage(0);
  Targets.push_back(_car);
  MainCar = _car;
  isAI = true;
  barrel.Start();
  Inited = true;
  StartCourotine(AI());
}

void Car2DWeaponModuleBase::Fire() {
  if (!Inited || !Enabled)
    return;
  if (canShoot && barrel.Value > 0) {
    fired = false;
    StartCourotine(FireIEnum());
    // `StartCourotine` runs the volley up to its first wait, so the first `launch` has already set
    // `fired` here. If that rocket did not leave, the volley costs nothing and no pause begins.
    if (fired) {
      barrel.Use();
      StartCourotine(FirePause());
    }
  }
  Increase(0, false);
}

void Car2DWeaponModuleBase::Increase(float num, bool ignoreDisabled) {
  if (Inited && (Enabled || ignoreDisabled))
    barrel.add(num);
}

void Car2DWeaponModuleBase::UpdateModuleValues() {
  for (Object* rocket : Storage)
    arm(*rocket);
}

void Car2DWeaponModuleBase::AddItemToStorage(int _count) {
  Object& storage = Body->addChild("Storage");
  const float count = _count > 0 ? float(_count) : barrel.MaxValue;
  // A fraction rounds up: a `MaxValue` of 2.5 asks for three rockets, at 0, 1 and 2.
  for (float made = 0; made < count; ++made) {
    if (Object* rocket = Instantiate(Whizbang, &storage)) {
      Storage.push_back(rocket);
      arm(*rocket);
    }
  }
}

void Car2DWeaponModuleBase::arm(Object& rocket) {
  IItemBase& item = *rocket.get<IItemBase>();
  item.AngularSpeed = AngularSpeed;
  item.Speed = Speed;
  item.FlyTime = FlyTime;
  item._damage = dmg;
  if (ChangeSkin)
    ChangeSkin(SpriteName, rocket.get<SpriteRenderer>());
  else
    logInfo("Cant change skin of rocket");
}

bool Car2DWeaponModuleBase::launch() {
  // `RocketScript::Go` switches its rocket on, so the next search passes over it until its flight
  // has ended.
  const auto ready = std::ranges::find_if(Storage, [](Object* rocket) { return rocket && !rocket->active(); });
  // A truck that was wrecked or hidden in the middle of a volley fires no more.
  if (ready == Storage.end() || !Body->live())
    return false;
  Object& rocket = **ready;
  rocket.get<IItemBase>()->Go(Body->position() + kMuzzle, Target(), isAI);
  if (PhysicsBody* body = rocket.get<PhysicsBody>(); body && StartPower > 0) {
    // The scatter outweighs the unit vector upwards: the sum's height runs from -9 to 11, so a
    // kick may also point down. Multiplying by the mass makes it act alike on light and heavy
    // rockets.
    const Vec2 scatter{Randomize(-kKickScatter, kKickScatter), Randomize(-kKickScatter, kKickScatter)};
    body->addForce(StartPower * (Vec2{0, 1} + scatter) * body->mass());
  }
  return true;
}

Routine Car2DWeaponModuleBase::FireIEnum() {
  for (float launched = 0; launched < RocketNum; ++launched) {
    fired = launch();
    co_await waitSeconds(kSecondsBetweenRockets);
  }
}

Routine Car2DWeaponModuleBase::FirePause() {
  canShoot = false;
  // Counted from the start of the volley: three rockets leave at 0, 0.2 and 0.4 seconds, so with a
  // `PauseTime` of 1 the next volley may follow 0.6 seconds after the last of them.
  co_await waitSeconds(PauseTime);
  canShoot = true;
}

Routine Car2DWeaponModuleBase::LabelIEnum() {
  while (true) {
    co_await endOfFrame();
    if (!Inited)
      co_return;
    if (!Enabled || TargetEvent().empty())
      continue;
    const Object* target = barrel.Value > 0 ? Target() : nullptr;
    const Camera* camera = Camera::main();
    TargetEvent()(target && camera ? camera->worldToScreen(target->position()) : Vec2{});
  }
}

/// The aim takes game time, so that an opponent holds its fire while the race is paused or has come to a standstill.
/// Timed by the wall clock, it fired under the pause window: the launch was heard over the pause, and the rocket hung
/// behind the player until the race went on.
Routine Car2DWeaponModuleBase::AI() {
  while (Body) {
    // The chase is tested only before the aiming; afterwards `Fire` looks at the store and the
    // pause again, but not at the chase.
    if (Enabled && barrel.Value >= 1 && isChasing()) {
      co_await waitSeconds(kAimingSeconds);
      Fire();
    }
    co_await nextFrame();
  }
}

} // namespace rivet
