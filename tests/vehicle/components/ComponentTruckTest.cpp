/*
 * Plays whole example scenes through scripted input and then reads the live components to see what
 * the input did. Each test starts its own scene with play and looks its objects up afterwards. The
 * order and length of the waits matter, because every check holds for the moment that the script
 * has reached.
 */
#include "vehicle/components/ComponentTruck.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/storage/Preferences.h"
#include "support/PlayTest.h"
#include "vehicle/components/ComponentTruckTrial.h"
#include "vehicle/examples/Car2DControllerExample.h"
#include "vehicle/examples/SpeedTestExample.h"
#include "vehicle/rockets/RocketScript.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using ExampleTrucksTest = PlayTest;

// The component's own object has to carry a PhysicsBody, as the result of get is used unchecked.
Vec2 velocityOf(const Component& truck) { return truck.object().get<PhysicsBody>()->velocity(); }

TEST_F(ExampleTrucksTest, ComponentTruckDrivesTurnsFiresTakesDamageAndReplaysAGhost) {
  play("given veteran\nstart ComponentTruck\nwait 1");
  Handle trial = findComponent<ComponentTruckTrial>();
  ComponentTruck& truck = *trial->player;
  EXPECT_FALSE(trial->ghost->object().active());
  EXPECT_GT(velocityOf(truck).x, 8);

  // Both references are taken before the first shot and read again after it, so they must show the
  // current values.
  const Barrel& rivalHealth = trial->rival->health->_Barrel();
  const Barrel& health = truck.health->_Barrel();
  play("key Space\nwait 1");
  EXPECT_EQ(truck.launcher->_Barrel().Value(), 4);
  EXPECT_LT(rivalHealth.Value(), rivalHealth.MaxValue - 0.8f);
  EXPECT_EQ(health.Value(), health.MaxValue);
  play("tap Page/Rocket\nwait 0.5\nkey Space\nwait 0.6");
  EXPECT_FALSE(trial->rival->object().active());

  // The gain is measured against the speed just before the key goes down, so the test does not
  // depend on what the cruising speed is.
  const float cruising = velocityOf(truck).x;
  play("key Left Shift down\nwait 0.7\nkey Left Shift up");
  EXPECT_GT(velocityOf(truck).x, cruising + 5);
  EXPECT_LT(truck.turbo->_Barrel().Value(), 65);
  // Place and time are noted together: after the restart the ghost has to be within 3 units of
  // this place at this time.
  const Vec2 passed = truck.object().position();
  const double passedAt = world().time.now();

  // Stops once the trial is finished, or after 40 seconds, so a truck that never arrives fails the
  // ASSERT below instead of looping on.
  for (int second = 0; second < 40 && !trial->finished(); ++second)
    play("wait 1");
  play("wait 5");
  ASSERT_TRUE(trial->finished());
  EXPECT_LT(std::abs(velocityOf(truck).x), 1);

  play("tap btnRestart");
  trial = findComponent<ComponentTruckTrial>();
  play(fmt::format("wait {}", passedAt));
  ASSERT_TRUE(trial->ghost->object().active());
  EXPECT_LT(glm::distance(trial->ghost->object().position(), passed), 3);

  // Thrown up and turned over, it lands on its roof.
  Object& thrown = trial->player->object();
  const float unhurt = trial->player->health->_Barrel().Value();
  thrown.setPosition(thrown.position() + Vec2{0, 15});
  // Starting from angle 0 means that the turn of more than 90 is due to what follows, not to the
  // slope the truck stood on.
  thrown.setAngle(0);
  play("key Left down\nwait 0.8\nkey Left up");
  EXPECT_GT(thrown.angle(), 90);
  play("wait 2");
  EXPECT_LT(trial->player->health->_Barrel().Value(), unhurt - 0.1f);
}

TEST_F(ExampleTrucksTest, AClickFiresOneRocketFromThePointerAtTheOpponent) {
  play("given veteran\nstart TruckExample\nwait 0.5\ndrag 200 100 240 100");
  const std::vector<RocketScript*> flying = findComponents<RocketScript>();
  ASSERT_EQ(flying.size(), 1u);
  const Handle<Object> rocket = flying.front()->object();
  // Ends when the rocket goes inactive, after 2.5 seconds at most, so the position read below is
  // where its flight ended.
  for (int tenth = 0; tenth < 25 && rocket->active(); ++tenth)
    play("wait 0.1");
  EXPECT_LT(glm::distance(rocket->position(), findObject("Car_Example_Opponent")->position()), 8);
}

TEST_F(ExampleTrucksTest, KeyboardTruckIsTimedAndLeavesAGhost) {
  play("given veteran\nstart TruckExample\nwait 1");
  Object& truck = *findObject("Car_Example");
  const auto& controller = *truck.get<Car2DControllerExample>();
  const auto& timer = *findComponent<SpeedTestExample>();
  EXPECT_LT(std::abs(velocityOf(controller).x), 1);
  play("key Space");
  EXPECT_GT(velocityOf(controller).y, 8);
  play("wait 2\nkey X");
  EXPECT_EQ(controller.WeaponModule.barrel.Value, 8);

  play("key Up down");
  for (int second = 0; second < 60 && !timer.saved; ++second)
    play("wait 1");
  // Time and record are copied here, then the key stays down for 5 more seconds, to show that
  // driving on after the save changes neither.
  const float time = timer.time;
  const std::string record = preferences().text("1_0_0");
  play("wait 5\nkey Up up");
  EXPECT_THAT(record, testing::StartsWith("1 1 1 1 0  0 -1 -5.00"));
  EXPECT_EQ(preferences().text("1_0_0"), record);
  EXPECT_EQ(timer.time, time);

  play("tap btnRestart\nwait 8");
  EXPECT_GT(Handle(findObject("Ghost"))->position().x, 50);
  EXPECT_GT(Handle(findObject("Car_Example_Opponent"))->position().x, 50);
}

} // namespace
} // namespace rivet
