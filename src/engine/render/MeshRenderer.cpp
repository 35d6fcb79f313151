/*
 * Keeps a mesh of indexed triangles, caches the box round it in the object's coordinates, and
 * hands the batcher its points placed, tinted and mapped onto the sprite.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace rivet {

void Mesh::addPolygon(std::span<const Point> corners) {
  // Indices count from the start of the whole mesh. Four corners added to 10 points give the fan
  // 10, 11, 12 and 10, 12, 13; fewer than three corners add no triangle.
  const int first = int(points.size());
  points.insert(points.end(), corners.begin(), corners.end());
  for (int i = 2; i < std::ssize(corners); ++i)
    indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Mesh::clear() {
  points.clear();
  indices.clear();
}

Mesh& MeshRenderer::editMesh() {
  // Dropped before the caller changes anything. An edit made through a kept reference after bounds
  // has run would leave the old box in use.
  localBounds_.reset();
  return mesh_;
}

Rect MeshRenderer::bounds() const {
  if (!localBounds_) {
    // Begins at the first point, since beginning at the origin would stretch the box to it.
    Rect box = mesh_.points.empty() ? Rect{} : Rect::around(mesh_.points.front().position, {});
    for (const Mesh::Point& point : mesh_.points)
      box = box.united({point.position, point.position});
    localBounds_ = box;
  }
  return toWorld(*localBounds_);
}

void MeshRenderer::draw(Batcher& batcher, const View& view) const {
  const Placement placement = view.place(object().pose());
  const Texture* texture = sprite ? &sprite->texture() : nullptr;
  const Rect uv = sprite ? sprite->uv() : Rect{};
  std::vector<Vertex> vertices;
  vertices.reserve(mesh_.points.size());
  for (const Mesh::Point& point : mesh_.points)
    vertices.push_back({placement(point.position), Pixel::from(point.color * color),
                        uv.min + uv.size() * Vec2{point.uv.x, 1 - point.uv.y}});
  batcher.triangles(texture, vertices, mesh_.indices);
}

} // namespace rivet
