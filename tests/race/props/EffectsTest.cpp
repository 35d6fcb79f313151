/*
 * Drives the effect pools, shadows, labels, pause-proof particles, breakable obstacles and water
 * in a small world without a race. Each test sets up what it needs, lets time pass with runFrames
 * or runSeconds, and then reads the resulting state. The pools share one convention: an active
 * copy is in use and an inactive one is free, so switching a copy off is what hands it back. The
 * time scale also steers several tests, since a scale of zero stands for a pause.
 */
#include "app/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "race/effects/IgnorePauseParticle.h"
#include "race/effects/LabelPool.h"
#include "race/effects/ParticlePoolExample.h"
#include "race/effects/Pool.h"
#include "race/effects/ShadowPool.h"
#include "race/props/ObjectActor.h"
#include "race/props/Water.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using testing::HasSubstr;
using EffectsTest = WorldTest;

TEST_F(EffectsTest, EveryKindIsStockedAndSwitchesItselfOff) {
  std::vector<Object*> shown;
  // The enum holds more than the nine names suggest: the values from exp1 to exp9 number 16, which
  // is the first term of the size check below.
  for (int kind = int(Pool::Explosion::exp1); kind <= int(Pool::Explosion::exp9); ++kind)
    shown.push_back(Pool::Animate(Pool::Explosion(kind), Vec2{}));
  // The scrap values have gaps, so the loop tries the whole range and takes an empty name to mean
  // that no such kind exists. It must find 41.
  for (int kind = 0; kind < 600; ++kind)
    if (!Pool::name(Pool::Scraps(kind)).empty())
      shown.push_back(Pool::Scrap(Pool::Scraps(kind), {}, 0, 1, 1, true, 0.1f));
  shown.push_back(Pool::ScrapDirt({}, 0, 1, 0.5f, 0));
  ParticlePoolExample::Init();
  shown.push_back(ParticlePoolExample::Animate(ParticlePoolExample::Explosion::exp1, {}));
  ASSERT_EQ(shown.size(), 16u + 41u + 2u);
  // The loops below dereference each pointer, so a missing effect has to end the test here.
  ASSERT_THAT(shown, testing::Each(testing::NotNull()));

  runFrames(5);
  for (const Object* effect : shown)
    EXPECT_TRUE(effect->active()) << effect->name;
  runSeconds(3.1);
  for (const Object* effect : shown)
    EXPECT_FALSE(effect->active()) << effect->name;
  EXPECT_EQ(Pool::Animate(Pool::Explosion::none, Vec2{}), nullptr);
}

TEST_F(EffectsTest, APoolReusesItsFirstFreeCopyAndGrowsByOne) {
  PoolBase& pool = addObject("pool").add<PoolBase>();
  pool.Add("Spark", 1);
  // Before CreatePool has run, Add stocks nothing, so the same call is repeated afterwards.
  EXPECT_EQ(pool.GetObject("Spark"), nullptr);
  pool.CreatePool(pool.object());
  pool.Add("Spark", 1);

  Object* first = pool.spawnAtPoint("Spark", Vec2{});
  // The only copy is active, so the pool makes a second one. GetObject hands it over still
  // inactive, while spawnAtPoint leaves its copy in use.
  Object* second = pool.GetObject("Spark");
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->active());
  EXPECT_EQ(second->path(), "pool/_Spark/Spark");
  first->setActive(false);
  // Both copies are free now. The earlier one wins, and the count stays at two.
  EXPECT_EQ(pool.GetObject("Spark"), first);
  EXPECT_EQ(pool.allObjectsWithName("Spark").size(), 2u);

  pool.Add("Nothing", 1);
  EXPECT_THAT(takeErrors(), HasSubstr("Error loading Nothing"));
}

TEST_F(EffectsTest, AnEffectFollowsItsObjectUntilItIsUsedAgain) {
  Object& truck = addObject("truck");
  Object* flash = Pool::Animate(Pool::Explosion::exp2, truck);
  truck.setPosition({5, 1});
  runFrames();
  EXPECT_EQ(flash->position(), Vec2(5, 1));

  flash->setActive(false);
  // The same copy comes back, this time placed at a point. If it still held on to the truck, the
  // next frame would move it to (5, 1).
  ASSERT_EQ(Pool::Animate(Pool::Explosion::exp2, Vec2{-3, 0}), flash);
  runFrames();
  EXPECT_EQ(flash->position(), Vec2(-3, 0));
}

