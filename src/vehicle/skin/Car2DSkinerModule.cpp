/*
 * Dresses an opponent's truck by handing each upgrade level to the skin part that shows it, and
 * readies its broken parts to drop away.
 */
#include "vehicle/skin/Car2DSkinerModule.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "race/props/DisableOnInvisible.h"

namespace rivet {

void Car2DSkinerModule::Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
                             std::span<const int> TuningType, int PaintType, int color) {
  BodySkin.SetSprite(BodyType);
  WheelSkin.SetSprite(WheelsType);
  TurboSkin.SetSprite(TurboType);
  engineSkin.SetSprite(EngineType);
  AbsorsesSkin.SetSprite(AbsorsType);
  if (!TuningType.empty())
    TuningSkin.SetSprite(TuningType);
  if (PaintType != skin::kNoDecal)
    PaintsSkin.SetSprite(PaintType, BodyType);
  // Passed on unchecked, since tint ignores -1.
  BodySkin.SetBodyColor(color);
}

void Car2DSkinerModule::BodyNEW::prepareDebris(Object& part, Object& carrier) {
  // The carrier has a body but gets no collider here, so with this one off the part meets no
  // ground.
  if (Collider* collider = part.get<Collider>())
    collider->setEnabled(false);
  carrier.add<DisableOnInvisible>();
}

} // namespace rivet
