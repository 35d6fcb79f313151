#pragma once

#include "vehicle/skin/PlayerSkin.h"
#include "vehicle/skin/SpriteNames.h"

namespace rivet {

class NEWCar2DSkinerModuleBaseSprite : public PlayerSkin {
public:
  struct Wheels {
    std::vector<Handle<SpriteRenderer>> WheelsSprites;
    std::vector<std::string> WSprites;
    void SetSprite(int type);
  };

  struct Turbo {
    Handle<SpriteRenderer> TurboSprite;
    std::vector<std::string> TSprites;
    void SetSprite(int level);
  };

  struct Rendering : skin::PlayerRendering {
    /// These trucks have no wheel blur.
    static void ChangeDefoultSprite(SpriteRenderer*, int) {}
  };
};

/// The player's skin that picks sprites from lists in the template. A level beyond a list shows the list's last.
class NEWCar2DSkinerModuleSprite final : public NEWCar2DSkinerModuleBaseSprite {
public:
  struct EngineSkin {
    /// The pieces add up: a level shows its own and all before it.
    std::vector<Handle<Object>> EngineSprites;
    void SetSprite(int level);
  };

  struct Tuning {
    struct Damages {
      Handle<SpriteRenderer> _img;
      std::string _dmg0, _dmg1, _dmg2;
    };

    std::vector<Damages> TuningSprites;
    /// A slot whose value is below 0 is empty.
    void SetSprite(std::span<const int> values);
    void CheckBodyDetail(std::size_t slot);
    /// The ram parts on `part`, one of the body's damageable parts.
    void Damage(int stage, const Object& part);
  };

  struct Paints {
    Handle<SpriteRenderer> PaintsSprites;
    /// The damage stage in decal names.
    int rate = 0;
    void SetSprite(int decal, int armour);
  };

  struct Absorses {
    Handle<SpriteRenderer> AbsorsesSprites;
    std::vector<std::string> Absor;
    void SetSprite(int type);
  };

  struct Rocket : skin::Rocket {
    Handle<SpriteRenderer> WeaponSprite;
    std::vector<std::string> WSprites;
    void SetSpriteWeapon(int type);
  };

  class BodyNEW final : public skin::PlayerBodySkin {
  public:
    struct Bodies {
      std::string dmg0, dmg1, dmg2;
    };

    /// By armour level: the body's sprites, and the nose's.
    std::vector<Bodies> bodies, fronts;
    int TypeBody = 0;
    int activeDecal = skin::kNoDecal;
    Tuning& tuning;
    Paints& PaintsSkin;

    BodyNEW(Tuning& rams, Paints& paints) : tuning(rams), PaintsSkin(paints) {}

    void SetSprite(int level);
    static int GetDegreeDamage(float percent) { return skin::damageStage(percent); }

  private:
    void showDamage(SpriteRenderer& part, float percent) override;
    void showStage(SpriteRenderer& part, int stage);
  };

  Wheels WheelSkin;
  Turbo TurboSkin;
  Rendering Render;
  Tuning TuningSkin;
  Paints PaintsSkin;
  BodyNEW BodySkin{TuningSkin, PaintsSkin};
  EngineSkin engineSkin;
  Absorses AbsorsesSkin;
  Rocket RocketSkin;

  /// This skin has no tint.
  void Init(int BodyType, int WheelsType, int TurboType, int EngineType, int AbsorsType,
            std::span<const int> TuningType, int PaintType, int color, int weapon) override;
  skin::PlayerBodySkin& body() override { return BodySkin; }
  void blurWheel(SpriteRenderer* wheel, int blur) override { Render.ChangeDefoultSprite(wheel, blur); }
};

} // namespace rivet
