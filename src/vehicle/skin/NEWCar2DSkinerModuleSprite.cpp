/*
 * Dresses a player's truck from lists of sprite names, with the index kept inside each list. The
 * body leads: showing one of its stages also redraws the decal and the ram parts that hang on it,
 * through references to both. Init therefore needs no separate call for the decal.
 */
#include "vehicle/skin/NEWCar2DSkinerModuleSprite.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace rivet {
namespace {

// In a list of three, 5 gives 2 and -1 gives 0. An empty list also gives 0, so callers must check
// for that before indexing.
template <class T> int clampToList(int index, const std::vector<T>& list) {
  return std::max(0, std::min(index, int(list.size()) - 1));
}

void showListed(SpriteRenderer* sprite, const std::vector<std::string>& names, int index) {
  if (sprite && !names.empty())
    sprite->setSprite(names[std::size_t(clampToList(index, names))]);
}

} // namespace

void NEWCar2DSkinerModuleBaseSprite::Wheels::SetSprite(int type) {
  for (SpriteRenderer* wheel : WheelsSprites)
    showListed(wheel, WSprites, type);
}

void NEWCar2DSkinerModuleBaseSprite::Turbo::SetSprite(int level) { showListed(TurboSprite, TSprites, level); }

void NEWCar2DSkinerModuleSprite::Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
                                      std::span<const int> TuningType, int PaintType, int, int weapon) {
  // Must be set before SetSprite, which draws the decal as part of showing stage 0.
  BodySkin.activeDecal = PaintType;
  BodySkin.SetSprite(BodyType);
  WheelSkin.SetSprite(WheelsType);
  TurboSkin.SetSprite(TurboType);
  engineSkin.SetSprite(EngineType);
  AbsorsesSkin.SetSprite(AbsorsType);
  RocketSkin.SetSpriteWeapon(weapon);
  if (!TuningType.empty())
    TuningSkin.SetSprite(TuningType);
}

void NEWCar2DSkinerModuleSprite::EngineSkin::SetSprite(int level) {
  for (int index = 0; Object * piece : EngineSprites) {
    // Level 1 shows pieces 0 and 1. A level below 0 counts as 0, so the first piece stays on.
    if (piece)
      piece->setActive(index <= std::max(level, 0));
    // Counts null entries too, so that a missing piece does not shift the levels of those after
    // it.
    ++index;
  }
}

void NEWCar2DSkinerModuleSprite::Tuning::SetSprite(std::span<const int> values) {
  for (std::size_t slot = 0; slot < TuningSprites.size(); ++slot) {
    // A slot past the end of values counts as empty, like one below 0.
    const bool fitted = slot < values.size() && values[slot] >= 0;
    if (SpriteRenderer* part = TuningSprites[slot]._img)
      part->object().setActive(fitted);
    if (fitted)
      CheckBodyDetail(slot);
  }
}

void NEWCar2DSkinerModuleSprite::Tuning::CheckBodyDetail(std::size_t slot) {
  if (slot < TuningSprites.size() && TuningSprites[slot]._img)
    skin::enableCollider(TuningSprites[slot]._img->object());
}

void NEWCar2DSkinerModuleSprite::Tuning::Damage(int stage, const Object& part) {
  // Without this, showListed would clamp a stage out of range and show the first or last picture.
  if (stage < 0 || stage >= skin::kDamageStages)
    return;
  for (const Damages& slot : TuningSprites)
    if (slot._img && slot._img->object().isWithin(part))
      showListed(slot._img, {slot._dmg0, slot._dmg1, slot._dmg2}, stage);
}

void NEWCar2DSkinerModuleSprite::Paints::SetSprite(int decal, int armour) {
  skin::showDecal(PaintsSprites, decal, skin::rhinoDecalName(decal, armour, rate));
}

void NEWCar2DSkinerModuleSprite::Absorses::SetSprite(int type) { showListed(AbsorsesSprites, Absor, type); }

void NEWCar2DSkinerModuleSprite::Rocket::SetSpriteWeapon(int type) { showListed(WeaponSprite, WSprites, type); }

void NEWCar2DSkinerModuleSprite::BodyNEW::SetSprite(int level) {
  TypeBody = clampToList(level, bodies);
  for (int part = 0; part < skin::kBodyParts; ++part)
    if (SpriteRenderer* sprite = partSprite(part))
      showStage(*sprite, 0);
}

void NEWCar2DSkinerModuleSprite::BodyNEW::showDamage(SpriteRenderer& part, float percent) {
  showStage(part, GetDegreeDamage(percent));
}

void NEWCar2DSkinerModuleSprite::BodyNEW::showStage(SpriteRenderer& part, int stage) {
  const std::vector<Bodies>& looks = isBody(part) ? bodies : fronts;
  if (!looks.empty()) {
    // Clamped again, as TypeBody was fitted to bodies and fronts may be shorter: level 3 with two
    // nose looks shows look 1.
    const Bodies& names = looks[std::size_t(clampToList(TypeBody, looks))];
    showListed(&part, {names.dmg0, names.dmg1, names.dmg2}, stage);
  }
  // The decal is painted on the body, so only the body's health wears it.
  if (isBody(part)) {
    // Set before the call below, which builds the decal's name from it.
    PaintsSkin.rate = stage;
    PaintsSkin.SetSprite(activeDecal, TypeBody);
  }
  tuning.Damage(stage, part.object());
}

} // namespace rivet
