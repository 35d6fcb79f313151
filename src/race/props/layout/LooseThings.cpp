/*
 * Builds the props with loose bodies: blocks that fall, float or rise, a boulder, an icicle and a
 * fireball, along with a mirage that only looks like blocks. Bodies that must hang start as
 * Kinematic, and a behaviour on an approach trigger is given the body to work on when a truck
 * comes. The blocks share addBlock, and the icicle and fireball share makeMissile. Blocks and
 * boulder take their health and debris from the shared table through makeBreakable.
 */
#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/Damager.h"
#include "race/props/Eruptions.h"
#include "race/props/PhysicsSwitches.h"
#include "race/props/layout/PropKit.h"
#include "race/track/Location.h"

namespace rivet::props {
namespace {

constexpr Vec2 kBlockSize{3, 3};
/// Where things hang from the frame.
constexpr float kHookHeight = 9.4f;

/// Every block breaks, so none can bar the way.
PhysicsBody& addBlock(Object& root, const PropSite& site, float height, BodyKind kind) {
  // The skull picture is the same everywhere, while the plain one comes from the location, so it
  // changes with the scenery.
  const std::string sprite = site.get("skull", false) ? "prop_block" : site.location.sprite("block");
  PhysicsBody& body = addBody(root, sprite, {0, height}, kLocalOrder, kind, 50);
  body.object().add<BoxCollider>(kBlockSize);
  makeBreakable(body.object(), "block");
  return body;
}

void buildFallingBlock(Object& root, const PropSite& site) {
  constexpr float kHeight = 6.6f;
  addSprite(root, "prop_axe_frame", {0, -0.3f}, kBackOrder);
  // The chain runs from 7.6 to 9. The block is 3 high around 6.6 and so reaches 8.1, and being
  // drawn in front it hides the chain's lower end.
  addChain(root, {0, kHeight + 1}, 1.4f);
  addApproach(root, positive(site, "lead", 14)).add<Freezer>().Body =
      addBlock(root, site, kHeight, BodyKind::Kinematic);
}

void buildFloatingBlock(Object& root, const PropSite& site) {
  constexpr float kLowest = 2.2f;
  constexpr float kStroke = 5;
  addHousing(root);
  addEmitterAt(root, "motes");
  PhysicsBody& block = addBlock(root, site, kLowest, BodyKind::Dynamic);
  block.setGravityScale(0);
  block.setDrag(3, 2);
  // It rides a carriage on a rail, by a spring that gives, so that it does not stop a truck dead.
  auto& carriage = root.addChild("Carriage", Vec2{0, kLowest}).add<PhysicsBody>(BodyKind::Dynamic, 50.0f);
  // The negative scale makes gravity pull the carriage up its rail. The block has no gravity of
  // its own and is only drawn along by the spring.
  carriage.setGravityScale(-1.6f);
  // With the start at 2.2 and a stroke of 5, the carriage travels between 2.2 and 7.2.
  carriage.object().add<SliderJoint>(nullptr, 90.0f).setLimits(JointLimits{0, kStroke});
  block.object().add<SpringJoint>(&carriage).setTuning({.length = 0.01f, .frequency = 2, .damping = 0.8f});
  auto& reverser = root.add<Reverser>();
  reverser.rb2d = carriage;
  // Half a period, counted in whole frames: 3 seconds give 1.5 * kFramesPerSecond.
  reverser.time = int(positive(site, "period", 3) / 2 * kFramesPerSecond);
}

void buildRisingBlocks(Object& root, const PropSite& site) {
  addEmitterAt(root, "motes");
  Object& approach = addApproach(root, positive(site, "lead", 24));
  // The blocks are 3 high, so the lower fills 0 to 3 and the upper 3.05 to 6.05. The small gap
  // keeps them from starting in contact. Each has its own Deblocker on the one shared approach.
  for (float height : {1.5f, 4.55f}) {
    PhysicsBody& block = addBlock(root, site, height, BodyKind::Dynamic);
    block.setDrag(0.8f, 0.5f);
    auto& lift = approach.add<Deblocker>();
    lift.rb2d = block;
    lift.Target = block.object();
    lift.gravity = 1;
    lift.timer = 55;
  }
}

void buildMirage(Object& root, const PropSite& site) {
  // Pictures and motes are children of the trigger, so they go when it goes. It has no solid
  // collider, and a truck drives through. Its 6 units of height match the two pictures of 3.
  Object& wall = addTrigger(root, {5, 6}, {0, 3});
  wall.add<DestroyIfCar>();
  for (float height : {1.5f, 4.5f})
    addSprite(wall, site.location.sprite("block"), {0, height}, kLocalOrder).color.a = 0.7f;
  addEmitterAt(wall, "motes");
}

void buildBoulder(Object& root, const PropSite& site) {
  constexpr float kRadius = 1.5f;
  constexpr float kMass = 50;
  // The site gives the point on the ground, so the root is raised by one radius for the boulder to
  // rest there and not start sunk in.
  root.setPosition(root.position() + Vec2{0, kRadius});
  root.add<SpriteRenderer>("prop_boulder", kMovingOrder);
  root.add<CircleCollider>(kRadius);
  root.add<PhysicsBody>(BodyKind::Dynamic, kMass).setDrag(0, 0.6f);
  // A circle reaches as far behind the boulder as before it, unlike addApproach, which covers only
  // the near side.
  root.addChild("Trigger").add<CircleCollider>(positive(site, "lead", 24)).setTrigger();
  // Each of a truck's two wheels gives it half its speed.
  root.add<Pumper>().speed = site.get("speed", 10.0f) / 2 * kMass * kFramesPerSecond;
  makeBreakable(root, "boulder");
}

/// It drops when the player comes, hurts what it hits and is gone when it lands.
void makeMissile(Object& root, PhysicsBody& body, const PropSite& site, float lead, Pool::Explosion effect,
                 const char* sound) {
  // The body has to arrive Kinematic, as from both callers, or it would fall as soon as it is
  // made.
  Object& missile = body.object();
  missile.add<Damager>(site.get("damage", 8));
  missile.add<ImpactEffect>(effect, sound);
  missile.add<ResetCollider>();
  // The caller's lead is only the fallback; a "lead" at the site replaces it.
  addApproach(root, positive(site, "lead", lead)).add<AwakePhysIfCar>().KinematicObjects = {body};
}

void buildIcicle(Object& root, const PropSite& site) {
  addSprite(root, "prop_axe_frame", {0, -0.3f}, kBackOrder).color = Color::hex(0xb8dcff);
  addSprite(root, "w3_floe", {0, kHookHeight}, kLocalOrder + 1).object().setLocalScale(0.7f);
  // Hung at 9.2, the icicle has its tip at 6. The floe is one order further forward and covers the
  // upper end.
  PhysicsBody& body = addBody(root, "w3_icicle", {0, kHookHeight - 0.2f}, kLocalOrder, BodyKind::Kinematic, 8);
  body.object().add<PolygonCollider>(std::vector<Vec2>{{-0.7f, 0}, {0, -3.2f}, {0.7f, 0}});
  makeMissile(root, body, site, 13, Pool::Explosion::expl3, "crash_ice");
}

void buildFireball(Object& root, const PropSite& site) {
  constexpr float kAboveTheView = 26;
  PhysicsBody& body = addBody(root, "w2_fireball", {0, kAboveTheView}, kLocalOrder, BodyKind::Kinematic, 12);
  body.setGravityScale(2);
  // Contacts cannot set it spinning, so the picture and the trail stay upright.
  body.setFrozenAngle(true);
  body.object().add<CircleCollider>(0.75f);
  addEmitter(body.object(), "fire_trail");
  makeMissile(root, body, site, 26, Pool::Explosion::vulcano, "exp_volcano");
}

const Registration registration([] {
  registerProp("FallingBlock", Stance::Upright, buildFallingBlock);
  registerProp("FloatingBlock", Stance::Upright, buildFloatingBlock);
  registerProp("RisingBlocks", Stance::Upright, buildRisingBlocks);
  registerProp("Mirage", Stance::Leaning, buildMirage);
  registerProp("Boulder", Stance::Upright, buildBoulder);
  registerProp("Icicle", Stance::Upright, buildIcicle);
  registerProp("Fireball", Stance::Upright, buildFireball);
});

} // namespace
} // namespace rivet::props
