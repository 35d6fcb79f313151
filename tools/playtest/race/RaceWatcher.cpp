/*
 * Gathers figures on a race from its state after each frame, and changes nothing in it. The first
 * look sets up a trail for the player's truck and one for each opponent; later looks update the
 * totals and pass every trail without a fault through `inspect`. `addTo` turns the totals into the
 * report, so it belongs after the last look.
 */
#include "playtest/race/RaceWatcher.h"

#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DController.h"

#include <fmt/core.h>

#include <bit>

namespace rivet::playtest {
namespace {

constexpr int kStuckFrames = 8 * kFramesPerSecond;
// A wheel or body may dip below the line for a moment on a hard landing, so half a second on end
// is allowed.
constexpr int kBuriedFrames = kFramesPerSecond / 2;
/// Above the highest ground that a track may have.
constexpr float kCeiling = 200;

/// FNV-1a, a number at a time.
void mix(std::uint64_t& hash, float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3; }

// The camera's size is half the height of its view, so size times aspect is half the width.
bool onScreen(const Object& truck) {
  const Camera& camera = *Camera::main();
  return truck.live() && std::abs(truck.position().x - camera.object().position().x) < camera.size * camera.aspect();
}

} // namespace

void RaceWatcher::look(const RaceManager& race) {
  // The race's list of cars may hold the player's too, which is skipped because it is already the
  // first trail. The starting place is stored so that the first comparison sees no change.
  if (trails_.empty()) {
    ground_ = &findComponent<Terrain>()->line;
    trails_.push_back({.truck = race.carController.get()});
    for (Object* entrant : race.carTransforms)
      if (auto* truck = entrant->get<Truck>(); truck && entrant != race.car.get())
        trails_.push_back({.truck = truck});
    place_ = race.position;
  }
  ++frames_;
  // The exact bits go in, so two runs share a hash when the player's path agrees to the last bit
  // in every frame.
  mix(hash_, race.car->position().x);
  mix(hash_, race.car->position().y);

  const auto& health = race.carController->HealthModule;
  leastHealth_ = std::min(leastHealth_, inverseLerp(0, health.MaxValue, health.Value));
  framesInCompany_ += std::any_of(trails_.begin() + 1, trails_.end(),
                                  [](const Trail& trail) { return onScreen(trail.truck->object()); });
  // An ambush lies hidden at the start, and passing it is no overtaking.
  const bool killed = std::exchange(kills_, race.enemiesKilled) != race.enemiesKilled;
  // The exchange stands first so that the stored place keeps up even when the change does not
  // count. A change of several places in one frame adds one.
  overtakes_ += std::exchange(place_, race.position) != race.position && !killed && framesInCompany_ > 0;
  if (killed && firstKill_ == 0)
    firstKill_ = race.timeElapsed;

  // Beyond the line the opponents run into the end of the track.
  for (Trail& trail : trails_)
    if (!trail.faulted && world().time.delta() > 0 && trail.truck->object().position().x < race.finish->position().x)
      inspect(trail, *ground_);
}

void RaceWatcher::inspect(Trail& trail, const GroundLine& ground) {
  const Object& truck = trail.truck->object();
  const Vec2 position = truck.position();
  // A truck at 10 has to pass 11 to clear its count, so rocking on the spot is not progress. A
  // truck that is not live moves its mark to where it is, even backwards, and begins afresh when
  // it is live again.
  if (!truck.live() || position.x > trail.furthest + 1) {
    trail.furthest = position.x;
    trail.framesStuck = 0;
  }
  if (!truck.live())
    return;
  trail.framesBuried = position.y < ground.heightAt(position.x) ? trail.framesBuried + 1 : 0;
  const bool inWorld = position.x > ground.minX() && position.x < ground.maxX() && position.y < kCeiling;
  // The order matters: the stuck count rises only when neither of the other faults holds.
  const char* fault = !inWorld                             ? "out of the world"
                      : trail.framesBuried > kBuriedFrames ? "inside the ground"
                      : ++trail.framesStuck > kStuckFrames ? "stuck"
                                                           : nullptr;
  // `look` passes over faulted trails, so a truck adds at most one line to the report.
  trail.faulted = fault;
  if (fault)
    faults_.push_back(fmt::format("{} is {} at ({:.0f}, {:.0f})", truck.name, fault, position.x, position.y));
}

void RaceWatcher::addTo(Report& report) const {
  report["hash"] = fmt::format("{:016x}", hash_);
  report["health"] = int(leastHealth_ * 100);
  report["company"] = framesInCompany_ * 100 / std::max(frames_, 1);
  report["overtakes"] = overtakes_;
  // Rounded up, so that a kill after 0.3 seconds reads 1 and 0 is left to mean no kill.
  report["first_kill"] = int(std::ceil(firstKill_));
  report["faults"] = faults_;
}

} // namespace rivet::playtest
