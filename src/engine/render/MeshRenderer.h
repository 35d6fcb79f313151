#pragma once

#include "engine/render/Renderer.h"

namespace rivet {

struct Sprite;

/// Triangles in an object's own coordinates.
struct Mesh {
  struct Point {
    Vec2 position;
    /// 0..1 over the sprite's visible part, y up. It cannot repeat: cut the mesh where a pattern starts again.
    Vec2 uv{};
    Color color = kWhite;
  };

  std::vector<Point> points;
  std::vector<int> indices;

  /// The corners of a convex shape, in order round it.
  void addPolygon(std::span<const Point> corners);
  void addQuad(const Point& a, const Point& b, const Point& c, const Point& d) { addPolygon(std::array{a, b, c, d}); }
  void clear();
};

class MeshRenderer : public Renderer {
public:
  /// Null for plain colour.
  const Sprite* sprite = nullptr;

  const Mesh& mesh() const { return mesh_; }
  /// For changes within the current call: do not keep it.
  Mesh& editMesh();

  Rect bounds() const override;
  void draw(Batcher& batcher, const View& view) const override;

private:
  Mesh mesh_;
  mutable std::optional<Rect> localBounds_;
};

} // namespace rivet
