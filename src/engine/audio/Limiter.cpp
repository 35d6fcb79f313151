#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace rivet {

namespace {

/// Below the knee nothing is changed; from there the output bends towards the ceiling.
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.95f;
/// For each sample. At 44.1 kHz the envelope halves in 0.1 s, and the level crosses its range in 0.05 s.
constexpr float kRelease = 0.99985f;
constexpr float kLevelStep = 0.00045f;

float gainFor(float envelope) {
  constexpr float kRoom = kCeiling - kKnee;
  return envelope <= kKnee ? 1 : (kKnee + kRoom * std::tanh((envelope - kKnee) / kRoom)) / envelope;
}

} // namespace

void Limiter::process(std::span<float> samples, float level) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    envelope_ = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), envelope_ * kRelease, kKnee});
    level_ += std::clamp(level - level_, -kLevelStep, kLevelStep);
    const float gain = gainFor(envelope_) * level_;
    samples[i] *= gain;
    samples[i + 1] *= gain;
  }
}

} // namespace rivet
