/*
 * Builds the ships and effects at the two ends of a track and registers them as props under three
 * names. Both ships are a hull with a beam as its child, so a clip that moves the hull carries the
 * beam along. The builders only define clips, by name, on a ClipPlayer at the hull, and put a
 * ShipAnimation on the root. The start ship's two clips are cut to follow each other: the approach
 * ends in the pose and with the beam that the departure begins with.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "race/effects/IgnorePauseParticle.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/ShipAnimation.h"
#include "race/props/TrigerColliderFinisheffect.h"
#include "race/props/layout/PropKit.h"

namespace rivet::props {
namespace {

/// In front of the trucks, which they swallow.
constexpr int kShipOrder = 20;
constexpr float kHoverHeight = 7.2f;
constexpr Vec2 kHatch{0, -1.3f};

// References into the object tree under the prop's root, which owns both. It only carries the pair
// from addShip to the clips.
struct Ship {
  Object& hull;
  SpriteRenderer& beam;
};

Ship addShip(Object& root, const char* sprite, Vec2 position) {
  Object& hull = addSprite(root, sprite, position, kShipOrder).object();
  // Its order is one below the hull's, and its position and scale are local to the hull.
  SpriteRenderer& beam = addSprite(hull, "w5_beam", kHatch, kShipOrder - 1);
  beam.object().setLocalScale({1.5f, 0.9f});
  return {hull, beam};
}

void fadeBeam(Clip& clip, SpriteRenderer& beam, Curve<float> alpha) {
  // Only the alpha is written, so the beam keeps the rest of its colour.
  clip.track(beam, std::move(alpha), [](SpriteRenderer& picture, float value) { picture.color.a = value; });
}

/// It waits where it is until `leaveAt`, and then flies off to the right.
Clip departure(const Ship& ship, Vec2 from, float leaveAt) {
  Clip clip;
  // With `leaveAt` 0.5 and `from` (0, 7.2), the hull holds until 0.5 s and reaches (45, 77.2) at
  // 1.6 s. The tilt is complete at 1.0 s.
  clip.position(ship.hull, {{leaveAt, from}, {leaveAt + 1.1f, from + Vec2{45, 70}, Ease::In}});
  clip.angle(ship.hull, {{leaveAt, 0}, {leaveAt + 0.5f, 18}});
  fadeBeam(clip, ship.beam, {{0, 1}, {leaveAt, 0}});
  return clip;
}

void buildStartShip(Object& root, const PropSite&) {
  constexpr Vec2 kOffScreen{-34, 22};
  constexpr Vec2 kAboveStart{0, kHoverHeight};
  /// Shorter than the countdown.
  constexpr float kApproachSeconds = 1.9f;
  const Ship ship = addShip(root, "w5_ship_start", kOffScreen);
  // Matches the approach's first beam key, so the beam does not show before the ship has arrived.
  ship.beam.color.a = 0;

  Clip approach;
  approach.position(ship.hull, {{0, kOffScreen}, {1.4f, kAboveStart, Ease::Out}});
  // Swings past level to 9 degrees and settles at 0, the angle at which the departure starts.
  approach.angle(ship.hull, {{0, -18}, {1.1f, 9}, {1.6f, 0}});
  fadeBeam(approach, ship.beam, {{1.4f, 0}, {kApproachSeconds, 1}});
  ship.hull.add<ClipPlayer>(Clock::Game)
      .addClip("ShipAnim", std::move(approach))
      .addClip("leave", departure(ship, kAboveStart, 0.5f));
  root.add<ShipAnimation>();
}

void buildFinishShip(Object& root, const PropSite&) {
  /// Far enough past the line for the longest truck to have crossed it before its nose is here.
  constexpr float kCatchX = 6;
  constexpr Vec2 kWaiting{3.5f, 9};
  const Ship ship = addShip(root, "w5_ship_finish", kWaiting);
  Object& spawnloc = ship.hull.addChild("spawnloc");

  Clip finish = departure(ship, kWaiting, 0.45f);
  // Local to the hull. It is over at 0.15 s, well before the hull starts to move at 0.45 s.
  finish.position(spawnloc, {{0, {0, 0}}, {0.15f, {0.5f, 6}, Ease::In}});
  ship.hull.add<ClipPlayer>(Clock::Game).addClip("finish", std::move(finish));
  // Half of the width of 4 is added to the centre, so the trigger spans x 6 to 10 and its near
  // edge is at kCatchX.
  root.add<BoxCollider>(Vec2{4, 120}, Vec2{kCatchX + 2, 0}).setTrigger();
  auto& animation = root.add<ShipAnimation>();
  animation.isStart = false;
  animation.spawnloc = spawnloc;
}

void buildFinishEffects(Object& root, const PropSite&) {
  constexpr Color kConfetti[] = {Color::hex(0xff4438), Color::hex(0xffd82c), Color::hex(0x38c8ff),
                                 Color::hex(0x68e848)};
  auto& finish = addApproach(root, 1).add<TrigerColliderFinisheffect>();
  for (float x : {-3.7f, 3.7f}) {
    Object& cannon = root.addChild("Cannon", Vec2{x, 1});
    // Starts inactive, like the fireworks below. The trigger component gets hold of them through
    // `_arrObj`.
    cannon.setActive(false);
    cannon.setLocalAngle(-22);
    // An emitter has one colour, so each cannon gets four of them.
    for (Color color : kConfetti)
      addEmitter(cannon, "confetti").color = color;
    finish._arrObj.push_back(cannon);
  }
  // Over the run-out, where the truck comes to rest.
  Object& fireworks = root.addChild("Fireworks", Vec2{16, 10});
  fireworks.setActive(false);
  addEmitter(fireworks, "firework");
  addEmitterAt(fireworks, "firework", {12, -1});
  finish._arrObj.push_back(fireworks);
  // Not in `_arrObj` and not switched off, so it does not depend on the trigger.
  Particles& glitter = addEmitterAt(root, "twinkle", {0, 8});
  glitter.settings.box = {8, 3};
  glitter.object().add<IgnorePauseParticle>();
}

const Registration registration([] {
  // Names must be unique among all props, since registerProp throws on a second use.
  registerProp("StartShip", Stance::Upright, buildStartShip);
  registerProp("FinishShip", Stance::Upright, buildFinishShip);
  registerProp("FinishEffects", Stance::Upright, buildFinishEffects);
});

} // namespace
} // namespace rivet::props
