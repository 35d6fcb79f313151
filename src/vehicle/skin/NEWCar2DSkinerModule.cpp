/*
 * Dresses a player's truck by sprite name and keeps its decal in step with the body's damage. The
 * body holds a reference to the decal painter: each new body stage is stored there as rate, and
 * the decal is drawn again from the remembered decal and armour level.
 */
#include "vehicle/skin/NEWCar2DSkinerModule.h"

#include "engine/render/SpriteRenderer.h"

namespace rivet {

void NEWCar2DSkinerModule::Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
                                std::span<const int> TuningType, int PaintType, int color, int weapon) {
  BodySkin.SetSprite(BodyType);
  BodySkin.activeDecal = PaintType;
  WheelSkin.SetSprite(WheelsType);
  TurboSkin.SetSprite(TurboType);
  engineSkin.SetSprite(EngineType);
  AbsorsesSkin.SetSprite(AbsorsType);
  RocketSkin.SetSpriteWeapon(weapon);
  if (!TuningType.empty())
    TuningSkin.SetSprite(TuningType);
  // Must precede show, because Defender and Predator names contain the stage; a truck dressed
  // again after damage would otherwise keep its old one.
  PaintsSkin.rate = 0;
  PaintsSkin.show(PaintType, BodyType);
  BodySkin.SetBodyColor(color);
}

// None and Rhino match no branch and leave the decal sprite alone.
void NEWCar2DSkinerModule::Paints::show(int decal, int armour) {
  if (rule == DecalRule::Grouped)
    SetSprite(decal, armour);
  else if (rule == DecalRule::Defender)
    SetSpriteDefender(decal, armour);
  else if (rule == DecalRule::Predator)
    SetSpritePredator(decal, armour);
}

void NEWCar2DSkinerModule::Paints::SetSprite(int decal, int armour) {
  if (decal != skin::kNoDecal)
    skin::showGroupedDecal(PaintsSprites, decal, armour);
}

void NEWCar2DSkinerModule::Paints::SetSpriteDefender(int decal, int armour) {
  skin::showDecal(PaintsSprites, decal, skin::defenderDecalName(decal, armour, rate));
}

void NEWCar2DSkinerModule::Paints::SetSpritePredator(int decal, int armour) {
  skin::showDecal(PaintsSprites, decal, skin::predatorDecalName(decal, armour, rate));
}

void NEWCar2DSkinerModule::BodyNEW::SetSprite(int level) {
  activeArmorLvl = level;
  skin::showLevel(BodySprites, level);
  skin::showLevel(FrontSprites, level);
}

int NEWCar2DSkinerModule::BodyNEW::GetDegreeDamage(float percent) {
  const int stage = skin::damageStage(percent);
  PaintsSkin.rate = stage;
  // Grouped decals are named without a stage, so damage does not change them.
  if (PaintsSkin.rule != DecalRule::Grouped)
    PaintsSkin.show(activeDecal, activeArmorLvl);
  return stage;
}

void NEWCar2DSkinerModule::BodyNEW::showDamage(SpriteRenderer& part, float percent) {
  // The decal is painted on the body, so only the body's health wears it.
  const int stage = isBody(part) ? GetDegreeDamage(percent) : skin::damageStage(percent);
  // Some sprites may have no picture for this stage; the part and the sprites under it then keep
  // the one they show.
  if (findSprite(skin::withLastDigit(part.spriteName(), stage)))
    renameForStage(part, stage);
}

} // namespace rivet
