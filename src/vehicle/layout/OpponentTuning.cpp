#include "vehicle/layout/OpponentTuning.h"

#include "engine/core/DataNode.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/skin/BodySkin.h"

namespace rivet {
namespace {

/// The wheel of all but the bosses.
constexpr float kUsualWheelRadius = 0.95f;
constexpr float kTurboFrames = 25;
/// The set-up gives each damageable part the template's health, and the difficulty step then gives each part the
/// total. So the template holds a quarter of what the opponent is to race with.
constexpr float kRaceHealthPerTemplateHealth = float(skin::kBodyParts * skin::kBodyParts);
/// More compact than the player's, or the heavier body would hold a wheelie after every leap.
constexpr MassSpread kBodyMassSpread{.centre = {0, -0.2f}, .radius = 0.55f};

Pool::Scraps flameOf(int location, bool boss) {
  using enum Pool::Scraps;
  constexpr std::array usual{enemyTurbo1, enemyTurbo2, enemyTurbo3, enemyTurbo4, enemyTurbo5};
  constexpr std::array bosses{enemyTurbo1Boss, enemyTurbo2Boss, enemyTurbo3Boss, enemyTurbo4Boss, enemyTurbo5};
  const auto index = std::size_t(location - 1);
  return index < usual.size() ? (boss ? bosses : usual)[index] : scrap7;
}

} // namespace

OpponentTuning OpponentTuning::load(std::string_view templateName) {
  const DataNode file = DataNode::load(kFile);
  return read(file, templateName);
}

OpponentTuning OpponentTuning::read(const DataNode& file, std::string_view templateName) {
  file.allowOnly({"location", "kind"});
  const std::string_view number = templateName.substr(templateName.size() - 3, 1);
  const DataNode& place = file["location"][number];
  const DataNode& kind = file["kind"][templateName.substr(templateName.size() - 1)];
  place.allowOnly({"speed", "health", "boss_health", "rocket_damage"});
  kind.allowOnly({"boss", "speed", "health", "weight", "turbo_power", "turbo_hour", "turbo_rest", "rocket_damage",
                  "volley", "rocket_rest"});
  const auto product = [&](std::string_view key) { return place.get<float>(key) * kind.get<float>(key); };
  const bool boss = kind.get("boss", false);
  return {.location = number.front() - '0',
          .boss = boss,
          .speed = product("speed"),
          .health = product("health") * (boss ? place.get("boss_health", 1.0f) : 1.0f),
          .weight = kind.get<float>("weight"),
          .turboPower = kind.get<float>("turbo_power"),
          .turboHour = kind.get<float>("turbo_hour"),
          .turboRest = kind.get<float>("turbo_rest"),
          .rocketDamage = product("rocket_damage"),
          .rocketsInVolley = kind.get<float>("volley"),
          .rocketRest = kind.get<float>("rocket_rest")};
}

void OpponentTuning::applyTo(Car2DAIController& opponent, float wheelRadius) const {
  opponent.isBoss = boss;
  opponent.maxVelocityX = 55;
  opponent.HealthModule.Value = opponent.HealthModule.MaxValue = health / kRaceHealthPerTemplateHealth;
  opponent.EngineModule.MaxSpeed = toDegrees(speed / wheelRadius);
  opponent.EngineModule.Torque = 160 * weight * wheelRadius / kUsualWheelRadius;

  auto& suspension = opponent.SuspensionModule;
  // One that comes back into view starts from a push on its body alone, which must be enough to rejoin the race.
  suspension.BodyMass = 300 * weight;
  suspension.WheelMass = 58 * weight;
  suspension.SpringMass = 30 * weight;
  opponent.object().get<PhysicsBody>()->setMassSpread(kBodyMassSpread);
  suspension.Distance = wheelRadius / kUsualWheelRadius;
  suspension.MaxFriquency = 4.6f;
  suspension.Damping = 0.8f;
  suspension.WheelsFriction = 2.2f;
  suspension.RotationAcceleration = 260;

  opponent.Turbo.turboScrap = flameOf(location, boss);
  opponent.Turbo.Power = turboPower;
  opponent.Turbo.Angle = turboHour;
  opponent.Turbo.barrel.MaxValue = kTurboFrames;
  opponent.Turbo.barrel.Restore = true;
  opponent.Turbo.barrel.RestoreTime = turboRest;

  opponent.Radius = 30;
  auto& launcher = opponent.WeaponModule;
  launcher.SpriteName = "game_rocket_enemy";
  launcher.dmg = rocketDamage;
  launcher.RocketNum = rocketsInVolley;
  launcher.Speed = 45;
  launcher.AngularSpeed = 9;
  // The store is also the stock of rockets, so it holds a whole volley.
  launcher.barrel.MaxValue = rocketsInVolley;
  launcher.barrel.Value = 1;
  launcher.barrel.Restore = true;
  launcher.barrel.RestoreTime = rocketRest * rocketsInVolley;
}

} // namespace rivet
