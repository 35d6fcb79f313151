/*
 * Registers a content check that dresses a truck in each look in turn and steps it through its
 * levels, decals, rams, damage and wheel blur. The look's skin decides whether it is put together
 * as an opponent or as a player's truck.
 */
#include "app/Tables.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/layout/TruckDressing.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/skin/Car2DSkinerModule.h"
#include "vehicle/skin/PlayerSkin.h"

// The skins are put through every look that they can take. Asking for a sprite that is not drawn logs the error.

namespace rivet {
namespace {

constexpr int kBlurStages = 3;

void checkDamage(skin::BodySkin& body) {
  for (int stage = 0; stage < skin::kDamageStages; ++stage) {
    // A skin passes over a missing body stage in silence.
    spriteNamed(skin::withLastDigit(body.BodySprites->spriteName(), stage));
    // The table gives a health for each stage, so the body is led through its own choice of
    // sprites.
    body.CheckBodyDetail(skin::kHealthOfStage[stage]);
  }
}

void checkBlur(const Object& wheel) {
  // Only the last digit changes, so the wheel's sprite is asked for with 0, 1 and 2 at its end.
  for (int blur = 0; blur < kBlurStages; ++blur)
    spriteNamed(skin::withLastDigit(wheel.get<SpriteRenderer>()->spriteName(), blur));
}

void checkPlayerTruck(Object& root, const TruckLook& look) {
  const TruckParts parts = dressPlayerTruck(root, look);
  // Looked up by the base class, because the look decides which of two skins the dressing added.
  PlayerSkin& truck = *root.get<PlayerSkin>();
  for (int level = 0; level < look.levels; ++level) {
    // Starting at kNoDecal includes the truck without a decal.
    for (int decal = skin::kNoDecal; decal < kDecalCount; ++decal) {
      for (int ramValue : {0, 1}) {
        // The rams are all set alike, which takes two passes instead of one for every combination.
        const std::vector<int> rams(look.rams.size(), ramValue);
        truck.Init(level, level, level, level, level, rams, decal, skin::kNoColor, level);
        checkDamage(truck.body());
      }
    }
    // The wheel is read after this level's last Init, so the blur is checked once a level.
    if (look.skin == TruckLook::Skin::Atlas)
      checkBlur(parts.rearWheel);
  }
}

void checkOpponent(Object& root, const TruckLook& look) {
  Car2DSkinerModule truck;
  const TruckParts parts = dressOpponent(root, look, truck);
  truck.Init(0, 0, 0, 0, 0, {}, skin::kNoDecal, skin::kNoColor);
  checkDamage(truck.BodySkin);
  checkBlur(parts.rearWheel);
}

void checkTruckArt() {
  for (const std::string& name : TruckLook::names()) {
    const TruckLook look = TruckLook::load(name);
    Object& root = scenes().main().addChild(name);
    if (look.skin == TruckLook::Skin::Opponent)
      checkOpponent(root, look);
    else
      checkPlayerTruck(root, look);
    // Each truck is removed before the next look is built.
    root.destroy();
  }
}

const Registration registration([] { registerContentCheck("truck art", checkTruckArt); });

} // namespace
} // namespace rivet
