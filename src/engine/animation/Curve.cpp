#include "engine/animation/Curve.h"

#include "engine/core/Math.h"

namespace rivet {
namespace {

float overshoot(float t) {
  constexpr float kPull = 1.7f;
  const float rest = t - 1;
  return 1 + rest * rest * ((kPull + 1) * rest + kPull);
}

/// A fall that takes one unit of time, then hops that each last half as long as the one before.
float bounce(float t) {
  const float time = t * 2.75f;
  if (time < 1)
    return time * time;
  const float halfHop = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
  const float fromPeak = time - (3 - 3 * halfHop);
  return 1 + fromPeak * fromPeak - halfHop * halfHop;
}

} // namespace

float eased(Ease ease, float t) {
  t = clamp01(t);
  switch (ease) {
  case Ease::In:
    return t * t;
  case Ease::Out:
    return t * (2 - t);
  case Ease::InOut:
    return t * t * (3 - 2 * t);
  case Ease::OutBack:
    return overshoot(t);
  case Ease::OutBounce:
    return bounce(t);
  case Ease::Step:
    return std::floor(t);
  case Ease::Linear:
    break;
  }
  return t;
}

} // namespace rivet
