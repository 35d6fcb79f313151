#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace rivet {

/// Debug and sanitizer builds refuse a value that is not finite, naming the object that was given it: the solver
/// would otherwise spread it to everything that touches that body, far from the code that made it.
#ifdef RIVETMAW_CHECKED
inline constexpr bool kCheckPhysicsInput = true;
#else
inline constexpr bool kCheckPhysicsInput = false;
#endif

inline void requireFinite(const Object& object, std::string_view what, float value) {
  if (kCheckPhysicsInput && !std::isfinite(value))
    throw std::invalid_argument(fmt::format("{}: its body was given a {} of {}", object.name, what, value));
}

inline void requireFinite(const Object& object, std::string_view what, Vec2 value) {
  if (kCheckPhysicsInput && !(std::isfinite(value.x) && std::isfinite(value.y)))
    throw std::invalid_argument(
        fmt::format("{}: its body was given a {} of ({}, {})", object.name, what, value.x, value.y));
}

} // namespace rivet
