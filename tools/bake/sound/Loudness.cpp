/*
 * Measures loudness by filtering each channel, summing its power into overlapping blocks and
 * averaging the blocks that pass two gates.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>

namespace rivet::bake {
namespace {

// A second-order filter whose z1 and z2 carry over between samples, so each channel needs a fresh
// copy.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// The two stages of K-weighting at 44.1 kHz.
constexpr Biquad kHeadShelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
// The first three coefficients add up to 0, so a constant offset is removed.
constexpr Biquad kLowCut{1, -2, 1, -1.98916967, 0.98919904};

constexpr size_t kFramesPerStep = kSampleRate / 10;
constexpr size_t kStepsPerBlock = 4;

/// The weighted power of each 400 ms block, taken every 100 ms.
std::vector<double> blockPowers(const Samples& samples) {
  // The max keeps the unsigned subtraction from wrapping: under 100 ms it gives 4 - 4 + 1 = 1
  // block. Whatever a block lacks at the end counts as silence.
  std::vector<double> blocks(std::max(samples.frames() / kFramesPerStep + 1, kStepsPerBlock) - kStepsPerBlock + 1);
  const double weight = 2.0 / static_cast<double>(samples.channels * kFramesPerStep * kStepsPerBlock);
  for (size_t channel = 0; channel < samples.channels; ++channel) {
    Biquad first = kHeadShelf, second = kLowCut;
    for (size_t frame = 0; frame < samples.frames(); ++frame) {
      const double value = second(first(samples.values[frame * samples.channels + channel]));
      const size_t step = frame / kFramesPerStep;
      // A frame in step 5 belongs to the blocks that start at steps 2, 3, 4 and 5.
      for (size_t back = 0; back < kStepsPerBlock && back <= step; ++back)
        if (step - back < blocks.size())
          blocks[step - back] += value * value * weight;
    }
  }
  return blocks;
}

double meanAbove(const std::vector<double>& powers, double gate) {
  double sum = 0;
  int count = 0;
  for (const double power : powers)
    if (power > gate) {
      sum += power;
      ++count;
    }
  // Falling back to the gate avoids 0 / 0 and a logarithm of 0.
  return count > 0 ? sum / count : gate;
}

} // namespace

double Samples::loudness() const {
  constexpr double kSilenceGate = 1e-7;
  const auto powers = blockPowers(*this);
  // The inner mean sets the second gate, 10 dB below the blocks that are not silent.
  return -0.691 + 10 * std::log10(meanAbove(powers, meanAbove(powers, kSilenceGate) / 10));
}

} // namespace rivet::bake