TEST_F(EffectsTest, DebrisLeavesAt45DegreesMoreAndFallsEverFaster) {
  // The angle of -45 plus the built-in 45 gives 0, so the piece leaves level, to the right. It is
  // already off its starting point before a frame has run.
  const Object& piece = *Pool::Scrap(Pool::Scraps::w1_brick, {}, -45, 5, 2, false, 0.1f);
  EXPECT_GT(piece.position().x, 0);
  EXPECT_NEAR(piece.position().y, 0, 1e-5);
  runFrames(3);
  // The fall speeds of the three frames are 0.06, 0.13 and 0.21. They grow by 0.06, then 0.07,
  // then 0.08, so the acceleration itself increases.
  EXPECT_NEAR(piece.position().y, -(0.06 + 0.13 + 0.21) * kFrameSeconds, 1e-5);
}

TEST_F(EffectsTest, ARocketWithoutATargetDivesAheadWaitsOutAPauseAndBurnsOut) {
  Object& rocket = addObject("rocket");
  rocket.setAngle(90);
  Pool& pool = Pool::instance();
  pool.rockets.emplace_back(rocket, nullptr, 15, 50);
  runSeconds(1);
  // From pointing straight up, the rocket has turned to a slope of one down for five along, as the
  // arctangent of -0.2 is -11.3 degrees.
  EXPECT_NEAR(rocket.angle(), -11.3, 0.1);

  const std::size_t puffs = pool.allObjectsWithName("effect3_2").size();
  // Five seconds of pause are far more than the rocket's remaining life, so a rocket that ignored
  // the time scale would burn out here and leave more puffs.
  world().time.scale = 0;
  runSeconds(5);
  EXPECT_EQ(pool.allObjectsWithName("effect3_2").size(), puffs);

  world().time.scale = 1;
  runSeconds(1.05);
  EXPECT_FALSE(rocket.active());
  EXPECT_TRUE(pool.rockets.empty());
  EXPECT_LT(rocket.position().x, 700);
  EXPECT_EQ(Handle(findObject("CarExplodion"))->position(), rocket.position());
}

TEST_F(EffectsTest, AShadowLiesOnTheSlopeFadesWithHeightAndIsReturned) {
  Object& ground = addObject("ground");
  ground.layer = layers::kGround;
  // The ground is level up to x = 5, drops at 45 degrees to (15, -10), then climbs two for one,
  // which is 63.4 degrees.
  ground.add<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {5, 0}, {15, -10}, {20, 0}});
  Object& caster = addObject("caster");
  Object& flier = addObject("flier", {0, 11});
  ShadowPool::Add(caster, 0.75f);
  ShadowPool::Add(flier, 1);
  // The limit must be set before the shadows start. The flier, at 11, is above it and gets no
  // Shadow at all.
  ShadowPool::DisableHighObjects(10);
  ShadowPool::StartShadows();

  const struct {
    Vec2 caster;
    float height, angle, alpha;
  } cases[] = {
      {{0, 1}, 0, 0, 0.6f - 1 / 15.0f}, {{0, 9}, 0, 0, 0}, {{10, -2}, -5, 315, 0.4f}, {{17, -4}, -6, 63.4f, 0}};
  for (const auto& [place, height, angle, alpha] : cases) {
    caster.setPosition(place);
    runFrames(2);
    const Object& shadow = *caster.get<Shadow>()->shadow;
    EXPECT_NEAR(shadow.position().y, height, 1e-3);
    EXPECT_NEAR(shadow.angle(), angle, 0.1);
    EXPECT_NEAR(shadow.get<SpriteRenderer>()->color.a, alpha, 1e-3);
  }
  EXPECT_EQ(flier.get<Shadow>(), nullptr);
  caster.setActive(false);
  runFrames();
  EXPECT_EQ(findObject("Shadow"), nullptr);
}

