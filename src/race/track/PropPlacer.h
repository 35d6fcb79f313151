#pragma once

#include "race/track/Track.h"

namespace rivet {

class Object;
struct Location;

/// Builds the props and the coins that a track's sections ask for, under one parent. Mistakes throw ContentError.
class PropPlacer {
public:
  PropPlacer(const Track& track, const Location& location, Object& parent)
      : ground_(track.ground), location_(location), parent_(parent) {}

  void furnish(const Track::Section& section);
  /// One prop with these parameters, upright and exactly there.
  void place(const std::string& name, Vec2 position, const DataNode& parameters);

  /// The x of everything placed near the ground, but for the coins.
  const std::vector<float>& occupied() const { return occupied_; }

private:
  void put(const std::string& name, const DataNode& entry, const Track::Section& section);
  void putCoins(const DataNode& entry, const Track::Section& section);
  void fillPool(const Track::Section& section);
  void build(const std::string& name, Vec2 position, float angle, const DataNode& entry);

  const GroundLine& ground_;
  const Location& location_;
  Object& parent_;
  std::vector<float> occupied_;
};

} // namespace rivet
