/*
 * Moves all flying debris from one list with one routine, which runs only while there are pieces
 * in the air. A launch adds a piece and starts the routine if it is idle. Each step moves the
 * pieces, switches off those whose time is up and drops them from the list, which frees the copies
 * for their pool.
 */
#include "race/effects/ScrapCommonLogic.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace rivet {
namespace {

constexpr float kSteadyPull = 0.05f;
constexpr float kPullGrowth = 0.1f;
constexpr float kMostStretch = 3;

} // namespace

ScrapCommonLogic& ScrapCommonLogic::instance() {
  Handle<ScrapCommonLogic>& _instance = current<ScrapCommonLogic>();
  if (!_instance)
    _instance = scenes().main().addChild("_scrapListUpdate").add<ScrapCommonLogic>();
  return *_instance;
}

Object* ScrapCommonLogic::animateScrap(Object* piece, Vec2 startPosition, float angle, float force, float lifeTime,
                                       bool rotate, float gravity) {
  // A piece that is already on is returned untouched; listing it twice would move it twice a step.
  if (!piece || piece->active())
    return piece;
  // Each axis gets its own factor from 1 to 3, so equal launches spread out in speed and
  // direction.
  const Vec2 stretch{world().random.between(1, kMostStretch), world().random.between(1, kMostStretch)};
  piece->setLocalPosition(startPosition);
  piece->setActive(true);
  activeScraps.push_back(
      {piece, gravity, lifeTime, rotate, 0, rotated(Vec2(force), angle) * stretch, gravity * kPullGrowth});
  if (!isUpdate)
    start(updateScraps());
  return piece;
}

void ScrapCommonLogic::ScrapObject::advance(float seconds) {
  if (!transform)
    return;
  transform->setLocalPosition(transform->localPosition() + force * seconds);
  if (rotate) {
    // The sideways speed is also the spin in degrees per step, so the launch direction decides
    // which way a piece turns.
    const float wobble = std::sin(toRadians(transform->localAngle()) / 2);
    transform->setLocalAngle(transform->localAngle() + force.x + wobble);
  }
  // The pull is counted per step, not per second. With a gravity of 1 the upward speed loses 0.15,
  // then 0.25, then 0.35.
  force.y -= iter + kSteadyPull;
  iter += gravity * kPullGrowth;
  time += seconds;
  if (over())
    transform->setActive(false);
}

Routine ScrapCommonLogic::updateScraps() {
  isUpdate = true;
  for (;;) {
    for (ScrapObject& scrap : activeScraps)
      scrap.advance(world().time.delta());
    // A piece whose object is gone also counts as over, so it leaves the list here.
    std::erase_if(activeScraps, [](const ScrapObject& scrap) { return scrap.over(); });
    if (activeScraps.empty())
      break;
    co_await nextStep();
  }
  isUpdate = false;
}

} // namespace rivet
