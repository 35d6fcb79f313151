#pragma once

#include "engine/core/Math.h"

namespace rivet::ui {

/// The screen is at least this large in layout units: 1280 x 960 at 4:3, 1680 x 720 at 21:9. The y axis points up.
inline constexpr Vec2 kDesignSize{1280, 720};

/// A rectangle within its parent's. Each corner is an anchor (0..1 across the parent) plus an offset.
/// Make one with the functions below.
struct Place {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 offsetMin{};
  Vec2 offsetMax{};
  /// The point, 0..1 across the rectangle, about which the object scales and turns.
  Vec2 pivot{0.5f, 0.5f};

  /// Measured from the parent's centre.
  Rect within(Vec2 parentSize) const {
    return {(anchorMin - 0.5f) * parentSize + offsetMin, (anchorMax - 0.5f) * parentSize + offsetMax};
  }
  Place moved(Vec2 by) const { return {anchorMin, anchorMax, offsetMin + by, offsetMax + by, pivot}; }
  Place pivoted(Vec2 newPivot) const { return {anchorMin, anchorMax, offsetMin, offsetMax, newPivot}; }
  /// Narrower by `x` on the left and the right, and by `y` at the top and the bottom.
  Place inset(float x, float y) const {
    return {anchorMin, anchorMax, offsetMin + Vec2{x, y}, offsetMax - Vec2{x, y}, pivot};
  }
};

/// Its centre lies `offset` from the `anchor` (0..1) of the parent.
inline Place at(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, offset - size / 2.0f, offset + size / 2.0f};
}

/// Its own `anchor` point lies `offset` from the parent's.
inline Place aligned(Vec2 anchor, Vec2 offset, Vec2 size) { return at(anchor, offset + (0.5f - anchor) * size, size); }

inline Place centre(Vec2 offset, Vec2 size) { return at({0.5f, 0.5f}, offset, size); }
/// Centred. It is also all that a child of a row, column or grid needs.
inline Place sized(Vec2 size) { return centre({}, size); }

// `gap` is the distance inwards from the named edges. Along an edge it is the offset from the middle, right or up.

inline Place topLeft(Vec2 gap, Vec2 size) { return aligned({0, 1}, {gap.x, -gap.y}, size); }
inline Place top(Vec2 gap, Vec2 size) { return aligned({0.5f, 1}, {gap.x, -gap.y}, size); }
inline Place topRight(Vec2 gap, Vec2 size) { return aligned({1, 1}, -gap, size); }
inline Place left(Vec2 gap, Vec2 size) { return aligned({0, 0.5f}, gap, size); }
inline Place right(Vec2 gap, Vec2 size) { return aligned({1, 0.5f}, {-gap.x, gap.y}, size); }
inline Place bottomLeft(Vec2 gap, Vec2 size) { return aligned({0, 0}, gap, size); }
inline Place bottom(Vec2 gap, Vec2 size) { return aligned({0.5f, 0}, gap, size); }
inline Place bottomRight(Vec2 gap, Vec2 size) { return aligned({1, 0}, {-gap.x, gap.y}, size); }

/// The whole parent, less the margins.
inline Place stretch(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}};
}
inline Place stretch(float margin = 0) { return stretch(margin, margin, margin, margin); }

// Bands along the whole of one edge, `gap` away from it.

inline Place topBand(float gap, float height) { return {{0, 1}, {1, 1}, {0, -gap - height}, {0, -gap}}; }
inline Place bottomBand(float gap, float height) { return {{0, 0}, {1, 0}, {0, gap}, {0, gap + height}}; }
inline Place leftBand(float gap, float width) { return {{0, 0}, {0, 1}, {gap, 0}, {gap + width, 0}}; }
inline Place rightBand(float gap, float width) { return {{1, 0}, {1, 1}, {-gap - width, 0}, {-gap, 0}}; }

} // namespace rivet::ui
