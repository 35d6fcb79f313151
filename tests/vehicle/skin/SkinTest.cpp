/*
 * Checks which sprites a truck shows for its upgrades, decal, colour and damage, and how its parts
 * fall off. A test builds a truck from a TruckLook, changes it through dress or CheckBodyDetail,
 * and reads the result mostly from sprite names, whose digits carry level and damage stage. Trucks
 * 0 and 5 often run through the same steps because their skins follow different rules: the first
 * is tinted and blurred, the second is not. The last two tests need no world and only read looks
 * from text.
 */
#include "app/Layers.h"
#include "app/progress/Records.h"
#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"
#include "vehicle/layout/TruckDressing.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/skin/Car2DSkinerModule.h"
#include "vehicle/skin/PlayerSkin.h"

namespace rivet {
namespace {

using records::CarUpgrades;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class SkinTest : public WorldTest {
protected:
  // The object's name doubles as the name of the look, so index 5 loads Car_Player_5.
  // dressPlayerTruck has to come first, since the PlayerSkin is fetched from the object right
  // after it. The reference returned belongs to that object.
  PlayerSkin& makeTruck(int index, const CarUpgrades& upgrades = {}) {
    const std::string name = fmt::format("Car_Player_{}", index);
    Object& root = addObject(name);
    dressPlayerTruck(root, TruckLook::load(name));
    root.get<PlayerSkin>()->dress(upgrades, skin::kNoColor);
    return *root.get<PlayerSkin>();
  }

  // Lists the sprite names of the parts that are running. An empty kind is found at position 0 of
  // any name and so lets all of them through. Duplicates stay in, so two wheels with the same
  // sprite are listed twice.
  static std::vector<std::string> shown(const Component& truck, std::string_view kind = {}) {
    std::vector<std::string> names;
    for (SpriteRenderer* part : truck.object().findAllInChildren<SpriteRenderer>())
      if (part->running() && part->spriteName().find(kind) != std::string_view::npos)
        names.emplace_back(part->spriteName());
    return names;
  }
};

TEST_F(SkinTest, EveryLookOfEveryVehicleIsDrawn) {
  const auto check = std::ranges::find(contentChecks(), "truck art", &ContentCheck::name);
  // The iterator is used below, so the test must stop here if no check goes by this name.
  ASSERT_NE(check, contentChecks().end());
  check->run();
  EXPECT_EQ(takeErrors(), "");
  // Comes to 30, so adding or removing a look means changing this sum too.
  EXPECT_EQ(TruckLook::names().size(), 6u + 6 * 4);
}

TEST_F(SkinTest, EachUpgradeShowsItsOwnPart) {
  // Each entry of ramSkiner is one ram slot, and -1 leaves it empty. Slots 0 and 3 hold ram 1
  // here, which shows as ram010 and ram310: slot, ram, damage stage.
  const CarUpgrades upgrades{.armorActLev = 5,
                             .engineActLev = 2,
                             .nitroActLev = 3,
                             .activeWheel = 4,
                             .activeAbsorber = 1,
                             .activeWeapon = 5,
                             .ramSkiner = {1, -1, -1, 1}};
  const PlayerSkin& monstro = makeTruck(0, upgrades);
  const PlayerSkin& rhino = makeTruck(5, upgrades);
  runFrames();

  // The match is exact, so one sprite too many fails as well. Wheels, absorbers and links come in
  // pairs and are therefore listed twice.
  EXPECT_THAT(shown(monstro), UnorderedElementsAre("monstro_body5.0", "monstro_front5.0", "monstro_engine2",
                                                   "monstro_turbo3", "monstro_wheel4.0", "monstro_wheel4.0",
                                                   "monstro_absorber1", "monstro_absorber1", "monstro_launcher5",
                                                   "monstro_ram010", "monstro_ram310", "monstro_link", "monstro_link"));
  EXPECT_THAT(shown(rhino), IsSupersetOf({"rhino_body5.0", "rhino_front5.0", "rhino_turbo3", "rhino_wheel4.0",
                                          "rhino_absorber1", "rhino_launcher5"}));
  // Engine level 2 shows engines 0, 1 and 2 together on this truck, while the other one shows
  // engine2 alone.
  EXPECT_THAT(shown(rhino, "engine"), UnorderedElementsAre("rhino_engine0", "rhino_engine1", "rhino_engine2"));
  EXPECT_THAT(shown(rhino, "ram"), UnorderedElementsAre("rhino_ram010", "rhino_ram310"));
}

TEST_F(SkinTest, ADecalFollowsTheRuleOfTheTruckThatWearsIt) {
  // A row holds truck, decal, armour level, body health and the sprite expected, or nullptr for
  // none. On trucks 1, 4 and 5 the decal number is the index plus one, and dmg follows health: 100
  // gives 0, 50 gives 1, 10 gives 2. So {5, 3, 5, 10} shows carRhino_decal4_tear5-6_dmg2. The tear
  // part depends on more than armour: truck 1 at level 2 shows tear3 with decal 0 but tear2-7 with
  // decal 1.
  const struct {
    int truck, decal, armour;
    float health;
    const char* sprite;
  } cases[] = {
      {0, 1, 0, 100, "monstro_decal0.1.0"},
      {0, 2, 4, 50, "monstro_decal1.2.1"},
      {0, 5, 5, 100, "monstro_decal2.3.0"},
      {1, 0, 2, 100, "carPred_decal1_tear3_dmg0"},
      {1, 0, 3, 10, "carPred_decal1_tear3-7_dmg2"},
      {1, 1, 2, 100, "carPred_decal2_tear2-7_dmg0"},
      {4, 3, 5, 50, "carDef_decal4_tear2_dmg1"},
      {4, 0, 0, 100, "carDef_decal1_tear1_dmg0"},
      {5, 3, 1, 100, "carRhino_decal4_tear2_dmg0"},
      {5, 3, 5, 10, "carRhino_decal4_tear5-6_dmg2"},
      {5, 0, 3, 100, "carRhino_decal1_tear3-5_dmg0"},
      {5, 0, 5, 50, "carRhino_decal1_tear6_dmg1"},
      {2, 0, 6, 50, nullptr},
      {1, -1, 2, 50, nullptr},
  };
  for (const auto& c : cases) {
    PlayerSkin& truck = makeTruck(c.truck, {.armorActLev = c.armour, .activeDecal = c.decal});
    // The first argument picks the part, 0 for the body and 1 for the nose; the second is that
    // part's health.
    truck.body().CheckBodyDetail(0, c.health);
    EXPECT_EQ(shown(truck, "decal"), c.sprite ? std::vector<std::string>{c.sprite} : std::vector<std::string>{});
  }
}

TEST_F(SkinTest, DamageShowsOnBodyAndRamsAndHeals) {
  for (const auto& [index, name] : {std::pair{0, "monstro"}, {5, "rhino"}}) {
    PlayerSkin& truck = makeTruck(index, {.armorActLev = 2, .ramSkiner = {-1, 1, -1, -1}});
    // Stage 1 starts below 60 and stage 2 below 30, so exactly 30 is still stage 1 and exactly 60
    // is stage 0. The last two values go up again, to show that a stage can also fall.
    for (const auto& [health, stage] : {std::pair{59.9f, 1}, {29.9f, 2}, {30.0f, 1}, {60.0f, 0}}) {
      truck.body().CheckBodyDetail(0, health);
      EXPECT_THAT(shown(truck),
                  IsSupersetOf({fmt::format("{}_body2.{}", name, stage), fmt::format("{}_ram11{}", name, stage)}));
    }
  }
}

TEST_F(SkinTest, EachPartShowsItsOwnDamage) {
  // MONSTRO's front ram part is on its nose, and its top one on its body.
  for (const auto& [index, name] : {std::pair{0, "monstro"}, {5, "rhino"}}) {
    // Slots 0 and 1 are filled: ram 0 follows the nose and ram 1 the body. Health 20 on the nose
    // therefore gives front3.2 and ram012, while body3.0 and ram110 stay whole.
    PlayerSkin& truck = makeTruck(index, {.armorActLev = 3, .ramSkiner = {1, 1, -1, -1}});
    truck.body().CheckBodyDetail(1, 20);
    EXPECT_THAT(shown(truck), IsSupersetOf({fmt::format("{}_body3.0", name), fmt::format("{}_front3.2", name),
                                            fmt::format("{}_ram012", name), fmt::format("{}_ram110", name)}));
    // Hitting the body now must not reset the nose, which keeps stage 2.
    truck.body().CheckBodyDetail(0, 50);
    EXPECT_THAT(shown(truck), IsSupersetOf({fmt::format("{}_body3.1", name), fmt::format("{}_front3.2", name),
                                            fmt::format("{}_ram012", name), fmt::format("{}_ram111", name)}));
  }
  // An opponent is driven through Car2DSkinerModule instead of PlayerSkin, but its parts have to
  // keep their damage apart in the same way: 45 on the nose is stage 1, and the body stays at 0.
  Car2DSkinerModule opponent;
  const TruckParts parts = dressOpponent(addObject("Opponent"), TruckLook::load("Car_Enemy_3_D"), opponent);
  opponent.BodySkin.CheckBodyDetail(1, 45);
  EXPECT_EQ(parts.body.get<SpriteRenderer>()->spriteName(), "enemy_mammoth_body0.0");
  EXPECT_EQ(parts.front.get<SpriteRenderer>()->spriteName(), "enemy_mammoth_front0.1");
}

TEST_F(SkinTest, OnlyTheAtlasSkinTintsAndBlurs) {
  for (int index : {0, 5}) {
    PlayerSkin& truck = makeTruck(index);
    // Colour 0 leaves both bodies white. The tint is checked only after two more dressings in a
    // row, so dressing a truck again is covered too.
    truck.dress({}, 0);
    EXPECT_EQ(truck.body().BodySprites->color, kWhite);
    truck.dress({}, 3);
    truck.dress({}, 8);
    EXPECT_EQ(truck.body().BodySprites->color, index == 0 ? Color::hex(0x577fdd) : kWhite);

    auto* wheel = truck.object().child("RearWheel")->get<SpriteRenderer>();
    truck.blurWheel(wheel, 2);
    truck.blurWheel(wheel, 7);
    EXPECT_EQ(wheel->spriteName(), index == 0 ? "monstro_wheel0.2" : "rhino_wheel0.0");
  }
}

TEST_F(SkinTest, ThePlayersBodyFallsOffOnlyOnceTheReviveIsSpent) {
  PlayerSkin& truck = makeTruck(0);
  Object& body = truck.body().BodySprites->object();
  bool spent = false;
  // The lambda reads the local variable by reference, so setting spent later changes the answer
  // without assigning a new callback.
  truck.body().reviveSpent = [&] { return spent; };
  truck.body().CheckBodyDetail(0, 0);
  // Health is at 0, but the body still hangs on the truck because the revive is not spent.
  EXPECT_EQ(body.parent(), &truck.object());

  spent = true;
  truck.body().CheckBodyDetail(0, 0);
  Object* carrier = body.parent();
  EXPECT_EQ(carrier->name, "DestroyedComponent");
  EXPECT_EQ(body.layer, layers::kDeadCar);
  // The collider must belong to the carrier's physics body, or the fallen piece would go on
  // colliding as part of the truck.
  EXPECT_EQ(body.get<Collider>()->body(), carrier->get<PhysicsBody>());

  truck.body().CheckBodyDetail(0, 0);
  EXPECT_EQ(body.parent(), carrier) << "a part falls off once";
  Object& nose = truck.body().FrontSprites->object();
  // The nose is a part of its own: it stays on when the body falls and later gets a separate
  // carrier.
  EXPECT_EQ(nose.parent(), &truck.object());
  truck.body().CheckBodyDetail(1, 0);
  EXPECT_NE(nose.parent(), carrier);
  EXPECT_EQ(nose.parent()->name, "DestroyedComponent");
}

TEST_F(SkinTest, AnOpponentsBodyFallsOutOfSightAndIsSwitchedOff) {
  // Being out of sight needs a camera to be out of sight of.
  addObject("Camera").add<Camera>();
  Car2DSkinerModule opponent;
  const TruckParts parts = dressOpponent(addObject("Opponent"), TruckLook::load("Car_Enemy_1_A"), opponent);
  opponent.BodySkin.CheckBodyDetail(1, 0);
  // The part must still be live after ten frames, which shows that it falls first and does not
  // vanish at once.
  runFrames(10);
  EXPECT_TRUE(parts.front.live());
  runSeconds(3);
  EXPECT_FALSE(parts.front.live());
  EXPECT_TRUE(parts.body.live()) << "the other part stays on";
}

TEST_F(SkinTest, AGhostIsFaintAndTouchesNothing) {
  PlayerSkin& truck = makeTruck(1);
  Object& wheel = *truck.object().child("FrontWheel");
  // Bodies and a collider are added by hand, so that makeGhost has physics to take away.
  truck.object().add<PhysicsBody>();
  wheel.add<PhysicsBody>();
  wheel.add<CircleCollider>(1.0f);
  truck.makeGhost();
  runFrames();

  // The root loses its body altogether, while the wheel keeps its own as a kinematic one with the
  // collider off.
  EXPECT_EQ(truck.object().get<PhysicsBody>(), nullptr);
  EXPECT_EQ(wheel.get<PhysicsBody>()->kind(), BodyKind::Kinematic);
  EXPECT_FALSE(wheel.get<Collider>()->enabled());
  for (SpriteRenderer* part : truck.object().findAllInChildren<SpriteRenderer>(Search::All)) {
    EXPECT_EQ(part->color.a, 0.5f);
    EXPECT_LT(part->order, 0);
  }
}

TEST_F(SkinTest, AnAbsorberEndsAtItsHubOnATurnedAndScaledTruck) {
  Object& truck = makeTruck(0).object();
  Object& wheel = *truck.child("RearWheel");
  // With the truck turned and scaled, mixing up local and world coordinates would put the
  // absorber's end visibly off the hub.
  truck.setAngle(130);
  truck.setLocalScale(0.4f);
  // Moving the wheel after dressing means that the absorber has to be aimed and stretched anew
  // while the frames run.
  wheel.setLocalPosition(wheel.localPosition() + Vec2{0, 0.5f});
  runFrames();
  // The absorber's sprite runs along its local x axis, so its far end is the point (length, 0).
  const Vec2 end = truck.child("RearAbsorber")->pose().toWorld({TruckLook::load("Car_Player_0").absorber.length, 0});
  EXPECT_NEAR(glm::distance(end, wheel.position()), 0, 1e-3);
}

TEST(TruckLookTest, RefusesAColliderThatIsNotConvex) {
  // The outline turns left at [2, 0] and right at [1, 0.5], which makes it hollow there. The
  // collider is on the third line of the text named t, hence t:3 in the message.
  const auto file = DataNode::parse(
      "skin = 'opponent'\nbody = 'enemy_scarab_body0.0'\ncollider = [[0, 0], [2, 0], [1, 0.5], [1, 3]]", "t");
  EXPECT_THAT([&] { TruckLook::read(file); }, testing::ThrowsMessage<ContentError>(HasSubstr("t:3: collider")));
}

TEST(TruckLookTest, CutsTheColliderInTwoAtTheNose) {
  const auto look = [](std::string_view from) {
    return TruckLook::read(DataNode::parse(
        fmt::format("skin = 'opponent'\nbody = 'enemy_penguin_body0.0'\n"
                    "front = {{ sprite = 'enemy_penguin_front0.0', from = {} }}\n"
                    "collider = [[0, 0], [4, 0], [4, 2], [0, 2]]\nflame = [0, 0]\n"
                    "pilot = {{ sprite = 'enemy_antarctica_pilot', at = [0, 0] }}\n"
                    "wheels = {{ sprite = 'enemy_penguin_wheel0.0', radius = 1, rear = [0, 0], front = [4, 0] }}\n"
                    "absorber = {{ sprite = 'enemy_antarctica_absorber0', length = 1, rear = [0, 0], "
                    "front = [4, 0] }}\n"
                    "link = {{ sprite = 'enemy_antarctica_link', length = 1, rear = [0, 0], front = [4, 0] }}",
                    from),
        "t"));
  };
  // The 4 by 2 box is cut at x = 1: the body gets 0 to 1, the front 1 to 4, and both have the
  // corners (1, 0) and (1, 2).
  EXPECT_THAT(look("1").bodyCollider, testing::ElementsAre(Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 2}, Vec2{0, 2}));
  EXPECT_THAT(look("1").frontCollider, testing::ElementsAre(Vec2{1, 0}, Vec2{4, 0}, Vec2{4, 2}, Vec2{1, 2}));
  // A cut at x = 4 lies on the box's right edge and would leave the front without any area.
  EXPECT_THAT([&] { look("4"); }, testing::ThrowsMessage<ContentError>(HasSubstr("the cut at x = 4")));
}

} // namespace
} // namespace rivet
