/*
 * Turns a kind into a template name and has the inherited pool find a free copy of it. Animate
 * places that copy at a point, while Scrup hands it to ScrapCommonLogic to be flown. Init stocks
 * just one template, and a name without stock gives null all the way back to the caller.
 */
#include "race/effects/ParticlePoolExample.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "race/effects/ScrapCommonLogic.h"

#include <span>

namespace rivet {
namespace {

constexpr std::string_view kParticle = "ParticlePoolExampleParticle";
constexpr int kStock = 5;
constexpr std::string_view kExplosions[] = {kParticle, "TurboParticle"};
constexpr std::string_view kScrups[] = {kParticle, "effect1_4",  "Spark",     "effect3_2",
                                        "Sprite0", "playrturbo", "enemyturbo"};

// The kind's number is the index, so the name tables must keep the order of their enumerations. A
// kind past the end gives an empty name instead of reading outside the table.
template <class Kind> std::string_view nameOf(std::span<const std::string_view> names, Kind kind) {
  return std::size_t(kind) < names.size() ? names[std::size_t(kind)] : std::string_view();
}

} // namespace

ParticlePoolExample& ParticlePoolExample::instance() {
  Handle<ParticlePoolExample>& pool = current<ParticlePoolExample>();
  if (!pool) {
    pool = scenes().main().addChild("ParticlePoolExample").add<ParticlePoolExample>();
    pool->CreatePool(pool->object());
  }
  return *pool;
}

void ParticlePoolExample::Init() { instance().Add(kParticle, kStock); }

Object* ParticlePoolExample::Animate(Explosion kind, Vec2 position) {
  return instance().spawnAtPoint(nameOf(kExplosions, kind), position);
}

// GetObject returns a copy that is still switched off, which animateScrap needs: it leaves a piece
// that is already on as it is.
Object* ParticlePoolExample::Scrup(Scrups kind, Vec2 startPosition, float angle, float force, float lifeTime,
                                   bool rotate, float gravity) {
  return ScrapCommonLogic::instance().animateScrap(instance().GetObject(nameOf(kScrups, kind)), startPosition, angle,
                                                   force, lifeTime, rotate, gravity);
}

} // namespace rivet
