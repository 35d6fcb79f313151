#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rivet {

using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }
constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Never overshoots: `t` is clamped to 0..1.
template <class T> constexpr T lerpClamped(const T& from, const T& to, float t) {
  return from + (to - from) * clamp01(t);
}

/// Where `value` lies between `from` and `to`, as 0..1.
constexpr float inverseLerp(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}

constexpr float moveTowards(float value, float target, float maxStep) {
  return value + std::clamp(target - value, -maxStep, maxStep);
}

/// The same direction as an angle in -180..180.
inline float signedAngle(float degrees) { return std::remainder(degrees, 360.0f); }

/// The same direction as an angle in 0..360.
inline float positiveAngle(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 direction(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

inline float angleOf(Vec2 v) { return toDegrees(std::atan2(v.y, v.x)); }
inline Vec2 rotated(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }
inline Vec2 rotated(Vec2 v, float degrees) { return rotated(v, direction(degrees)); }

/// Zero for a vector too short to have a direction.
inline Vec2 normalizedOrZero(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Touching edges count.
  bool overlaps(const Rect& r) const {
    return r.min.x <= max.x && r.max.x >= min.x && r.min.y <= max.y && r.max.y >= min.y;
  }
  /// Some area in common; touching edges do not count.
  bool sharesArea(const Rect& r) const {
    const Vec2 low = glm::max(min, r.min), high = glm::min(max, r.max);
    return low.x < high.x && low.y < high.y;
  }
  Rect united(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
  Rect intersected(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  /// Larger by `by` on every side.
  Rect grown(float by) const { return {min - by, max + by}; }
  bool operator==(const Rect&) const = default;
};

} // namespace rivet
