/*
 * Drives a sprung two-wheeled rig over 1000 units of ground made of many separate edge colliders,
 * and measures how smoothly it gets there. A run builds the ground and the rig, lets it settle,
 * then turns the wheels with a fresh random torque each frame while gathering its worst figures.
 * The tests compare those figures, once on flat ground and then on hills. The torque comes from
 * the world's random numbers, so a run repeats exactly only if the world is restarted with the
 * same ones.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/terrain/Terrain.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

/// How far on either side of the rig the ground is switched on.
constexpr float kReach = 25;

struct Drive {
  Vec2 end{};
  float widestHubGap = 0;
  /// The most speed that a wheel lost in one step.
  float worstJolt = 0;
};

/// Two wheels on sprung, sliding hubs, on the terrain kit's ground, whose nodes are switched on only round them.
class SprungRigTest : public WorldTest {
protected:
  Drive drive(float hillHeight) {
    const auto nodes = addGround(hillHeight);
    const auto tyre = std::make_shared<SurfaceMaterial>(SurfaceMaterial{.friction = 0});
    auto& body = addObject("rig", {10, 2.5f + hillHeight}).add<PhysicsBody>(BodyKind::Dynamic, 175);
    body.object().add<BoxCollider>(Vec2{5, 1.5f}, Vec2{0, 0.5f});
    const std::array axles{addAxle(body, -1.6f, tyre), addAxle(body, 1.6f, tyre)};
    runSeconds(1);
    // Both wheel colliders hold this same material, so one assignment gives grip to both, after a
    // second of settling without friction.
    tyre->friction = 2;

    Drive result;
    // A rig that gets stuck leaves the loop after 3600 frames with end.x below 1000, which the
    // tests then report.
    for (int frame = 0; frame < 60 * 60 && result.end.x < 1000; ++frame) {
      // The position is the one from the frame before. At first it is 0, so the ground from -25 to
      // 25 is on, which still holds the rig at 10.
      for (const auto& [node, left, right] : nodes)
        node->setActive(left < result.end.x + kReach && right > result.end.x - kReach);
      // With its spin cleared before each step, the body cannot tip over under the torque of the
      // wheels.
      body.setSpin(0);
      const float before = axles[1].wheel->speed();
      for (const Axle& axle : axles)
        if (axle.wheel->spin() > -1500)
          axle.wheel->addTorque(-world().random.between(15000, 20000));
      runFrames();
      for (const Axle& axle : axles)
        result.widestHubGap =
            std::max(result.widestHubGap, glm::distance(axle.hub->position(), axle.wheel->object().position()));
      // Axle 1 is the leading one, at +1.6 in the direction of travel. A gain in speed gives a
      // negative number and leaves the maximum alone.
      result.worstJolt = std::max(result.worstJolt, before - axles[1].wheel->speed());
      result.end = body.object().position();
    }
    return result;
  }

private:
  struct Axle {
    Object* hub;
    PhysicsBody* wheel;
  };

  struct Node {
    Object* object;
    float left, right;
  };

  std::vector<Node> addGround(float hillHeight) {
    std::vector<Vec2> points;
    // One hill is 50 units long: with a height of 2 the ground is at 1 for x = 12.5 and at -1 for
    // x = 37.5. It runs on to 1100, so the rig still has ground ahead at 1000.
    for (float x = 0; x <= 1100; ++x)
      points.push_back({x, hillHeight / 2 * std::sin(toRadians(x * 360 / 50))});
    Object& ground = addObject("ground");
    ground.add<Terrain>(GroundLine(points)).buildNodes({}, nullptr);
    std::vector<Node> nodes;
    for (const auto& child : ground.children()) {
      Object* node = child.get();
      const auto& line = node->get<EdgeCollider>()->points();
      nodes.push_back({node, line.front().x, line.back().x});
    }
    EXPECT_GT(nodes.size(), 50u);
    return nodes;
  }

  static Axle addAxle(PhysicsBody& body, float x, const std::shared_ptr<SurfaceMaterial>& tyre) {
    const Vec2 rest{x, -1.3f};
    auto& wheel = body.object().addChild("wheel", rest).add<PhysicsBody>(BodyKind::Dynamic, 125);
    wheel.object().add<CircleCollider>(0.95f).material = tyre;
    Object& hub = body.object().addChild("hub", rest);
    hub.add<PhysicsBody>(BodyKind::Dynamic, 25);
    hub.add<SpringJoint>(&body).setTuning({.frequency = 4, .damping = 0.7f});
    hub.add<SliderJoint>(&body, 90).setLimits(JointLimits{-0.5f, 0.5f});
    // Hub and wheel start at the same point and are pinned there, so any distance between them is
    // the joint giving way.
    hub.add<HingeJoint>(&wheel);
    return {&hub, &wheel};
  }
};

TEST_F(SprungRigTest, CatchesOnNoSeam) {
  const Drive flat = drive(0);
  EXPECT_GE(flat.end.x, 1000);
  EXPECT_LT(flat.worstJolt, 0.5f);
  EXPECT_LT(flat.widestHubGap, 0.05f);
}

TEST_F(SprungRigTest, KeepsItsWheelsOverHillsAndRepeatsBitForBit) {
  const Drive first = drive(2);
  EXPECT_GE(first.end.x, 1000);
  EXPECT_LT(first.widestHubGap, 0.05f);
  restart();
  EXPECT_EQ(drive(2).end, first.end);
  restart(2);
  EXPECT_NE(drive(2).end, first.end);
}

} // namespace
} // namespace rivet
