#pragma once

#include "vehicle/skin/DecalRule.h"
#include "vehicle/skin/PlayerSkin.h"
#include "vehicle/skin/SpriteNames.h"

namespace rivet {

class NEWCar2DSkinerModuleBase : public PlayerSkin {
public:
  using Wheels = skin::Wheels;
  using Turbo = skin::Turbo;
  using Rendering = skin::PlayerRendering;
};

/// The player's skin that picks sprites by rewriting their names: see SpriteNames.h.
class NEWCar2DSkinerModule final : public NEWCar2DSkinerModuleBase {
public:
  using EngineSkin = skin::EngineSkin;
  using Tuning = skin::Tuning;
  using Absorses = skin::Absorses;

  struct Paints {
    Handle<SpriteRenderer> PaintsSprites;
    /// The damage stage in decal names.
    int rate = 0;
    DecalRule rule = DecalRule::None;

    /// By this truck's own rule. The three below each suit only one truck.
    void show(int decal, int armour);
    void SetSprite(int decal, int armour);
    void SetSpriteDefender(int decal, int armour);
    void SetSpritePredator(int decal, int armour);
  };

  class BodyNEW final : public skin::PlayerBodySkin {
  public:
    int activeDecal = skin::kNoDecal;
    int activeArmorLvl = 0;
    Paints& PaintsSkin;

    explicit BodyNEW(Paints& paints) : PaintsSkin(paints) {}

    void SetSprite(int level);
    void SetBodyColor(int color) { tint(color); }
    /// Also brings the decal to the stage that it returns.
    int GetDegreeDamage(float percent);

  private:
    void showDamage(SpriteRenderer& part, float percent) override;
  };

  struct Rocket : skin::Rocket {
    Handle<SpriteRenderer> WeaponSprite;
    void SetSpriteWeapon(int type) { skin::showLastDigit(WeaponSprite, type); }
  };

  Wheels WheelSkin;
  Turbo TurboSkin;
  Rendering Render;
  Paints PaintsSkin;
  BodyNEW BodySkin{PaintsSkin};
  EngineSkin engineSkin;
  Tuning TuningSkin;
  Absorses AbsorsesSkin;
  Rocket RocketSkin;

  void Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
            std::span<const int> TuningType, int PaintType, int color, int weapon) override;
  skin::PlayerBodySkin& body() override { return BodySkin; }
  void blurWheel(SpriteRenderer* wheel, int blur) override { Render.ChangeDefoultSprite(wheel, blur); }
};

} // namespace rivet
