#include "vehicle/rockets/RocketScript.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "app/ProgressManager.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "race/camera/CarFollow.h"
#include "services/cloud/GameCenterWrapper.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

void countRocketKill() {
  const int kills = ++progress().game().statistics.killsByRocket;
  GameCenterWrapper::AchievementUpdate(GameCenterWrapper::AchievementType::ROCKETEER, kills);
  GameCenterWrapper::AchievementUpdate(GameCenterWrapper::AchievementType::HUNTER, kills);
}

} // namespace

void RocketScript::Go(Vec2 pos, Object* dir, bool _isEnemy) {
  Audio::PlayAsync("car_rocket");
  isEnemy = _isEnemy;
  object().setAngle(90);
  object().setPosition(pos);
  object().setActive(true);
  Pool::instance().rockets.emplace_back(object(), dir, AngularSpeed, Speed);
}

void RocketScript::AddDamage(Object& touched) {
  if (auto* player = isEnemy ? touched.findInParents<Car2DController>() : nullptr) {
    if (CarFollow* camera = CarFollow::instance())
      camera->Shake();
    player->HealthModule.ChangeHealth(-_damage);
  } else if (auto* opponent = isEnemy ? nullptr : touched.findInParents<Car2DAIController>()) {
    const bool wasAlive = opponent->HealthModule.Inited;
    opponent->ChangeHealth(-_damage);
    // A wreck keeps no health, so a hit on one must not count as a kill again.
    if (wasAlive && opponent->HealthModule.Value <= 0)
      countRocketKill();
  }
}

void RocketScript::Explosion() {
  Audio::Play("car_explosion");
  Pool::Animate(Pool::Explosion::exp1, object().position());
  object().setActive(false);
}

void RocketScript::onTriggerBegin(Collider& other) {
  Object& touched = other.object();
  // It starts on the roof of the truck that fires it, which must not end its flight at once, and a pickup or a
  // finish line is nothing to hit. A rocket is kept under the truck that fires it.
  const PhysicsBody* shooter = object().parent() ? object().parent()->findInParents<PhysicsBody>() : nullptr;
  if (other.isTrigger() || (shooter && touched.isWithin(shooter->object())))
    return;
  if (touched.tag == (isEnemy ? tags::kCarMainChild : tags::kCarEnemy))
    AddDamage(touched);
  Explosion();
}

} // namespace rivet
