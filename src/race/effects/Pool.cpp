/*
 * Finds or creates the scene's pool and offers static calls that show effects and debris from it.
 * Animate places a copy by itself, while Scrap passes one on to ScrapCommonLogic, which moves it
 * and switches it off. ScrapDirt adds a routine that only changes the look of the piece in flight.
 * Each update runs the rockets before the smoke, and both stand still while game time does.
 */
#include "race/effects/Pool.h"

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "race/effects/ScrapCommonLogic.h"

namespace rivet {
namespace {

constexpr float kDirtFlightSeconds = 2;
constexpr float kDirtStartScale = 2.5f;
/// Of locations 1 to 4.
constexpr Color kDirtColors[] = {Color::hex(0xd6744b), Color::hex(0x820202), kWhite, Color::hex(0x2e704f)};

} // namespace

Pool& Pool::instance() {
  Handle<Pool>& _instance = current<Pool>();
  if (!_instance) {
    Pool* placed = findComponent<Pool>();
    _instance = placed ? placed : spawnRequired("Pool").get<Pool>();
    // This moves the authored stock into the lookup map; without it GetObject would find no names.
    // It runs once for each new pool.
    _instance->LoadPool();
  }
  return *_instance;
}

Object* Pool::Animate(Explosion kind, Vec2 position) { return instance().spawnAtPoint(name(kind), position); }

Object* Pool::Animate(Explosion kind, Object& followed) { return instance().spawnAtPoint(name(kind), followed); }

Object* Pool::Scrap(Scraps kind, Vec2 startPosition, float angle, float force, float lifeTime, bool rotate,
                    float gravity) {
  return ScrapCommonLogic::instance().animateScrap(instance().GetObject(name(kind)), startPosition, angle, force,
                                                   lifeTime, rotate, gravity);
}

Object* Pool::ScrapDirt(Vec2 startPosition, float angle, float force, float lifeTime, float gravity) {
  // Two times are at work: the piece flies for the fixed two seconds, while `lifeTime` sets the
  // pace of the fade in DirtMove.
  Object* piece = Scrap(Scraps::scrap1, startPosition, angle, force, kDirtFlightSeconds, false, gravity);
  if (piece)
    instance().start(instance().DirtMove(piece, lifeTime));
  return piece;
}

void Pool::onUpdate() {
  // Under a pause the rockets would heap up smoke, and their trails fade away.
  if (world().time.delta() == 0)
    return;
  // Rockets leave their puffs first, so a new puff already fades and grows once in the frame it
  // appears.
  RocketChecker();
  SmokeChecker();
}

Routine Pool::DirtMove(Handle<Object> piece, float lifeTime) {
  const Handle<SpriteRenderer> sprite = piece->get<SpriteRenderer>();
  // Pack 1 gives index 0. Pack 0 wraps round to a huge index, misses the table and keeps the
  // sprite's own colour at full opacity.
  const auto location = std::size_t(progress().levels().active_pack - 1);
  sprite->color = location < std::size(kDirtColors) ? kDirtColors[location] : sprite->color.withAlpha(1);
  // The copy may come from an earlier flight that left it swollen, so the scale is set afresh.
  piece->setLocalScale(kDirtStartScale);

  const double began = world().time.realNow();
  for (float progress = 0; progress < 1;) {
    if (world().time.delta() != 0) {
      progress = float(world().time.realNow() - began) / lifeTime;
      // The changes add up from frame to frame and grow with progress: halfway through, one frame
      // takes 0.025 off the opacity and adds about 0.17 to the scale.
      sprite->color.a -= progress / 20;
      piece->setLocalScale(piece->localScale() + progress / 3);
    }
    co_await nextFrame();
  }
}

} // namespace rivet
