#pragma once

#include <span>

namespace rivet {

/// Turns a mix down just enough that it never reaches full scale, and lets it back up gently.
class Limiter {
public:
  /// Interleaved stereo, changed in place. The overall level glides towards `level`.
  void process(std::span<float> samples, float level);

private:
  float envelope_ = 0;
  float level_ = 1;
};

} // namespace rivet
