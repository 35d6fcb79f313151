#pragma once

#include <cstdint>

namespace rivet {

/// Gives the same numbers for a seed on every machine, which the standard distributions do not promise.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From 0 up to, but not including, 1.
  float unit() { return float(next() >> 40) / float(1 << 24); }
  float between(float low, float high) { return low + (high - low) * unit(); }

  /// From `low` up to, but not including, `end`; `low` when that range is empty.
  int integer(int low, int end) {
    return end > low ? int(low + std::int64_t(next() % std::uint64_t(std::int64_t(end) - low))) : low;
  }

  bool chance(float probability) { return unit() < probability; }

  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

private:
  std::uint64_t state_;
};

} // namespace rivet
