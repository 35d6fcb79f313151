/*
 * Keeps a stock of rockets and hands out those that are not in flight. A rocket gets its speeds
 * and flight time once, when it is made, while damage and sprite go through `UpdateModuleValues`
 * and can be renewed for the whole stock. A rocket counts as free when its object is switched off,
 * so none has to be handed back.
 */
#include "vehicle/rockets/RocketsPool.h"

#include "app/Singleton.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/rockets/RocketScript.h"
#include "vehicle/skin/SkinParts.h"

namespace rivet {
namespace {

constexpr int kStock = 25;

} // namespace

RocketsPool& RocketsPool::instance() { return sceneInstance<RocketsPool>("RocketPool"); }

void RocketsPool::SetSprite(std::string_view name, SpriteRenderer* sprite) { skin::Rocket::SetSprite(name, sprite); }

void RocketsPool::Init(float _flyTime, float _angulerSpeed, float _speed, float dmg, std::string _spriteName) {
  FlyTime = _flyTime;
  AngularSpeed = _angulerSpeed;
  Speed = _speed;
  Damage = dmg;
  SpriteName = std::move(_spriteName);
  // The settings above must be in place by now, since the new rockets copy them. Until `Inited` is
  // set, `GetRockets` returns an empty list.
  AddItemToStorage(kStock);
  Inited = true;
}

void RocketsPool::AddItemToStorage(int _count) {
  Object& storage = object().addChild("Storage");
  for (int made = 0; made < _count; ++made) {
    RocketScript& rocket = *spawnRequired("Rocket_Prefab", &storage).get<RocketScript>();
    rocket.AngularSpeed = AngularSpeed;
    rocket.Speed = Speed;
    rocket.FlyTime = FlyTime;
    Storage.push_back(rocket);
  }
  UpdateModuleValues(Damage, SpriteName);
}

void RocketsPool::UpdateModuleValues(float dmg, std::string name) {
  Damage = dmg;
  SpriteName = std::move(name);
  for (RocketScript* rocket : Storage) {
    rocket->_damage = Damage;
    SetSprite(SpriteName, rocket->object().get<SpriteRenderer>());
  }
}

PhysicsBody* RocketsPool::GetRocket() const {
  const auto ready = GetRockets();
  return ready.empty() ? nullptr : ready.front();
}

// The list is built anew for each call and reserves nothing: a rocket is offered again until
// something switches it on.
std::vector<PhysicsBody*> RocketsPool::GetRockets() const {
  std::vector<PhysicsBody*> ready;
  for (RocketScript* rocket : Storage)
    if (Inited && !rocket->object().active())
      ready.push_back(rocket->object().get<PhysicsBody>());
  return ready;
}

} // namespace rivet
