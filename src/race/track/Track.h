#pragma once

#include "engine/core/DataNode.h"
#include "engine/terrain/GroundLine.h"

namespace rivet {

/// The shape of a race track, read from its file: see docs/adding-a-track.md. The start is at the origin.
class Track {
public:
  enum class Hollow { None, Gap, Pit, Pool };

  struct Section {
    /// Its table in the file, which holds its props too.
    DataNode entry;
    Hollow hollow;
    Vec2 from;
    Vec2 to;
    /// Of a hollow, below its near edge.
    float depth;

    float length() const { return to.x - from.x; }
  };

  std::vector<Section> sections;
  Vec2 finish;
  /// Where the run-out after the finish ends in a wall.
  Vec2 end;
  GroundLine ground;

  /// Throws ContentError.
  static Track read(const DataNode& file);
  /// From "tracks/<name>.toml".
  static Track load(std::string_view name);
};

} // namespace rivet
