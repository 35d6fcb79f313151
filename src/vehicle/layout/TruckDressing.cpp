/*
 * Turns a TruckLook into child objects with sprites, and hands their renderers to the skin module
 * that will change them later. Both kinds of truck share the chassis. A player's truck adds
 * equipment and one of two skins, which is initialised here, whereas an opponent fills a skin that
 * its caller owns. The chassis comes first because struts, rams and skins all refer to its parts.
 */
#include "vehicle/layout/TruckDressing.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "race/RaceManager.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/skin/Car2DSkinerModule.h"
#include "vehicle/skin/NEWCar2DSkinerModule.h"
#include "vehicle/skin/NEWCar2DSkinerModuleSprite.h"
#include "vehicle/skin/Strut.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using Sprites = std::vector<Handle<SpriteRenderer>>;

/// Back to front. Opponents are drawn ten orders apart, so there can be no more than ten.
enum Order { Link, Machinery, Body, Front, Decal, Ram, Wheel, Absorber, Pilot };

/// What every vehicle has.
struct Chassis {
  // References, so a chassis cannot exist without all five. The objects under the root own the
  // renderers.
  SpriteRenderer &body, &front, &rearWheel, &frontWheel, &absorber;

  Sprites wheels() const { return {rearWheel, frontWheel}; }
  TruckParts parts() const { return {body.object(), front.object(), rearWheel.object(), frontWheel.object()}; }
};

/// What the garage sells.
struct Equipment {
  Handle<SpriteRenderer> turbo, launcher, decal;
  Sprites engines, rams;
};

// A part without a position of its own sits at its parent's origin, as the body and the nose do.
SpriteRenderer& addPart(Object& parent, std::string name, std::string_view sprite, Order order, Vec2 at = {}) {
  return parent.addChild(std::move(name), at).add<SpriteRenderer>(sprite, order);
}

/// Returns the rear one, which the front one mirrors.
SpriteRenderer& addStruts(Object& root, const std::string& name, const TruckLook::Struts& struts, Order order,
                          Object& rearWheel, Object& frontWheel) {
  auto& rear = addPart(root, "Rear" + name, struts.sprite, order, struts.rear);
  rear.object().add<Strut>(rearWheel, struts.length).reachWheel();
  auto& front =
      addPart(root, "Front" + name, struts.sprite, order, struts.front).object().add<Strut>(frontWheel, struts.length);
  // The front strut mirrors the rear one, so a skin needs to be given only the rear.
  front.mirror(rear);
  front.reachWheel();
  return rear;
}

Chassis addChassis(Object& root, const TruckLook& look) {
  // The nose comes first, so that its collider is the truck's first polygon and the damageable parts are both found.
  auto& nose = addPart(root, "Front1", look.front.sprite, Front);
  auto& body = addPart(root, "Body0", look.body, Body);
  auto& rear = addPart(root, "RearWheel", look.wheels.sprite, Wheel, look.wheels.rear);
  auto& front = addPart(root, "FrontWheel", look.wheels.sprite, Wheel, look.wheels.front);
  // The struts reach for the wheels, so both wheels have to exist by now. The links' renderer is
  // not kept, as no skin is given it.
  addStruts(root, "Link", look.link, Link, rear.object(), front.object());
  auto& absorber = addStruts(root, "Absorber", look.absorber, Absorber, rear.object(), front.object());
  addPart(root, "Player", look.pilot.sprite, Pilot, look.pilot.at).object().setActive(false);
  // An empty child that marks where the flame goes. The component truck finds it by this name.
  root.addChild("turboTransform", look.flame);
  // Filled by position: the body comes before the nose here, although the nose was made first.
  return {body, nose, rear, front, absorber};
}

/// A ram part goes with the damageable part that it is drawn on.
Object& holderOf(const SpriteRenderer& ram, const Chassis& chassis, const TruckLook& look) {
  // The middle of the visible picture decides. If the front starts at x = 1, a ram centred on 1.4
  // goes with the nose and one centred on 0.6 with the body. A ram without a sprite stays with the
  // body.
  const bool ahead = ram.sprite && ram.sprite->visibleArea().centre().x >= look.front.from;
  return ahead ? chassis.front.object() : chassis.body.object();
}

Equipment addEquipment(Object& root, const Chassis& chassis, const TruckLook& look) {
  Object& body = chassis.body.object();
  Equipment equipment;
  equipment.turbo = addPart(root, "Turbo", look.turbo.sprite, Machinery, look.turbo.at);
  equipment.launcher = addPart(root, "Launcher", look.launcher.sprite, Machinery, look.launcher.at);
  // There is an engine picture for every level. A look with three levels gets Engine0 to Engine2,
  // whose sprite names end in 0, 1 and 2.
  for (int level = 0; level < look.levels; ++level)
    equipment.engines.push_back(addPart(root, fmt::format("Engine{}", level),
                                        skin::withLastDigit(look.engine.sprite, level), Machinery, look.engine.at));
  for (const std::string& name : look.rams) {
    auto& ram = addPart(body, fmt::format("Ram{}", equipment.rams.size()), name, Ram);
    // The sprite must be loaded before its holder can be told, so the ram is made on the body and
    // then moved. Body and nose share an origin, so the move does not shift it.
    ram.object().setParent(&holderOf(ram, chassis, look));
    equipment.rams.push_back(ram);
  }
  // A look may have no decal, and the handle then stays empty.
  if (!look.decal.empty()) {
    equipment.decal = addPart(body, "Decal", look.decal, Decal);
    equipment.decal->setEnabled(false);
  }
  return equipment;
}

