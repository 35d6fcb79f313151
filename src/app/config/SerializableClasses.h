#pragma once

#include "app/Tables.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rivet {
class XmlFields;
}

/// The records of the configuration documents. See Config for loading them.
namespace rivet::SerializableClasses {

struct LevelData {
  static constexpr std::string_view kXmlName = "LevelData";
  enum class Mission { Coins, Kills, Flips, Time, KillBoss, Demolisher, Place, Ram, Obstacles };

  int baseLevel = 0; ///< The number in the name of its race scene.
  int difficulty = 0;
  Mission mission = Mission::Coins;
  float target = 0; ///< A count, a time limit in seconds or a place.
  float reward = 0;
  std::string enemies;
  float enemies_delta = 0; ///< The opponents' spacing at the start.

  void fields(XmlFields& field);
};

std::span<const std::string_view> memberNames(LevelData::Mission);

struct PackData {
  static constexpr std::string_view kXmlName = "PackData";

  std::vector<LevelData> levels;

  void fields(XmlFields& field);
};

struct GameData {
  static constexpr std::string_view kXmlName = "GameData";

  std::vector<PackData> packs;

  /// Both are numbered from 1. Throws for a level that the document lacks.
  const LevelData& level(int location, int level) const;

  void fields(XmlFields& field);
};

/// A truck's prices. Entry L of an upgrade line is the price of level L.
struct ShopData {
  static constexpr std::string_view kXmlName = "ShopData";

  std::string CarName;
  bool isForRealMoney = false;
  std::string RealPrice;
  int CarPrice = 0;
  int CarStars = 0;
  int CarCups = 0;
  std::vector<int> Armor = std::vector<int>(kUpgradeLevels);
  std::vector<int> Engine = std::vector<int>(kUpgradeLevels);
  std::vector<int> Nitro = std::vector<int>(kUpgradeLevels);
  std::vector<int> Wheels = std::vector<int>(kUpgradeLevels);
  std::vector<int> Absorbers = std::vector<int>(kUpgradeLevels);
  std::vector<int> Weapons = std::vector<int>(kUpgradeLevels);
  std::vector<int> Colors = std::vector<int>(kColorCount);
  std::vector<int> Decals = std::vector<int>(kDecalCount);
  std::vector<int> Ram1 = std::vector<int>(kRamPieceCount);
  std::vector<int> Ram2 = std::vector<int>(kRamPieceCount);

  void fields(XmlFields& field);
};

/// A truck's values for each upgrade step.
struct CarData {
  static constexpr std::string_view kXmlName = "CarData";

  struct Rocket {
    static constexpr std::string_view kXmlName = "Rocket";

    std::string spriteName;
    float number = 0;
    float dmg = 0;

    void fields(XmlFields& field);
  };

  std::vector<float> Health = std::vector<float>(kUpgradeLevels);
  std::vector<float> Turbo = std::vector<float>(kUpgradeLevels);
  std::vector<float> Engine = std::vector<float>(kUpgradeLevels);
  std::vector<float> Wheels = std::vector<float>(kUpgradeLevels);
  std::vector<float> Suspansion = std::vector<float>(kUpgradeLevels);
  std::vector<Rocket> Rockets = std::vector<Rocket>(kUpgradeLevels); ///< Launcher step k is at entry k - 1.
  std::vector<float> Ram = std::vector<float>(kRamPieceCount);

  void fields(XmlFields& field);
};

namespace CarsValues {

struct Health {
  float BaseValue = 0;

  void fields(XmlFields& field);
};

struct Turbo {
  float Power = 0;
  float Angle = 0;
  float MaxValue = 0;
  float Value = 0;
  float UsageValue = 0;
  float RestoreTime = 0;

  void fields(XmlFields& field);
};

struct Engine {
  float MaxSpeed = 0;
  float Torque = 0;

  void fields(XmlFields& field);
};

struct Suspansion {
  float BodyMass = 0;
  float WheelMass = 0;
  float SpringMass = 0;
  float Distance = 0;
  float Frequency = 0;
  float Damping = 0;
  float WheelsFriction = 0;
  float RotationAcceleration = 0;

  void fields(XmlFields& field);
};

struct Rocket {
  float FlyTime = 0;
  float AngularSpeed = 0;
  float Speed = 0;
  std::string spriteName;
  float number = 0;
  float dmg = 0;

  void fields(XmlFields& field);
};

struct Rockets {
  float Distance = 0;
  float MaxValue = 0;
  float Value = 0;
  float StartPower = 0;
  float PauseTime = 0;
  Rocket _Rocket;

  void fields(XmlFields& field);
};

/// A truck before any upgrade.
struct StartData {
  static constexpr std::string_view kXmlName = "StartData";

  Health _health;
  Turbo _turbo;
  Engine _engine;
  Suspansion _suspansion;
  Rockets _rockets;
  float ramDefaultDamage = 1;

  void fields(XmlFields& field);
};

} // namespace CarsValues
} // namespace rivet::SerializableClasses