TEST_F(EffectsTest, LabelsAreHandedOutInOrderAndNeverAddedTo) {
  LabelPool::Init(2);
  const LabelPool::LabelObject* first = LabelPool::GetLabelObject();
  ASSERT_TRUE(first && first->label && first->animation);
  // A label counts as taken only once its transform is active. Without this line the next call
  // would return the same label.
  first->transform->setActive(true);
  LabelPool::GetLabelObject()->transform->setActive(true);
  EXPECT_EQ(LabelPool::GetLabelObject(), nullptr);
  first->transform->setActive(false);
  EXPECT_EQ(LabelPool::GetLabelObject(), first);
}

TEST_F(EffectsTest, ParticlesThatIgnoreThePauseKeepToRealTimeAtAnySpeed) {
  // Normal speed is tried as well, to show that the particles do not age twice in a frame when the
  // game itself is running.
  for (const float scale : {1.0f, 0.0f}) {
    world().time.scale = scale;
    Object& effect = addObject("effect");
    const Particles& particles = effect.add<Particles>(ParticleSettings{.burst = 1, .lifetime = {1}});
    effect.add<IgnorePauseParticle>();
    runSeconds(0.9);
    EXPECT_TRUE(particles.alive()) << scale;
    runSeconds(0.2);
    EXPECT_FALSE(particles.alive()) << scale;
  }
}

TEST_F(EffectsTest, AnObstacleLosesWholePointsAndOneWithoutHealthIsIndestructible) {
  const auto hit = [](int health, float speed) {
    const auto build = [health](Object& object) { object.add<ObjectActor>().Health = health; };
    ObjectActor& actor = *scenes().main().addChild("obstacle", build).get<ObjectActor>();
    actor.explosion = Pool::Explosion::expl1;
    actor.OnHit(speed, false);
    return actor.Health;
  };
  // Of 19.9 only 19 is taken off, which leaves 1. A hit of 25 on 20 points stops at 0 instead of
  // going negative.
  EXPECT_EQ(hit(20, 19.9f), 1);
  EXPECT_EQ(hit(0, 1000), 0);
  // This has to come before the breaking hit, as the first two hits must not have set off the
  // explosion.
  EXPECT_EQ(findObject("Explosion_01"), nullptr);
  EXPECT_EQ(hit(20, 25), 0);
  EXPECT_NE(findObject("Explosion_01"), nullptr);
}

Water& fill(Object& pool) {
  Water& water = pool.add<Water>();
  water.watermesh = pool.addChild("quad", [](Object& quad) { quad.add<MeshRenderer>(); });
  return water;
}

TEST_F(EffectsTest, WaterSlowsABodyByItsFrequency) {
  fill(addObject("pool")).Frequency = 4;
  Object& stone = addObject("stone", {-5, -1.5f});
  stone.add<CircleCollider>(0.5f);
  auto& body = stone.add<PhysicsBody>(BodyKind::Dynamic, 30.0f);
  // With gravity off, the water alone is left to change the speed.
  body.setGravityScale(0);
  body.setVelocity({8, 0});
  runSeconds(1);
  EXPECT_NEAR(body.velocity().x, 4, 0.2);
}

TEST_F(EffectsTest, AWaveSpreadsBothWaysAndDiesDown) {
  Water& water = fill(addObject("pool"));
  runFrames();
  ASSERT_EQ(water.xpositions.size(), 101u);

  // The pool ends at 10, so a splash just beyond it must not stir a single point.
  water.Splash(10.1f, -1);
  EXPECT_THAT(water.velocities, testing::Each(0));
  water.Splash(0, -1);
  runFrames(10);
  // With 101 points the middle one is index 50, so 45 and 55 lie equally far from the splash and
  // must match.
  EXPECT_LT(water.ypositions[45], -0.01f);
  EXPECT_NEAR(water.ypositions[45], water.ypositions[55], 1e-5);
  runSeconds(10);
  EXPECT_THAT(water.ypositions, testing::Each(testing::FloatNear(0, 2e-3f)));
}

} // namespace
} // namespace rivet
