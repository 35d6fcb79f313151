/*
 * Cuts the ground line into runs of points and gives each run a child object with an edge collider
 * and, where the look has sprites for them, a fill and a crust.
 */
#include "engine/terrain/Terrain.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Crust.h"
#include "engine/terrain/GroundFill.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr float kNodeWidth = 16;

} // namespace

void Terrain::buildNodes(const TerrainLook& look, const std::shared_ptr<SurfaceMaterial>& material) {
  const std::vector<Vec2>& points = line.points();
  // For the first run `first - 1` wraps round to the largest index, so it fails the test just as
  // an index past the end does, and the collider gets no neighbour there.
  const auto neighbour = [&](std::size_t i) { return i < points.size() ? std::optional(points[i]) : std::nullopt; };
  const Crust crust(line);
  for (std::size_t first = 0, last = 0; first + 1 < points.size(); first = last) {
    // Points 5 apart from 0 on give a first node from 0 to 20, and the next one starts at 20. Only
    // the last node may be narrower than `kNodeWidth`.
    while (last + 1 < points.size() && points[last].x - points[first].x < kNodeWidth)
      ++last;
    const std::span stretch = std::span(points).subspan(first, last - first + 1);

    // The node itself stays at the origin, so that neighbours hold the very same numbers for the point they share.
    Object& node = object().addChild(fmt::format("node_{:.0f}", points[first].x));
    node.tag = object().tag;
    node.layer = object().layer;
    node.add<TerrainNode>();
    node.add<EdgeCollider>(std::vector(stretch.begin(), stretch.end()), neighbour(first - 1), neighbour(last + 1))
        .material = material;
    if (look.fill)
      node.add<GroundFill>(line, stretch, look);
    if (look.crust) {
      Object& top = node.addChild("crust");
      top.add<TerrainNode>();
      MeshRenderer& renderer = top.add<MeshRenderer>();
      renderer.sprite = look.crust;
      renderer.editMesh() = crust.mesh(first, last, *look.crust);
    }
  }
}

} // namespace rivet
