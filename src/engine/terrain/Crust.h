#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/terrain/GroundLine.h"

namespace rivet {

/// Bends a repeating strip along a ground line, which must outlive it.
class Crust {
public:
  explicit Crust(const GroundLine& line);

  /// The strip between two of the line's points. It joins those of its neighbours without a seam.
  Mesh mesh(std::size_t first, std::size_t last, const Sprite& sprite) const;

private:
  /// The points at a distance along the line: the strip's upper edge, the surface and the strip's lower edge.
  using Rib = std::array<Vec2, 3>;

  Vec2 pointAt(float distance) const;
  /// Of the line as a whole within `reach` of the place.
  Vec2 normalAt(float distance, float reach) const;
  Rib ribAt(float distance, const Rect& strip) const;

  const std::vector<Vec2>& points_;
  std::vector<float> distances_;
};

} // namespace rivet
