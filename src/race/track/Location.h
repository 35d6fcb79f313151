#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace rivet {

class DataNode;

/// What the tracks of one location are made of: config/locations/N.toml.
struct Location {
  /// A picture that hangs in the sky. Its place is a share of the view, from the lower left.
  struct SkyPiece {
    std::string sprite;
    Vec2 place;
    float scale;
    /// Views a second of its own movement, which also makes it scroll with the camera.
    float drift;
  };

  int number = 1;

  std::string fill;
  std::string crust;
  Color deepTint;
  float friction = 1;
  /// Repeated along the floor of a pit.
  std::string pitFloor;

  /// The sprites of the two gates; empty where props stand in for them.
  std::string startGate;
  std::string finishGate;
  /// Props that every track gets at its start and its finish.
  std::vector<std::string> startProps;
  std::vector<std::string> finishProps;

  /// Scattered behind the track: large pieces where the ground is level, and small ones anywhere.
  std::vector<std::string> decorations;
  std::vector<std::string> details;
  /// Sets both back from the things that a truck can hit.
  Color decorationTint;

  std::vector<SkyPiece> sky;
  /// What the backdrop's lowest strip ends in.
  Color plain;

  Color waterSurface;
  Color waterDeep;
  Color dust;

  /// Throws ContentError, also for a key that it does not know and for a sprite or prop that does not exist.
  static Location load(int number);
  static Location read(const DataNode& file, int number);

  /// One of its own sprites: "w3_block" for "block".
  std::string sprite(std::string_view name) const;
};

} // namespace rivet
