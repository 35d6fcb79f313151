/*
 * Runs small scenes through the simulation and checks notices, layers, rays, joints and the moves
 * that code makes. The fixture builds floors and balls, a Listener counts the notices that reach
 * its object, and time passes only in runFrames and runSeconds. The expected heights and speeds
 * fit a gravity of 20 units per second squared, so a free fall covers about 10 units in the first
 * second. Rays can be cast without running a frame first.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Catalogue.h"
#include "engine/physics/Checks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

const Registration registration([] { registerScene("AfterContact", [](Object&) {}); });

// Counts the notices by kind and keeps the speed, first point and normal of the latest contact
// that began.
struct Listener : Component, ContactListener {
  int begins = 0, stays = 0, triggerBegins = 0, triggerStays = 0;
  float impactSpeed = 0;
  Vec2 point{}, normal{};
  Action onBegin;

  void onContactBegin(const Contact& contact) override {
    ++begins;
    impactSpeed = contact.relativeSpeed();
    point = contact.points.front();
    normal = contact.normal;
    // Comes after the values are stored, since the action may destroy or hide this very object.
    if (onBegin)
      onBegin();
  }
  void onContactStay(const Contact&) override { ++stays; }
  void onTriggerBegin(Collider&) override { ++triggerBegins; }
  void onTriggerStay(Collider&) override { ++triggerStays; }
};

class PhysicsTest : public WorldTest {
protected:
  /// At height 0, of many short edges.
  Object& addFloor() {
    // Makes 100 edges, each 1 unit long. A wide crate touches several at a time, and that must
    // still count as one contact.
    std::vector<Vec2> points;
    for (int x = -50; x <= 50; ++x)
      points.emplace_back(x, 0);
    return addObject("floor").add<EdgeCollider>(points).object();
  }
  PhysicsBody& addBall(Vec2 position) {
    // With a radius of 0.5 a ball at rest has its centre half a unit above what it lies on.
    Object& ball = addObject("ball", position);
    ball.add<CircleCollider>(0.5f);
    return ball.add<PhysicsBody>();
  }
  static float yOf(const Component& component) { return component.object().position().y; }
};

TEST_F(PhysicsTest, AContactBeginsOnceAndReachesTheColliderAndItsBody) {
  auto& floor = addFloor().add<Listener>();
  Object& crate = addObject("crate", {0, 3});
  crate.add<PhysicsBody>();
  auto& onBody = crate.add<Listener>();
  Object& shape = crate.addChild("shape");
  shape.add<BoxCollider>(Vec2{4, 1});
  auto& onShape = shape.add<Listener>();

  runSeconds(1);
  for (const Listener* listener : {&floor, &onBody, &onShape}) {
    EXPECT_EQ(listener->begins, 1);
    EXPECT_GT(listener->stays, 10);
    // The crate's lower side starts at 2.5, and the root of 2 × 20 × 2.5 is 10.
    EXPECT_NEAR(listener->impactSpeed, 10, 0.3); // A fall of 2.5 units.
    EXPECT_NEAR(listener->point.y, 0, 0.1);
  }
  // The normal is turned for each listener: up for the crate, down for the floor.
  EXPECT_NEAR(onBody.normal.y, 1, 1e-3);
  EXPECT_NEAR(floor.normal.y, -1, 1e-3);
}

TEST_F(PhysicsTest, ATriggerReportsWhatPassesAndStopsNothing) {
  Object& gate = addObject("gate");
  gate.add<BoxCollider>(Vec2{4, 2}).setTrigger();
  auto& listener = gate.add<Listener>();
  auto& ball = addBall({0, 3});
  runSeconds(1);
  EXPECT_EQ(listener.triggerBegins, 1);
  EXPECT_GT(listener.triggerStays, 5);
  EXPECT_EQ(listener.begins, 0);
  EXPECT_LT(yOf(ball), -5);
}

TEST_F(PhysicsTest, ANoticeMayDestroyHideAndLoad) {
  auto& floor = addFloor().add<Listener>();
  Handle<Object> doomed = addBall({0, 1}).object();
  // Destroys the ball from within its own notice, while the floor has yet to hear of the same
  // contact or has just heard.
  doomed->add<Listener>().onBegin = [&] { doomed->destroy(); };
  Object& hidden = addBall({5, 1}).object();
  hidden.add<Listener>().onBegin = [&] { hidden.setActive(false); };
  runSeconds(1);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(floor.begins, 2) << "the other side is told all the same";

  const Handle<Object> last = addBall({9, 1}).object();
  last->add<Listener>().onBegin = [&] {
    last->destroy();
    scenes().load("AfterContact");
  };
  runSeconds(1);
  EXPECT_FALSE(last);
  EXPECT_EQ(scenes().mainName(), "AfterContact");
}

TEST_F(PhysicsTest, LayersDecideWhatMeetsAndWhatRaysHit) {
  const Layer ghostly("Ghostly");
  // An empty set of layers means that this one meets nothing.
  physicsRules().layers.meetOnly(ghostly, {});
  Object& floor = addFloor();
  auto& ball = addBall({0, 0.6f});
  // Lies between the start of the ray and the ball, to show that rays pass through triggers.
  addObject("mist", {0, 3}).add<BoxCollider>(Vec2{2, 1}).setTrigger();
  runSeconds(2);
  EXPECT_EQ(&castRay({0, 5}, {0, -1}, 10)->collider->object(), &ball.object());

  // By now the ball has come to rest, so the change of layer must also wake it and end its contact
  // with the floor.
  changeLayer(ball.object(), ghostly);
  const auto hit = castRay({0, 5}, {0, -1}, 10, ~LayerMask(ghostly));
  EXPECT_EQ(&hit->collider->object(), &floor);
  EXPECT_NEAR(hit->distance, 5, 1e-4);
  // From height 5 a ray of length 3 ends at 2, above both floor and ball.
  EXPECT_FALSE(castRay({0, 5}, {0, -1}, 3));
  runSeconds(1);
  EXPECT_LT(yOf(ball), -5) << "even a sleeping body falls through";
}

TEST_F(PhysicsTest, ATriggerMeetsOnlyTheLayersItIsThereForAndASolidOfItsLayerMeetsTheRest) {
  const Layer marked("Marked");
  const Layer crowd("Crowd");
  // Binds only the triggers of this layer; the shelf below is solid, shares the layer and still
  // carries a ball of the crowd.
  physicsRules().layers.triggersMeetOnly(marked, Layer());
  Object& gate = addObject("gate");
  gate.layer = marked;
  gate.add<BoxCollider>(Vec2{8, 2}).setTrigger();
  auto& onGate = gate.add<Listener>();
  auto& prop = addBall({-2, 3}).object().add<Listener>();
  auto& passer = addBall({2, 3}).object().add<Listener>();
  passer.object().layer = crowd;

  Object& shelf = addObject("shelf", {10, 0});
  shelf.layer = marked;
  shelf.add<BoxCollider>(Vec2{4, 1});
  auto& lander = addBall({10, 3}).object().add<Listener>();
  lander.object().layer = crowd;

  runSeconds(1);
  EXPECT_EQ(onGate.triggerBegins, 1);
  EXPECT_EQ(prop.triggerBegins, 1);
  EXPECT_EQ(passer.triggerBegins, 0);
  EXPECT_LT(yOf(passer), -5) << "nothing stops it either";
  EXPECT_EQ(lander.begins, 1);
  EXPECT_GT(yOf(lander), 0);
}

TEST_F(PhysicsTest, CodeCarriesTheBodiesBelowAnObjectAndTheSimulationDoesNot) {
  auto& parent = addBall({0, 0});
  auto& child = parent.object().addChild("child", Vec2{2, 0}).add<PhysicsBody>();
  // Without gravity of its own the child would sink only if the falling parent dragged it along.
  child.setGravityScale(0);
  runSeconds(2);
  EXPECT_NEAR(yOf(child), 0, 1e-3);

  const float drop = yOf(parent);
  // Keeps the height and changes x by 10, so the child must go from 2 to 12.
  parent.object().setPosition({10, drop});
  runFrames();
  EXPECT_NEAR(child.object().position().x, 12, 1e-3);
}

TEST_F(PhysicsTest, AConcaveOutlineScalesAndMovesWithItsObject) {
  Object& cup = addObject("cup");
  // A cup with walls 3 high and a floor 1 high between -1 and 1. If the hollow were filled, the
  // ray at 0 would meet height 3 instead of 1.
  cup.add<PolygonCollider>(std::vector<Vec2>{{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}});
  const auto topAt = [](float x) { return castRay({x, 20}, {0, -1}, 40)->point.y; };
  EXPECT_NEAR(topAt(0), 1, 1e-3);
  EXPECT_NEAR(topAt(1.5f), 3, 1e-3);
  cup.setLocalScale(2);
  cup.setPosition({0, 5});
  // At twice the size, 1.5 lies over the hollow, at 0.75 of the outline. Its floor is at 2 × 1,
  // plus 5 for the move.
  EXPECT_NEAR(topAt(1.5f), 7, 1e-3);
  // A scale of 0 leaves no area, so there is nothing for the ray to hit.
  cup.setLocalScale(0);
  EXPECT_FALSE(castRay({0, 20}, {0, -1}, 40));
}

TEST_F(PhysicsTest, AFrozenXHoldsThroughMovesAndSwitching) {
  auto& ball = addBall({0, 0});
  ball.setFrozenX(true);
  ball.object().setActive(false);
  // The force comes while the ball is switched off, and together with the later velocity it must
  // not move x. Only setPosition may, from 0 to 3.
  ball.addForce({1000, 0});
  ball.object().setActive(true);
  ball.object().setPosition({3, 0});
  ball.setVelocity({10, 0});
  ball.setSpin(90);
  runSeconds(1);
  EXPECT_NEAR(ball.object().position().x, 3, 1e-3);
  EXPECT_LT(yOf(ball), -9);
  EXPECT_GT(ball.object().angle(), 80);
}

TEST_F(PhysicsTest, MotorsDriveJointsToTheirLimitsAndAJointGoesWithItsBody) {
  auto& arm = addBall({0, 0});
  auto& hinge = arm.object().add<HingeJoint>();
  hinge.setMotor(JointMotor{90});
  hinge.setLimits(JointLimits{0, 45});
  auto& piston = addBall({5, 0});
  Handle<SliderJoint> slider = piston.object().add<SliderJoint>(&addBall({9, 0}), 90);
  // Keeps the far end of the slider from falling, so that the travel is the piston's alone.
  slider->other()->setKind(BodyKind::Static);
  slider->setMotor(JointMotor{4});
  slider->setLimits(JointLimits{0, 2});
  // A quarter of a second: 90 degrees a second give 22.5, and 4 units a second give 1.
  runFrames(15);
  EXPECT_NEAR(arm.object().angle(), 22.5, 1);
  EXPECT_NEAR(slider->travel(), 1, 0.05);

  // The piston is halfway when it is switched off and on. Limits counted anew from there would let
  // it rise to 3 instead of 2.
  piston.object().setActive(false);
  piston.object().setActive(true);
  runSeconds(1);
  EXPECT_NEAR(arm.object().angle(), 45, 2.5);
  EXPECT_NEAR(yOf(piston), 2, 0.02) << "the limit is where it first was";

  // The joint goes with the body at its other end, and the piston, no longer held, falls.
  slider->other()->object().destroy();
  runSeconds(1);
  EXPECT_FALSE(slider);
  EXPECT_LT(yOf(piston), -5);
}

TEST_F(PhysicsTest, JoinedBodiesStandStillWhileKinematicAndHoldAgainAfterwards) {
  auto& hook = addBall({0, 0});
  auto& weight = addBall({0, -2});
  hook.setFrozenX(true);
  weight.object().add<SpringJoint>(&hook, Vec2{}, Vec2{}).setTuning({.length = 2, .frequency = 5, .damping = 1});
  runFrames(10);
  hook.setKind(BodyKind::Kinematic);
  weight.setKind(BodyKind::Kinematic);
  const float height = yOf(weight);
  runSeconds(1);
  // Compared exactly, because neither gravity nor the spring may move a kinematic body at all.
  EXPECT_EQ(yOf(weight), height);
  // Only the weight becomes dynamic again; the hook stays in place, and the spring must hold the
  // weight at its old height.
  weight.setKind(BodyKind::Dynamic);
  runSeconds(1);
  EXPECT_NEAR(yOf(weight), height, 0.1);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesItsLoadToItsTargetAndStops) {
  Object& lift = addObject("lift");
  lift.add<BoxCollider>(Vec2{4, 1});
  auto& body = lift.add<PhysicsBody>(BodyKind::Kinematic);
  // Starts in contact: the top of the lift is at 0.5 and the radius adds another 0.5.
  auto& load = addBall({0, 1});
  for (int step = 1; step <= 60; ++step) {
    // Each frame moves the target by a thirtieth, so after 60 frames it stands at 2.
    body.moveTo({0, float(step) / 30});
    runFrames();
  }
  // No new target is given during this second, so a lift that kept its speed would overshoot.
  runSeconds(1);
  EXPECT_NEAR(yOf(body), 2, 1e-3);
  // The lift's top is then at 2.5, and the ball's centre half a unit higher.
  EXPECT_NEAR(yOf(load), 3, 0.03);
}

TEST_F(PhysicsTest, ChecksRefuseWhatIsNotFiniteNamingTheObject) {
  if (!kCheckPhysicsInput)
    GTEST_SKIP() << "only debug and sanitizer builds check";
  PhysicsBody& ball = addBall({0, 3});
  runFrames();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinite = std::numeric_limits<float>::infinity();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { ball.setMass(nan); }, "ball: its body was given a mass of nan"},
      {[&] {
         ball.setVelocity({0, infinite});
       },
       "ball: its body was given a velocity of (0, inf)"},
      {[&] {
         ball.addForce({nan, 0});
       },
       "ball: its body was given a force of (nan, 0)"},
  };
  // The whole message is compared: it names the object and shows both parts of a vector, so the
  // bad one can be told from the good.
  for (const auto& [give, message] : cases)
    EXPECT_THAT(give, testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message)));
  // A move reaches the body through its hook, which logs the refusal.
  ball.object().setPosition({nan, 0});
  EXPECT_THAT(takeErrors(), testing::HasSubstr("ball: its body was given a position of (nan, 0)"));
}

} // namespace
} // namespace rivet
