#pragma once

#include "engine/render/Renderer.h"
#include "race/effects/PoolBase.h"

#include <optional>

namespace rivet {

class SpriteRenderer;

/// The effects and debris of a race, as stocked by config/effects.toml. It also flies the launched rockets.
class Pool : public PoolBase {
public:
  enum class Explosion {
    none,
    exp1,
    exp2,
    exp3,
    exp4,
    smoke_03,
    skull,
    vulcano,
    expl1,
    expl2,
    expl3,
    expl4,
    expl5,
    expl6,
    expl7,
    exp8,
    exp9
  };

  enum class Scraps {
    none = 0,
    w1_brick = 101,
    w1_vase1,
    w1_vase2,
    w1_wheel,
    w2_box1 = 201,
    w2_box2,
    w2_stone,
    w3_barrel_blue = 301,
    w3_barrel_green,
    w3_barrel_brown,
    w3_icicle,
    w3_snow,
    w4_coffin1 = 401,
    w4_coffin2,
    w4_coffin3,
    w4_stone,
    scrap1,
    scrap2,
    scrap3,
    scrap4,
    scrap5,
    scrap6,
    scrap7,
    scrap8,
    w4_egg,
    body,
    xu3 = 417,
    xu4,
    scrap9 = 450,
    scrap10,
    gas_leak,
    w6_mill,
    enemyTurbo1 = 501,
    enemyTurbo1Boss,
    enemyTurbo2,
    enemyTurbo2Boss,
    enemyTurbo3,
    enemyTurbo3Boss,
    enemyTurbo4,
    enemyTurbo4Boss,
    enemyTurbo5,
  };

  struct FlyingRocket {
    static constexpr float kLifeSeconds = 2;

    FlyingRocket(Object& t, Object* e, float angSpeed, float flightSpeed, float life = kLifeSeconds)
        : transform(t), root(t.angle()), transformTarget(e), lifeTime(life), angularSpeed(angSpeed),
          speed(flightSpeed) {}

    Handle<Object> transform;
    /// The heading, in degrees.
    float root;
    /// How far it moves in a physics step.
    Vec2 pos{};
    Handle<Object> transformTarget;
    float lifeTime;
    float angularSpeed;
    float speed;
  };

  /// Add a rocket, switched on, to have it flown until it is switched off or burns out.
  std::vector<FlyingRocket> rockets;

  /// The scene's pool. A scene that has none is given the template "Pool".
  static Pool& instance();
  /// Stocks the pool ahead of the first effect.
  static void Init() { instance(); }
  /// The sorting layer that effects are drawn on.
  static constexpr SortingLayer defaultLayer() { return SortingLayer::Particles; }

  // The template of a kind. Empty, with a line in the log, for a kind that has none.
  static std::string_view name(Explosion kind);
  static std::string_view name(Scraps kind);
  // The kind with that name in the enumeration, for content.
  static std::optional<Explosion> explosionNamed(std::string_view member);
  static std::optional<Scraps> scrapNamed(std::string_view member);

  // All of these give null when nothing is shown.
  static Object* Animate(Explosion kind, Vec2 position);
  static Object* Animate(Explosion kind, Object& followed);
  /// The piece leaves at `angle` + 45 degrees: see ScrapCommonLogic.
  static Object* Scrap(Scraps kind, Vec2 startPosition, float angle, float force, float lifeTime, bool rotate,
                       float gravity);
  /// A puff in the colour of the location's ground, which swells and fades for `lifeTime`.
  static Object* ScrapDirt(Vec2 startPosition, float angle, float force, float lifeTime, float gravity);

private:
  struct RocketSmoke {
    explicit RocketSmoke(Object& s);

    float lifeTime = 0.5f;
    Handle<Object> smoke;
    Handle<SpriteRenderer> sprite;
  };

  void onStart() override { start(RocketsUpdate()); }
  void onUpdate() override;

  void RocketChecker();
  void steer(FlyingRocket& rocket);
  void leaveSmoke(Vec2 position);
  void SmokeChecker();
  Routine RocketsUpdate();
  Routine DirtMove(Handle<Object> piece, float lifeTime);

  std::vector<RocketSmoke> lst;
};

} // namespace rivet
