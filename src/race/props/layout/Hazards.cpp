/*
 * Builds the props that hurt or hinder a truck: spikes, piston, lava vent, burner, axe, saw, and
 * flocks of birds or bats. Spikes, piston and vent share addPlunger, which makes a head on a
 * sliding joint and a trigger that works it. Vent and burner share addBlast, whose effects wait
 * switched off until a behaviour on an approach trigger is given them. Axe and saw run on a period
 * from the site, which is turned into a speed when they are built.
 */
#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/render/VisibilityWatcher.h"
#include "race/effects/DeactivateParticle.h"
#include "race/effects/Flipbook.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/BirdScript.h"
#include "race/props/Damager.h"
#include "race/props/Eruptions.h"
#include "race/props/Movers.h"
#include "race/props/Rotators.h"
#include "race/props/SpikeController.h"
#include "race/props/layout/PropKit.h"

namespace rivet::props {
namespace {

/// Something that shoots out of the ground under the player's truck.
struct Plunger {
  /// Of its top, when it is down and when it is up.
  float low;
  float high;
  float mass;
  int speed;
  int force;
  int damage;
  SpikeController::enSound sound;
};

// Returns the moving head, so that the caller can hang a picture on it. The trigger goes on the
// root instead, where it stays put while the head travels.
Object& addPlunger(Object& root, const Plunger& plunger) {
  Object& head = root.addChild("Spike", Vec2{0, plunger.low});
  head.layer = layers::kTrap;
  head.add<PhysicsBody>(BodyKind::Dynamic, plunger.mass).setGravityScale(0);
  // Sloped, so that a fast wheel is lifted and not stopped.
  head.add<PolygonCollider>(std::vector<Vec2>{{-2.4f, -1.5f}, {2.4f, -1.5f}, {1, 0}, {-1, 0}});
  // The axis is taken from the root's angle and the end point from its pose, so on a slope the
  // head moves square to the ground and not straight up.
  auto& slider = head.add<SliderJoint>(nullptr, root.angle() - 90, Vec2{}, root.pose().toWorld({0, plunger.high}));
  // The travel is the distance between the two heights: for the spikes 1.3 - -0.1 = 1.4.
  slider.setLimits(JointLimits{0, plunger.high - plunger.low});

  auto& spike = head.add<SpikeController>();
  spike.slider = slider;
  spike.speed = plunger.speed;
  spike.force = plunger.force;
  spike.damage = plunger.damage;
  spike.SoundType = plunger.sound;
  // Keep this below the assignments, so that the head starts on its way down with its joint, speed
  // and force already set.
  spike.MoveDown();
  addTrigger(root, {3, 4}, {0, 1.5f}).add<SpikeTrigger>().spike = spike;
  return head;
}

void buildSpikes(Object& root, const PropSite& site) {
  Object& head =
      addPlunger(root, {-0.1f, 1.3f, 15, 14, 4000, site.get("damage", 8), SpikeController::enSound::game_gate});
  // The tips show above the housing, as a warning.
  addSprite(head, "prop_spikes", {0, -0.15f}, kMovingOrder);
  addHousing(root);
}

void buildPiston(Object& root, const PropSite& site) {
  // The fraction is dropped after the check, so 12.9 becomes 12.
  const int speed = int(positive(site, "speed", 12));
  addSprite(addPlunger(root, {-0.1f, 1.6f, 60, speed, 40000, 0, SpikeController::enSound::game_gate}), "prop_piston",
            {0, 0.85f}, kMovingOrder);
}

/// Off until a trigger switches it on, and off again when it has played.
Object& addBlast(Object& parent, std::string_view emitter, Vec2 position) {
  Object& blast = addEmitterAt(parent, emitter, position).object();
  blast.add<DeactivateParticle>();
  blast.setActive(false);
  return blast;
}

void buildLavaVent(Object& root, const PropSite& site) {
  addSprite(root, "w2_vent", {0, 0.15f}, kLocalOrder).object().setLocalScale(1.3f);
  addEmitterAt(root, "vent_smoke", {0, 1.3f});
  Object& head =
      addPlunger(root, {-0.1f, 1.5f, 50, 12, 30000, site.get("damage", 8), SpikeController::enSound::exp_volcano});
  // The plunger is built under the root first, because its joint and trigger are laid out from the
  // root's pose. Only the head moves to the new parent; the trigger stays behind.
  head.setParent(&root.addChild("Mouth", Vec2{-1, 0}));
  head.add<VulcanoBang>();
  Object& jet = addBlast(root, "lava_jet", {0, 0.6f});
  // A child of the jet, so it is switched on and off along with it.
  addEmitterAt(jet, "embers");
  addApproach(root, 8).add<Explosion>().ParticleObj = jet;
}

void buildBurner(Object& root, const PropSite& site) {
  addHousing(root);
  const char* emitter = site.get("gas", false) ? "gas_jet" : "burner";
  auto& burner = addApproach(root, 12).add<StartBurner>();
  burner.Once = site.get("once", false);
  // The middle blast goes into its own field and the two at the sides into the list, which makes
  // three in a row at -1.2, 0 and 1.2.
  burner.ParticleObj = addBlast(root, emitter, {0, 0.4f});
  for (float x : {-1.2f, 1.2f})
    burner.ParticlesObj.push_back(addBlast(root, emitter, {x, 0.4f}));
}

void buildAxe(Object& root, const PropSite& site) {
  constexpr float kSwing = 55;
  /// Too weak to hold a truck back.
  constexpr float kTorque = 11000;
  addSprite(root, "prop_axe_frame", {0, -0.3f}, kBackOrder);
  PhysicsBody& body = addBody(root, "prop_axe", {0, 8.7f}, kMovingOrder, BodyKind::Dynamic, 30);
  // Without gravity the motor alone sets the pace, so the period holds.
  body.setGravityScale(0);
  Object& axe = body.object();
  axe.layer = layers::kTrap;
  // The pivot is at 8.7, so with the axe hanging straight the circle's centre is at 2.7 and its
  // lowest point at 1.2.
  axe.add<CircleCollider>(1.5f, Vec2{0, -6});
  axe.add<Damager>(site.get("damage", 12));
  auto& pendulum = axe.add<Rotator>();
  pendulum.dx = kSwing;
  // One period is four quarter swings of 55 degrees: out, back, out to the other side and back. At
  // 2.4 seconds that is -220 / 2.4, about -92 degrees a second. The period is a divisor, which is
  // why it must be above 0.
  pendulum.motorSpeed = -4 * kSwing / positive(site, "period", 2.4f);
  auto& hinge = axe.add<HingeJoint>();
  hinge.setMotor(JointMotor{pendulum.motorSpeed, kTorque});
  // Far wider than the swing of 55, so these are a last stop and not the point where the axe turns
  // round.
  hinge.setLimits(JointLimits{-130, 130});
}

void buildSaw(Object& root, const PropSite& site) {
  constexpr float kStroke = 1.2f;
  Object& saw = root.addChild("Blade", Vec2{0, -0.1f});
  saw.layer = layers::kTrap;
  // Its teeth show above what stops a wheel, so it is a bump and not a wall.
  saw.add<CircleCollider>(3.0f, Vec2{0, -2.3f});
  saw.add<Damager>(site.get("damage", 6));
  auto& bob = saw.add<MOVEDOWNUP>();
  bob.MaxPoY = kStroke;
  bob.zatrimka = positive(site, "period", 2) / 2;
  // A speed for each frame, hence the frame rate in the divisor. The default period of 2 makes
  // zatrimka 1 second and the speed 2.4 / kFramesPerSecond.
  bob.speed = 2 * kStroke / (bob.zatrimka * kFramesPerSecond);
  // The spin is on the picture's object, so the collider and the damage do not turn with it.
  addSprite(saw, "prop_saw", {0, 0.8f}, kMovingOrder).object().add<Rotate>().speed = 14;
  addHousing(root);
  addEmitterAt(root, "saw_sparks", {-1.3f, 0.8f});
}

void buildFlock(Object& root, const PropSite& site, std::string_view sprite, const char* cry, int order) {
  const int number = site.get("number", 3);
  for (int i = 0; i < number; ++i) {
    const auto place = float(i);
    // The remainder staggers the heights: birds 0, 1 and 2 fly at 2, 5.4 and 3.7, and the pattern
    // then repeats. A number of zero or less makes no birds.
    Object& bird = root.addChild("Bird", Vec2{2.4f * place, 2 + 1.7f * float(i * 2 % 3)});
    bird.add<SpriteRenderer>("", order).flipX = true;
    // Each bird starts its animation 0.11 further on than the one before, so the wings do not beat
    // together.
    bird.add<Flipbook>(sprite, 12.0f, 0.11f * place);
    bird.add<CircleCollider>(0.8f).setTrigger();
    bird.add<VisibilityWatcher>();
    auto& script = bird.add<BirdScript>();
    script.Speed = {-0.1f - 0.01f * place, 0.008f};
    script.FallSpeed = {0.3f, -0.12f};
    script.FallTime = 1.5f;
    script.Sound = cry;
  }
}

const Registration registration([] {
  registerProp("Spikes", Stance::Leaning, buildSpikes);
  registerProp("Piston", Stance::Leaning, buildPiston);
  registerProp("LavaVent", Stance::Leaning, buildLavaVent);
  registerProp("Burner", Stance::Leaning, buildBurner);
  registerProp("Axe", Stance::Upright, buildAxe);
  registerProp("Saw", Stance::Leaning, buildSaw);
  // The wrappers fix the sprite, cry and draw order, since a registered builder takes only the
  // root and the site.
  registerProp("Birds", Stance::Hovering, [](Object& root, const PropSite& site) {
    buildFlock(root, site, "prop_bird_", "game_bird", kFrontOrder);
  });
  registerProp("Bats", Stance::Hovering,
               [](Object& root, const PropSite& site) { buildFlock(root, site, "w4_bat_", "game_bat", kLocalOrder); });
});

} // namespace
} // namespace rivet::props
