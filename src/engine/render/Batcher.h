#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <span>

namespace rivet {

class RenderTarget;
class Texture;
struct Sprite;

/// `Opaque` ignores alpha and is by far the cheapest: use it for whatever covers much of the screen.
enum class Blend { Alpha, Additive, Opaque };

struct Vertex {
  Vec2 position;
  Pixel color;
  /// 0..1 over the texture, y down.
  Vec2 uv;
};

/// Maps some plane of the caller's, with y up, to pixels.
struct Placement {
  Vec2 origin{};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, -1};

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

struct DrawStats {
  int drawCalls = 0;
  /// The area painted, in screens, whatever the texels' alpha: what a rasteriser fills.
  float overdraw = 0;
};

/// Draws in call order, in pixels with (0, 0) at the top left and y down. What shares a texture, a blend and a
/// clip goes out as one draw call, unless something that overlaps it has to be drawn in between.
class Batcher {
public:
  explicit Batcher(RenderTarget& target);

  Vec2 size() const;
  /// Applies to all that follows. Put `Blend::Alpha` back when done.
  void setBlend(Blend blend);
  /// Nothing is drawn outside the rectangles that are pushed.
  void pushClip(const Rect& pixels);
  void popClip();
  const Rect& clip() const { return clips_.back(); }

  /// Without a texture the vertices' colours alone are drawn.
  void triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  /// The corners in order round the quad.
  void quad(const Texture* texture, const std::array<Vertex, 4>& corners);
  void fill(const Rect& pixels, Color color);

  // In these, `area` is in the placement's plane.

  void fill(const Rect& area, const Placement& placement, Color color);
  /// Stretches `texels` (y down) of a texture over the area.
  void texture(const Texture& texture, const Rect& texels, const Rect& area, const Placement& placement, Color color);
  /// Stretches the whole picture over the area: pass `sprite.area()` for its own size and pivot.
  void sprite(const Sprite& sprite, const Rect& area, const Placement& placement, Color color = kWhite);
  /// Only the `part` (0..1 of the area, y up) of the same: a bar that fills.
  void spritePart(const Sprite& sprite, const Rect& area, const Rect& part, const Placement& placement, Color color);
  /// Only a convex polygon, or a fan round its first point, (0..1 of the area, y up) of the same: a radial fill.
  void spriteFan(const Sprite& sprite, const Rect& area, std::span<const Vec2> fan, const Placement& placement,
                 Color color);
  /// In nine slices. The borders have their own size times `borderScale`, and shrink where the area is too small.
  void sliced(const Sprite& sprite, const Rect& area, const Placement& placement, Color color = kWhite,
              float borderScale = 1);
  /// Repeats it over the area, each copy `tileSize` large, with one copy's lower left corner at `anchor`.
  void tiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Vec2 anchor, const Placement& placement,
             Color color = kWhite);

  /// Sends what is gathered to the target.
  void flush();
  /// Counts a whole screen painted by other means, such as a clear.
  void countScreen() { stats_.overdraw += 1; }
  const DrawStats& stats() const { return stats_; }

private:
  /// One draw call in the making.
  struct Group {
    const Texture* texture;
    Blend blend;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// Round each thing in it.
    std::vector<Rect> boxes;
  };

  Group& groupFor(const Texture* texture, const Rect& box);
  void countArea(const Group& group);

  RenderTarget& target_;
  Blend blend_ = Blend::Alpha;
  std::vector<Rect> clips_;
  std::vector<Group> groups_;
  DrawStats stats_;
};

} // namespace rivet