// This skin gets the renderers and the decal rule alone, without the lists of sprite names that
// the other one needs.
PlayerSkin& addAtlasSkin(Object& root, const TruckLook& look, const Chassis& chassis, const Equipment& equipment) {
  auto& skin = root.add<NEWCar2DSkinerModule>();
  skin.BodySkin.BodySprites = chassis.body;
  skin.BodySkin.FrontSprites = chassis.front;
  skin.WheelSkin.WheelsSprites = chassis.wheels();
  skin.AbsorsesSkin.AbsorsesSprites = chassis.absorber;
  skin.TurboSkin.TurboSprite = equipment.turbo;
  skin.RocketSkin.WeaponSprite = equipment.launcher;
  skin.engineSkin.EngineSprites = equipment.engines;
  skin.TuningSkin.TuningSprites = equipment.rams;
  skin.PaintsSkin.PaintsSprites = equipment.decal;
  skin.PaintsSkin.rule = look.decalRule;
  return skin;
}

PlayerSkin& addRendererSkin(Object& root, const TruckLook& look, const Chassis& chassis, const Equipment& equipment) {
  using skin::withLastDigit, skin::withLevel;
  auto& skin = root.add<NEWCar2DSkinerModuleSprite>();
  skin.BodySkin.BodySprites = chassis.body;
  skin.BodySkin.FrontSprites = chassis.front;
  skin.WheelSkin.WheelsSprites = chassis.wheels();
  skin.AbsorsesSkin.AbsorsesSprites = chassis.absorber;
  skin.TurboSkin.TurboSprite = equipment.turbo;
  skin.RocketSkin.WeaponSprite = equipment.launcher;
  skin.PaintsSkin.PaintsSprites = equipment.decal;
  for (int level = 0; level < look.levels; ++level) {
    // The last digit of a body or nose name is its damage stage, so the level is put in by
    // withLevel.
    const std::string body = withLevel(look.body, level);
    // A row for each level, in which the place is the damage stage: the level's own name, then the
    // same name ending in 1 and in 2.
    skin.BodySkin.bodies.push_back({body, withLastDigit(body, 1), withLastDigit(body, 2)});
    const std::string front = withLevel(look.front.sprite, level);
    skin.BodySkin.fronts.push_back({front, withLastDigit(front, 1), withLastDigit(front, 2)});
    skin.WheelSkin.WSprites.push_back(withLevel(look.wheels.sprite, level));
    // These names have no damage stage, so their last digit is the level itself: level 2 ends in
    // 2.
    skin.AbsorsesSkin.Absor.push_back(withLastDigit(look.absorber.sprite, level));
    skin.TurboSkin.TSprites.push_back(withLastDigit(look.turbo.sprite, level));
    skin.RocketSkin.WSprites.push_back(withLastDigit(look.launcher.sprite, level));
  }
  // This skin takes the engines' objects, where the atlas skin takes their renderers.
  for (SpriteRenderer* piece : equipment.engines)
    skin.engineSkin.EngineSprites.push_back(piece->object());
  for (SpriteRenderer* ram : equipment.rams) {
    const std::string name(ram->spriteName());
    // Each ram keeps its renderer together with its three names, the last two ending in 1 and 2.
    skin.TuningSkin.TuningSprites.push_back({ram, name, withLastDigit(name, 1), withLastDigit(name, 2)});
  }
  return skin;
}

} // namespace

TruckParts dressPlayerTruck(Object& root, const TruckLook& look) {
  const Chassis chassis = addChassis(root, look);
  const Equipment equipment = addEquipment(root, chassis, look);
  // Any look that does not ask for the renderer skin gets the atlas skin.
  PlayerSkin& skin = look.skin == TruckLook::Skin::Renderer ? addRendererSkin(root, look, chassis, equipment)
                                                            : addAtlasSkin(root, look, chassis, equipment);
  // A new save has colour 0, which would turn the teeth and the glass yellow along with the paint.
  skin.body().factoryColor = 0;
  // Asked afresh at every call. Where no race manager exists, as on a course without a race, the
  // answer is false.
  skin.body().reviveSpent = [] { return RaceManager::instance() && RaceManager::instance()->TakeRevive; };
  // Levels count from 0, so a fully built look with three levels gets level 2.
  const int level = look.fullyBuilt ? look.levels - 1 : 0;
  // One value for each ram, 1 on a fully built truck and -1 on any other.
  const std::vector<int> rams(look.rams.size(), look.fullyBuilt ? 1 : -1);
  // Init comes last, once the skin has its renderers and its factory colour.
  skin.Init(level, 0, level, level, 0, rams, skin::kNoDecal, skin::kNoColor, 0);
  return chassis.parts();
}

// Only the renderers are filled in, and the skin is not initialised here: a caller that wants it
// to work calls Init itself. There is no equipment, so the skin's other parts stay as they were.
TruckParts dressOpponent(Object& root, const TruckLook& look, Car2DSkinerModule& skin) {
  const Chassis chassis = addChassis(root, look);
  skin.BodySkin.BodySprites = chassis.body;
  skin.BodySkin.FrontSprites = chassis.front;
  skin.WheelSkin.WheelsSprites = chassis.wheels();
  skin.AbsorsesSkin.AbsorsesSprites = chassis.absorber;
  return chassis.parts();
}

} // namespace rivet
