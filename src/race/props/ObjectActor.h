#pragma once

#include "engine/physics/Contact.h"
#include "race/effects/Pool.h"

namespace rivet {

/// A breakable thing. Every contact but the ground's takes its speed off the health, and at 0 it bursts.
class ObjectActor : public Component, public ContactListener {
public:
  enum class enCollSound { none, col_cars, col_metal, col_stone, col_wood };
  enum class enCrashSound {
    none,
    crash_barrel,
    crash_bones,
    crash_box,
    crash_box2,
    crash_brick,
    crash_car1,
    crash_car2,
    crash_car3,
    crash_coffin,
    crash_glass,
    crash_ice,
    crash_ice2,
    crash_stone,
    crash_wood,
    game_egg
  };

  /// The sounds, in the order of the enumerations.
  static constexpr std::string_view kCollSounds[] = {"none", "col_cars", "col_metal", "col_stone", "col_wood"};
  static constexpr std::string_view kCrashSounds[] = {
      "none",       "crash_barrel", "crash_bones", "crash_box", "crash_box2", "crash_brick", "crash_car1", "crash_car2",
      "crash_car3", "crash_coffin", "crash_glass", "crash_ice", "crash_ice2", "crash_stone", "crash_wood", "game_egg"};

  /// 0 when it is created makes it indestructible.
  int Health = 1000;
  /// It counts for the obstacles mission.
  bool isCrushCheck = false;
  enCollSound CollisionSound = enCollSound::none;
  enCrashSound CrashSound = enCrashSound::none;
  Pool::Scraps scrap = Pool::Scraps::none;
  int amountScraps = 8;
  Pool::Explosion explosion = Pool::Explosion::none;
  float ShadowSize = 0;
  /// The player's truck has touched it.
  bool isMain = false;

  /// Raised with the health that is left after a hit that it survives.
  Event<int> damaged;

  void OnHit(float magnitude, bool byPlayer);
  void ObjectDestroy();
  static void SetSoudnColl(enCollSound sound);
  static void SetSoudnExp(enCrashSound sound);

private:
  void onCreate() override;
  void onContactBegin(const Contact& contact) override;
  void HealthCheck(bool byPlayer);
  void throwScraps() const;

  bool _immortal = false;
  bool broken_ = false;
};

} // namespace rivet
