/*
 * Builds the water, gate, windmill, pads, magic circle, tutorial trigger, scenery and signs, and
 * registers each under the name by which a track asks for it. A builder gets the prop's root
 * object and its site, reads parameters from the site, and hangs sprites, triggers and behaviours
 * on the root. Where something moves or swells, the behaviour sits on a trigger and is pointed at
 * the part it acts on, so that part has to be created first. Nothing is kept between calls.
 */
#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/render/MeshRenderer.h"
#include "race/effects/Flipbook.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/ForceField.h"
#include "race/props/Movers.h"
#include "race/props/Rotators.h"
#include "race/props/TutorialTrigger.h"
#include "race/props/Water.h"
#include "race/props/layout/PropKit.h"
#include "race/track/Location.h"

namespace rivet::props {
namespace {

constexpr int kWaterOrder = -10;
constexpr float kFastestDash = 54;
constexpr float kFastestRise = 17;

// The pool is centred on the root and its surface lies at the root's height. With the defaults it
// runs from -10 to 10 and its bottom is at -3. A width or depth of zero or less is refused by
// positive.
void buildWater(Object& root, const PropSite& site) {
  const Location& location = site.location;
  root.layer = layers::kWater;
  auto& water = root.add<Water>();
  water._Width = positive(site, "width", 20);
  water._Left = -water._Width / 2;
  water._Bottom = -positive(site, "depth", 3);
  water.Detalization = 2;
  water.Frequency = 7;
  water.Density = 1.1f;
  water.sprayGap = 0.05f;
  water.mat = lerpClamped(location.waterSurface, kWhite, 0.75f);
  water.surfaceColor = location.waterSurface.withAlpha(0.6f);
  water.deepColor = location.waterDeep.withAlpha(0.88f);
  // In front of the trucks, and behind the banks.
  water.SortingLayer = SortingLayer::Ground;
  water.SortingOrder = kWaterOrder;
  water.watermesh = root.addChild("watermesh", [](Object& quad) {
    quad.setActive(false);
    quad.add<MeshRenderer>().sprite = spriteNamed("water_body");
  });
  // The tint is copied out of water.mat at this point, so mat has to be assigned further up or the
  // splash takes the wrong colour.
  water.splash = root.addChild("splash", [tint = water.mat](Object& splash) {
    splash.setActive(false);
    addEmitter(splash, "splash").color = tint;
    // Behind the water, which may close over it again.
    Particles& crown = addEmitterAt(splash, "splash_crown", {0, 0.3f});
    crown.color = tint;
    crown.sortingLayer = SortingLayer::Ground;
    crown.order = kWaterOrder - 1;
  });
  // The box follows the width, so bubbles keep in step with the pool: a width of 20 gives 10.
  addEmitterAt(root, "bubbles", {0, -1.2f}).settings.box = {water._Width / 2, 0.4f};
}

void buildGate(Object& root, const PropSite& site) {
  constexpr Vec2 kBars{1.7f, 5.6f};
  addSprite(root, "w4_gatehouse", {0, -0.3f}, kLocalBackOrder).object().setLocalScale(1.25f);
  Object& bars = addSprite(root, "prop_gate", {}, kMovingOrder).object();
  bars.layer = layers::kTrap;
  // Centred at half its height, so the box runs from 0 to 5.6 above the foot of the bars.
  bars.add<BoxCollider>(kBars, Vec2{0, kBars.y / 2});
  // The mover sits on the approach trigger and not on the bars, so the area that sets it off stays
  // where it is while the bars move. The default lead of 14 covers the 14 units before the gate.
  auto& slide = addApproach(root, positive(site, "lead", 14)).add<TransformChanging>();
  slide.CollideLayers = layers::kCar;
  slide.Target = bars;
  slide.FinishPos = {0, 5};
  slide._Time = 3;
  slide.DisableLayer = true;
  slide.StartSound = TransformChanging::enSound::col_metal;
}

void buildWindmill(Object& root, const PropSite&) {
  addSprite(root, "w6_mill_tower", {0, -0.3f}, kLocalBackOrder);
  Object& hub = root.addChild("Hub", Vec2{0, 6.2f});
  // The sails turn on their own child object, while the step of the gust below goes to the hub
  // that carries them. The two rotations therefore add up instead of overwriting one another.
  addSprite(hub, "w6_mill_sails", {}, kLocalBackOrder + 1).object().add<Rotate>().speed = -0.6f;
  auto& gust = addTrigger(root, {16, 20}, {2, 8}).add<StepRotator>();
  gust._target = hub.add<PhysicsBody>(BodyKind::Kinematic);
  gust.dx = -90;
  gust.rotateTime = 0.3f;
}

void buildBoostPad(Object& root, const PropSite& site) {
  addSprite(root, "prop_boost_0", {0, 0.4f}, kFrontOrder).object().add<Flipbook>("prop_boost_", 10.0f);
  // The push acts along one axis only and, unlike the sizes, does not go through positive, so a
  // negative value is accepted.
  addTrigger(root, {4.4f, 3}, {0, 1.5f}).add<ForceField>(Vec2{site.get("push", 45.0f), 0}, kFastestDash, "car_nitro");
}

void buildGravityPad(Object& root, const PropSite& site) {
  const float height = positive(site, "height", 12);
  SpriteRenderer& beam = addSprite(root, "w5_beam", {}, kLocalBackOrder);
  // The area hangs below the object and the half turn that follows swings it upwards. With a
  // height of 12 it goes from -12..0 to 0..12, the same span that the trigger covers with its
  // centre at 6.
  beam.area = Rect{{-4, -height}, {4, 0}};
  beam.object().setLocalAngle(180);
  addSprite(root, "w5_gravity_pad", {0, 0.3f}, kLocalOrder);
  addEmitterAt(root, "motes");
  addTrigger(root, {6, height}, {0, height / 2})
      .add<ForceField>(Vec2{4, site.get("push", 55.0f)}, kFastestRise, "appear_2");
}

void buildMagicCircle(Object& root, const PropSite& site) {
  constexpr Vec2 kOpen{1.35f, 1.35f};
  Object& runes = addSprite(root, "prop_magic_circle", {0, 1.6f}, kBackOrder).object();
  runes.setLocalScale(0.7f);
  root.add<MagicCircle>().Target = runes;
  addEmitter(runes, "twinkle").settings.box = {5, 5};
  auto& swell = addApproach(root, 14).add<Appear1>();
  swell.CollideLayers = layers::kCar;
  swell.Target = runes;
  swell.FinishPos = kOpen - runes.position();
  // Centred on the runes and not on the root: 7 high around 1.6 reaches from -1.9 to 5.1.
  addTrigger(root, {4, 7}, runes.localPosition())
      .add<ForceField>(Vec2{site.get("push", 35.0f), 10}, kFastestDash, "appear_2");
}

void buildTutorialTrigger(Object& root, const PropSite& site) {
  constexpr std::string_view kHints[] = {"balance", "nitro", "rocket"};
  const auto hint = std::ranges::find(kHints, site.get<std::string>("hint", ""));
  // The cast below needs fail to leave the function, since an unknown hint stands at index 3, past
  // the last name.
  if (hint == std::end(kHints))
    site.fail("'hint' is \"balance\", \"nitro\" or \"rocket\"");
  // The position in kHints becomes the enum value, "rocket" giving 2, so the list must keep the
  // order of TutorialType.
  addApproach(root, 1).add<TutorialTrigger>().typeTutorialTriger = TutorialType(hint - std::begin(kHints));
}

void buildScenery(Object& root, const PropSite& site) {
  SpriteRenderer& picture =
      addSprite(root, site.location.sprite(site.get<std::string>("name", "")), {}, 0, SortingLayer::Decor_Near);
  picture.color = site.location.decorationTint;
  picture.object().setLocalScale(positive(site, "size", 1));
}

// The lambda keeps the bare pointer, so the sprite name must outlive the registration, as a string
// literal does.
void registerSign(std::string name, const char* sprite) {
  registerProp(std::move(name), Stance::Upright, [sprite](Object& root, const PropSite&) {
    addSprite(root, sprite, {0, -0.1f}, kBackOrder);
  });
}

// The builders are local to this file, so a new one can be reached only through an entry here. The
// stance is chosen here too, and not in the builder.
const Registration registration([] {
  registerProp("Water", Stance::Upright, buildWater);
  registerProp("Gate", Stance::Upright, buildGate);
  registerProp("Windmill", Stance::Upright, buildWindmill);
  registerProp("BoostPad", Stance::Leaning, buildBoostPad);
  registerProp("GravityPad", Stance::Leaning, buildGravityPad);
  registerProp("MagicCircle", Stance::Hovering, buildMagicCircle);
  registerProp("TutorialTrigger", Stance::Upright, buildTutorialTrigger);
  registerProp("Scenery", Stance::Upright, buildScenery);
  registerSign("SignArrow", "prop_sign_arrow");
  registerSign("SignDanger", "prop_sign_danger");
});

} // namespace
} // namespace rivet::props
