/*
 * Flies the rockets and trails smoke behind them. Once a frame RocketChecker ages each rocket and
 * has steer work out a heading and a step, which RocketsUpdate applies at the physics steps. A
 * rocket that burns out explodes and goes back to the pool. The smoke has its own list, which
 * SmokeChecker fades and empties.
 */
#include "app/Audio.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "race/effects/Pool.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

/// Where a rocket without a target aims, from itself.
constexpr Vec2 farPos{25, -5};
constexpr float kSmokeScatter = 0.4f;
constexpr float kSmokeFade = 0.95f;
constexpr float kSmokeGrowth = 0.15f;

Object* playerTarget() {
  Car2DController* player = Car2DController::racing();
  return player ? player->WeaponModule.Target() : nullptr;
}

} // namespace

// A reused puff is still faded and swollen from its last use, so colour and scale start over.
Pool::RocketSmoke::RocketSmoke(Object& s) : smoke(s), sprite(s.get<SpriteRenderer>()) {
  sprite->color = kWhite;
  s.setLocalScale(1);
}

void Pool::RocketChecker() {
  // This must come first, as the loop below uses each transform without checking it.
  std::erase_if(rockets, [](const FlyingRocket& rocket) { return !rocket.transform || !rocket.transform->active(); });
  for (FlyingRocket& rocket : rockets) {
    rocket.lifeTime -= world().time.delta();
    if (rocket.lifeTime > 0) {
      steer(rocket);
      leaveSmoke(rocket.transform->position());
    } else {
      Audio::Play("car_explosion");
      Animate(Explosion::exp1, rocket.transform->position());
      rocket.transform->setActive(false);
    }
  }
  // Burnt-out rockets are removed after the loop, since erasing inside it would upset the
  // iteration.
  std::erase_if(rockets, [](const FlyingRocket& rocket) { return rocket.lifeTime <= 0; });
}

void Pool::steer(FlyingRocket& rocket) {
  if (!rocket.transformTarget)
    rocket.transformTarget = playerTarget();
  const Object* target = rocket.transformTarget;
  const Object& body = *rocket.transform;
  // A target that is switched off is kept, but the rocket flies towards the far point in the
  // meantime.
  const Vec2 aim = target && target->active() ? target->position() - body.position() : farPos;
  // The clamp stops the rocket from turning past its aim. With a frame of 0.02 seconds and an
  // angular speed of 5, it makes a tenth of the turn, or 9 degrees of 90.
  rocket.root += signedAngle(angleOf(aim) - rocket.root) * clamp01(world().time.delta() * rocket.angularSpeed);

  // It speeds up as it burns out. The floor keeps a rounding error in the last frame from flinging it off the track.
  const float haste = FlyingRocket::kLifeSeconds / std::max(rocket.lifeTime, kFrameSeconds);
  // With 2 seconds left the haste is 1, and with half a second left it is 4. The direction is the
  // body's present one, which takes on the new heading only at a physics step.
  rocket.pos = body.pose().right * (rocket.speed * world().time.delta() * haste);
}

void Pool::leaveSmoke(Vec2 position) {
  Random& random = world().random;
  const Vec2 smokeRand{random.between(-kSmokeScatter, kSmokeScatter), random.between(-kSmokeScatter, kSmokeScatter)};
  if (Object* puff = spawnAtPoint(name(Scraps::scrap4), position + smokeRand))
    lst.emplace_back(*puff);
}

void Pool::SmokeChecker() {
  for (RocketSmoke& puff : lst) {
    puff.lifeTime -= world().time.delta();
    // Fade and growth go by frames, not seconds. At 60 frames a second a puff lasts about 30
    // frames, ending near 0.21 opacity and 5.5 scale.
    puff.sprite->color.a *= kSmokeFade;
    puff.smoke->setLocalScale(puff.smoke->localScale() + kSmokeGrowth);
    if (puff.lifeTime <= 0)
      puff.smoke->setActive(false);
  }
  std::erase_if(lst, [](const RocketSmoke& puff) { return puff.lifeTime <= 0; });
}

Routine Pool::RocketsUpdate() {
  for (;;) {
    co_await nextStep();
    for (FlyingRocket& rocket : rockets) {
      Object* body = rocket.transform;
      // A rocket may have been switched off since RocketChecker last cleared the list.
      if (!body || !body->active())
        continue;
      body->setPosition(body->position() + rocket.pos);
      body->setAngle(rocket.root);
      // While the player is racing, a rocket not aimed at a player's car keeps switching to the
      // player's current target. If that is null, steer asks again in the next frame.
      if (Car2DController::racing() && rocket.transformTarget &&
          rocket.transformTarget->name.find("Car_Player") == std::string::npos)
        rocket.transformTarget = playerTarget();
    }
  }
}

} // namespace rivet
