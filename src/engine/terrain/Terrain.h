#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/terrain/GroundLine.h"

namespace rivet {

struct Sprite;
struct SurfaceMaterial;

struct TerrainLook {
  /// Repeats both ways. It must be opaque.
  const Sprite* fill = nullptr;
  /// Repeats along the surface, which runs through its pivot.
  const Sprite* crust = nullptr;
  /// The fill is tinted more and more until it reaches this colour so far under the surface.
  Color deepTint = Color::hex(0x8c7480);
  float tintDepth = 16;
};

/// Marks a stretch of terrain, which may be switched on and off by itself. A stretch is a node with the fill and
/// the edge collider, and below it one with the crust.
class TerrainNode : public Component {};

/// The ground of a level. Its object must stay at the origin.
class Terrain : public Component {
public:
  explicit Terrain(GroundLine groundLine) : line(std::move(groundLine)) {}

  const GroundLine line;

  /// Adds the nodes as children, with the tag and the layer of its own object.
  void buildNodes(const TerrainLook& look, const std::shared_ptr<SurfaceMaterial>& material);
};

} // namespace rivet
