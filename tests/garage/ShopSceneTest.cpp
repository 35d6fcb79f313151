/*
 * Plays scripted visits to the Shop scene and checks both what the screen shows and the balances
 * behind it. A test gives the player a state, opens the scene and then presses objects by name.
 * Where a test writes to game() or progress() directly, it restarts the scene afterwards, so that
 * the shop is entered again with the new values. The helpers look the shop view up at each call,
 * so they hold nothing across such a restart.
 */
#include "GarageTest.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "garage/screens/UIShopView.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

using ShopSceneTest = GarageTest;

UIShopView& shop() { return *findComponent<UIShopView>(); }

// Matches by prefix and skips renderers that are not running, so a decal that is present but
// switched off does not count as worn.
bool wears(std::string_view sprite) {
  return std::ranges::any_of(
      shop().Controller->object().findAllInChildren<SpriteRenderer>(),
      [&](SpriteRenderer* part) { return part->running() && part->sprite && part->sprite->name.starts_with(sprite); });
}

TEST_F(ShopSceneTest, TheShowroomTruckStandsOnTheStandsHingesWithItsOwnMasses) {
  play("given veteran\ngiven truck 1\ngiven coins 9999\nstart Shop\nwait 1");
  Car2DController& truck = *shop().Controller;
  PhysicsBody& body = *truck.object().get<PhysicsBody>();
  EXPECT_EQ(body.mass(), 175);
  for (const PhysicsBody* wheel : truck.WheelsRigitbodies())
    EXPECT_EQ(wheel->mass(), 125);
  // Without a joint the loop below would pass without checking anything.
  ASSERT_FALSE(shop().Joints.empty());
  for (const Handle<HingeJoint>& joint : shop().Joints) {
    EXPECT_EQ(joint->other(), &body);
    EXPECT_NE(joint->object().get<PhysicsBody>()->kind(), BodyKind::Dynamic) << "the stand holds it";
  }
  EXPECT_EQ(body.kind(), BodyKind::Dynamic);

  const Vec2 resting = truck.object().position();
  play("press Engine/_btnBuy\nwait 2");
  EXPECT_LT(glm::distance(truck.object().position(), resting), 0.05f) << "it rocks on its pin and settles";
}

TEST_F(ShopSceneTest, EachTruckWearsItsOwnDecal) {
  play("given veteran\ngiven truck 1\ngiven truck 4\ngiven truck 5\ngiven coins 9999\nstart Shop");
  for (const auto& [truck, sprite] : {std::pair{0, "monstro_decal0.1.0"},
                                      {1, "carPred_decal2_tear"},
                                      {4, "carDef_decal2_tear"},
                                      {5, "carRhino_decal2_tear"}}) {
    // The coins are given once, so the 9999 have to cover the decals of all four trucks.
    game().activeCar = truck;
    play("restart\nstart Shop\npress decal_1");
    EXPECT_TRUE(wears(sprite)) << sprite;
  }
}

TEST_F(ShopSceneTest, TheFirstVisitsHintsLeaveTheTruckInView) {
  play("given coins 2500\nstart Shop\nwait 1.5");
  const Rect truck = ui::spotOf(findComponent<ui::CameraView>()->object()).bounds();
  for (const char* hint : {"textUpgrade", "welcome"}) {
    play(fmt::format("expect visible {}", hint));
    EXPECT_FALSE(ui::spotOf(*findObject(hint)).bounds().overlaps(truck)) << hint;
  }
}

TEST_F(ShopSceneTest, APremiumTruckCannotBuyDecals) {
  // With 9999 coins in hand, a lack of money cannot be what stops the two purchases.
  play("given veteran\ngiven truck 2\ngiven coins 9999\nstart Shop\npress decal_0\npress ram_0");
  EXPECT_EQ(coins(), 9999);
}

TEST_F(ShopSceneTest, TheRaceButtonTakesFuelOnce) {
  play("given veteran\ngiven fuel 20\nstart Shop");
  game().activeLevelSelected = true;
  // One start takes 5 of the 20 fuel. The second tap and both ways back come while the race is
  // loading; another charge would leave 10.
  play("restart\nstart Shop\npress Race\ntap Race\ntap BackButton\nkey Escape\nuntil state ToDoList");
  EXPECT_EQ(fuel(), 15);
}

TEST_F(ShopSceneTest, TheTournamentAsksForOneWholeVideoAndNoFuel) {
  play("given veteran\ngiven fuel 0\nstart Shop");
  game().activeLevelSelected = true;
  progress().levels().active_pack = kTournamentLocation;
  progress().levels().active_level = 1;
  play("restart\nstart Shop\nwait 0.1\nexpect hidden Race\nexpect hidden Canvas/Levels");
  play("press RACEAD\npress video_ad/btnClose\nwait 2\nexpect scene Shop");
  // Read after the skipped video, so the last check covers just the watched one and the start of
  // the race.
  const int tank = fuel();
  watch("RACEAD");
  play("tap RACEAD\nwait 0.1\nexpect hidden video_ad\nexpect hidden _mainPanel");
  play("tap BackButton\nuntil scene 5_1 5");
  EXPECT_EQ(fuel(), tank);
}

TEST_F(ShopSceneTest, TheHintNeedsAHundredCoinsAndShowsOnce) {
  play("given coins 99\nstart Shop\nwait 0.1\nexpect hidden welcome");
  game().currency = 100;
  // The Escape that closes the hint must not leave the shop as well, hence the check of the state
  // two seconds later.
  play("restart\nstart Shop\nuntil visible textUpgrade\nkey Escape\nexpect hidden welcome\nwait 2\nexpect state Shop");
  play("kill\nstart Shop\nwait 0.1\nexpect hidden welcome");
}

} // namespace
} // namespace rivet
