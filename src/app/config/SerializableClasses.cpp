#include "app/config/SerializableClasses.h"

#include "engine/core/Content.h"
#include "engine/storage/XML.h"

#include <fmt/core.h>

namespace rivet::SerializableClasses {

std::span<const std::string_view> memberNames(LevelData::Mission) {
  static constexpr std::string_view kNames[] = {"Coins",      "Kills", "Flips", "Time",     "KillBoss",
                                                "Demolisher", "Place", "Ram",   "Obstacles"};
  return kNames;
}

const LevelData& GameData::level(int location, int level) const {
  const auto pack = std::size_t(location - 1);
  const auto index = std::size_t(level - 1);
  if (pack >= packs.size() || index >= packs[pack].levels.size())
    throw ContentError(fmt::format("LevelData has no record of location {}, level {}", location, level));
  return packs[pack].levels[index];
}

void LevelData::fields(XmlFields& field) {
  field("baseLevel", baseLevel);
  field("difficulty", difficulty);
  field("mission", mission);
  field("target", target);
  field("reward", reward);
  field.unlessEmpty("enemies", enemies);
  field("enemies_delta", enemies_delta);
}

void PackData::fields(XmlFields& field) { field("levels", levels); }

void GameData::fields(XmlFields& field) { field("packs", packs); }

void ShopData::fields(XmlFields& field) {
  field.unlessEmpty("CarName", CarName);
  field("isForRealMoney", isForRealMoney);
  field.unlessEmpty("RealPrice", RealPrice);
  field("CarPrice", CarPrice);
  field("CarStars", CarStars);
  field("CarCups", CarCups);
  field("Armor", Armor);
  field("Engine", Engine);
  field("Nitro", Nitro);
  field("Wheels", Wheels);
  field("Absorbers", Absorbers);
  field("Weapons", Weapons);
  field("Colors", Colors);
  field("Decals", Decals);
  field("Ram1", Ram1);
  field("Ram2", Ram2);
}

void CarData::Rocket::fields(XmlFields& field) {
  field.unlessEmpty("spriteName", spriteName);
  field("number", number);
  field("dmg", dmg);
}

void CarData::fields(XmlFields& field) {
  field("Health", Health);
  field("Turbo", Turbo);
  field("Engine", Engine);
  field("Wheels", Wheels);
  field("Suspansion", Suspansion);
  field("Rockets", Rockets);
  field("Ram", Ram);
}

void CarsValues::Health::fields(XmlFields& field) { field("BaseValue", BaseValue); }

void CarsValues::Turbo::fields(XmlFields& field) {
  field("Power", Power);
  field("Angle", Angle);
  field("MaxValue", MaxValue);
  field("Value", Value);
  field("UsageValue", UsageValue);
  field("RestoreTime", RestoreTime);
}

void CarsValues::Engine::fields(XmlFields& field) {
  field("MaxSpeed", MaxSpeed);
  field("Torque", Torque);
}

void CarsValues::Suspansion::fields(XmlFields& field) {
  field("BodyMass", BodyMass);
  field("WheelMass", WheelMass);
  field("SpringMass", SpringMass);
  field("Distance", Distance);
  field("Frequency", Frequency);
  field("Damping", Damping);
  field("WheelsFriction", WheelsFriction);
  field("RotationAcceleration", RotationAcceleration);
}

void CarsValues::Rocket::fields(XmlFields& field) {
  field("FlyTime", FlyTime);
  field("AngularSpeed", AngularSpeed);
  field("Speed", Speed);
  field.unlessEmpty("spriteName", spriteName);
  field("number", number);
  field("dmg", dmg);
}

void CarsValues::Rockets::fields(XmlFields& field) {
  field("Distance", Distance);
  field("MaxValue", MaxValue);
  field("Value", Value);
  field("StartPower", StartPower);
  field("PauseTime", PauseTime);
  field("_Rocket", _Rocket);
}

void CarsValues::StartData::fields(XmlFields& field) {
  field("_health", _health);
  field("_turbo", _turbo);
  field("_engine", _engine);
  field("_suspansion", _suspansion);
  field("_rockets", _rockets);
  field("ramDefaultDamage", ramDefaultDamage);
}

} // namespace rivet::SerializableClasses
