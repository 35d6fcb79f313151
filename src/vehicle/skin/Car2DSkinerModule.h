#pragma once

#include "vehicle/skin/BodySkin.h"
#include "vehicle/skin/SkinParts.h"
#include "vehicle/skin/SpriteNames.h"

namespace rivet {

struct Car2DSkinerModuleBase {
  using Wheels = skin::Wheels;
  using Turbo = skin::Turbo;
  using Rendering = skin::Rendering;
};

/// An opponent's skin, held by its controller. It picks sprites by rewriting their names: see SpriteNames.h.
struct Car2DSkinerModule : Car2DSkinerModuleBase {
  using EngineSkin = skin::EngineSkin;
  using Tuning = skin::Tuning;
  using Absorses = skin::Absorses;
  using Rocket = skin::Rocket;

  /// A part breaks off as soon as it is spent, and falls out of sight through everything.
  class BodyNEW final : public skin::BodySkin {
  public:
    void SetSprite(int type) {
      skin::showLevel(BodySprites, type);
      skin::showLevel(FrontSprites, type);
    }
    void SetBodyColor(int color) { tint(color); }
    static int GetDegreeDamage(float percent) { return skin::damageStage(percent); }

  private:
    void showDamage(SpriteRenderer& part, float percent) override { renameForStage(part, GetDegreeDamage(percent)); }
    bool mayBreakOff() const override { return true; }
    void prepareDebris(Object& part, Object& carrier) override;
  };

  struct Paints {
    Handle<SpriteRenderer> PaintsSprites;
    void SetSprite(int decal, int bodyType) { skin::showGroupedDecal(PaintsSprites, decal, bodyType); }
  };

  Wheels WheelSkin;
  Turbo TurboSkin;
  Rendering Render;
  BodyNEW BodySkin;
  EngineSkin engineSkin;
  Tuning TuningSkin;
  Paints PaintsSkin;
  Absorses AbsorsesSkin;
  Rocket RocketSkin;

  /// An empty `TuningType` leaves the ram parts as they are; `PaintType` and `color` are -1 for none.
  void Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
            std::span<const int> TuningType, int PaintType, int color);
};

} // namespace rivet
