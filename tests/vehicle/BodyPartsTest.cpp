/*
 * Checks that a truck's health is split between a body, part 0, and a nose, part 1, and what
 * becomes of a part whose share is spent. Damage goes in through HealthModule, either to one part
 * by its index or to the truck as a whole, and the tests then look at the parts' parents, layers,
 * sprites and colliders. An opponent sheds a spent part at once, while the player keeps it until
 * the truck ends for good.
 */
#include "vehicle/TruckTest.h"

#include "app/Layers.h"
#include "app/Tables.h"
#include "app/config/Config.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/ContactReporters.h"
#include "vehicle/skin/BodySkin.h"

namespace rivet {
namespace {

class BodyPartsTest : public TruckTest {
protected:
  BodyPartsTest() {
    layTrack();
    // The player waits switched off at the far end, out of the way of trucks placed at 0.
    startPlayer(0, {-60, 3}).SetEnabled(false);
  }

  /// Each part is its own object, named after its index, with its own collider and reporter, and its own record.
  static void expectTwoParts(Truck& truck, const std::string& name) {
    const Objects parts = truck.BodyObjects();
    // The counts are asserted because the loop below indexes both lists.
    ASSERT_EQ(parts.size(), 2u) << name;
    ASSERT_EQ(truck.HealthModule.ElementHealth.size(), 2u) << name;
    for (int index = 0; index < 2; ++index) {
      const Object& part = *parts[std::size_t(index)];
      EXPECT_EQ(part.name.back(), '0' + index) << name;
      EXPECT_TRUE(part.get<PolygonCollider>()) << name;
      EXPECT_TRUE(part.get<CarComponentDamage>()) << name;
      const auto& record = truck.HealthModule.ElementHealth[std::size_t(index)];
      ASSERT_TRUE(record) << name;
      EXPECT_FLOAT_EQ(record->MaxValue, truck.HealthModule.MaxValue / 2) << name;
    }
  }

  static bool isDebris(const Object& part) {
    return part.parent() && part.parent()->name == "DestroyedComponent" && part.layer == layers::kDeadCar;
  }

  /// Spends part `index` alone, then lets the truck go on for two seconds.
  void spendPart(Truck& truck, int index) {
    // Both values are copied first, since the part's record is gone once it is spent.
    const float total = truck.HealthModule.Value;
    const float part = truck.HealthModule.ElementHealth[std::size_t(index)]->Value;
    // Twice what the part holds, yet the truck may lose only the part's share: with 50 in each
    // part, 100 falls to 50 and not to 0.
    truck.HealthModule.ChangeHealth(index, -2 * part);
    EXPECT_FLOAT_EQ(truck.HealthModule.Value, total - part);
    EXPECT_FALSE(truck.HealthModule.ElementHealth[std::size_t(index)]);
    truck.HealthModule.ChangeHealth(index, -part);
    EXPECT_FLOAT_EQ(truck.HealthModule.Value, total - part) << "a spent part takes no more";
  }
};

TEST_F(BodyPartsTest, EveryTruckHasTwoDamageablePartsThatShareItsHealth) {
  for (const std::string& name : templateNames()) {
    if (name.starts_with("Car_Enemy_")) {
      // The last three characters are the opponent's type, so "Car_Enemy_1_B" gives "1_B".
      Car2DAIController& opponent = addOpponent(name.substr(name.size() - 3), 0);
      expectTwoParts(opponent, name);
      // Removed so that the next opponent can be placed on the same spot.
      opponent.object().destroy();
    }
  }
  for (int truck = 0; truck < kTruckCount; ++truck) {
    Car2DController& player = startPlayer(truck, {-60, 3});
    expectTwoParts(player, fmt::format("truck {}", truck));
    // The configured health is that of one part, so the whole truck has twice as much.
    EXPECT_FLOAT_EQ(player.maxHp, 2 * Config::carStartValues(truck)._health.BaseValue);
    player.object().destroy();
    runFrames();
  }
}

TEST_F(BodyPartsTest, AnOpponentLosesItsSpentNoseAndDrivesOnOnItsBody) {
  Car2DAIController& opponent = addOpponent("1_B", 0);
  opponent.Turbo.Enabled = false;
  runSeconds(1);
  // Fetched while both parts are still on the truck, so that the nose can be followed after it
  // comes off.
  Object& nose = *opponent.BodyObjects()[1];
  Object& body = *opponent.BodyObjects()[0];
  const SpriteRenderer& noseSprite = *nose.get<SpriteRenderer>();

  spendPart(opponent, 1);
  EXPECT_TRUE(isDebris(nose));
  // Without its collider the loose nose cannot get in the way of the truck it fell from.
  EXPECT_FALSE(nose.get<Collider>()->enabled());
  EXPECT_NE(noseSprite.color, kWhite);
  EXPECT_EQ(body.parent(), &opponent.object());
  EXPECT_EQ(body.get<SpriteRenderer>()->color, kWhite);

  const float from = xOf(opponent);
  // More than 40 units in three seconds shows that the truck still drives and does not merely
  // slide on.
  runSeconds(3);
  EXPECT_TRUE(opponent.enabled());
  EXPECT_GT(xOf(opponent) - from, 40);
  EXPECT_FALSE(nose.live()) << "the nose fell out of sight and was switched off";

  // With the nose gone, all the health left is the body's, and spending it ends the truck.
  opponent.HealthModule.ChangeHealth(-opponent.HealthModule.Value);
  EXPECT_FALSE(opponent.enabled()) << "the body alone carries it now";
}

TEST_F(BodyPartsTest, ThePlayersSpentPartStaysOnUntilTheLastEndWhenBothBecomeTheWreck) {
  Car2DController& player = *race().carController;
  player.SetEnabled(true);
  Object& body = *player.BodyObjects()[0];
  Object& nose = *player.BodyObjects()[1];
  // The last character of the sprite's name is the stage of damage, '0' for a whole part.
  const auto stageOf = [](const Object& part) { return part.get<SpriteRenderer>()->spriteName().back(); };
  // Takes 80% of the nose's share, which must change the picture of the nose alone.
  player.HealthModule.ChangeHealth(1, -0.8f * player.HealthModule.ElementHealth[1]->Value);
  EXPECT_EQ(stageOf(nose), '2');
  EXPECT_EQ(stageOf(body), '0');

  spendPart(player, 1);
  EXPECT_EQ(nose.parent(), &player.object()) << "while the race can revive the truck, its parts stay on";
  const float from = xOf(player);
  runSeconds(3);
  EXPECT_TRUE(player.enabled());
  EXPECT_GT(xOf(player) - from, 40);

  player.restoreHealth();
  EXPECT_EQ(stageOf(nose), '0') << "a revived truck is whole again";
  // Marks the revive as used, so that the next loss of all health is final and the truck breaks
  // apart.
  race().TakeRevive = true;
  player.HealthModule.ChangeHealth(-player.HealthModule.Value);
  EXPECT_TRUE(isDebris(body));
  EXPECT_TRUE(isDebris(nose));
  // Each part gets a wreck object of its own, so the two can fall separately.
  EXPECT_NE(body.parent(), nose.parent());
}

} // namespace
} // namespace rivet
