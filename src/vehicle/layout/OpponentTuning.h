#pragma once

#include <string_view>

namespace rivet {

class DataNode;

class Car2DAIController;

/// An opponent's figures, from its location's and its kind's entries in config/opponents.toml.
struct OpponentTuning {
  int location = 1;
  bool boss = false;
  /// Units a second on the flat, before the tenth that every opponent adds.
  float speed = 0;
  /// What it races with, over both its parts, before the difficulty step's few points.
  float health = 0;
  float weight = 1;
  float turboPower = 0;
  /// The push's direction on a clock face: 3 is straight ahead, and less makes a leap.
  float turboHour = 3;
  float turboRest = 0;
  float rocketDamage = 0;
  float rocketsInVolley = 1;
  float rocketRest = 0;

  /// By template name, such as "Car_Enemy_1_A". Throws ContentError.
  static constexpr std::string_view kFile = "config/opponents.toml";
  static OpponentTuning load(std::string_view templateName);
  /// One opponent's row of the whole file, as `load` reads it.
  static OpponentTuning read(const DataNode& file, std::string_view templateName);
  void applyTo(Car2DAIController& opponent, float wheelRadius) const;
};

} // namespace rivet
