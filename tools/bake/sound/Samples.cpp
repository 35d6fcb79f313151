/*
 * The arithmetic behind the sound tools, working on interleaved values. Apart from atSpeed, which
 * returns a new sound, the operations change the samples in place. Times are turned into frames
 * first, then into values by the channel count, so that channels stay aligned.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace rivet::bake {
namespace {

size_t framesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double quarterSine(double progress) { return progress >= 1 ? 1 : std::sin(progress * std::numbers::pi / 2); }

// Eases between neighbouring speeds with a smoothstep: {1, 2, 4} at progress 0.25 lies halfway
// from 1 to 2 and gives 1.5. The list must not be empty.
double speedAt(const std::vector<double>& speeds, double progress) {
  const double position = std::min(progress, 1.0) * static_cast<double>(speeds.size() - 1);
  const auto index = static_cast<size_t>(position);
  const double t = position - static_cast<double>(index);
  return std::lerp(speeds[index], speeds[std::min(index + 1, speeds.size() - 1)], t * t * (3 - 2 * t));
}

} // namespace

double fromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

double Samples::peak() const {
  float highest = 0;
  for (const float value : values)
    highest = std::max(highest, std::abs(value));
  return highest;
}

void Samples::amplify(double factor) {
  for (float& value : values)
    value *= static_cast<float>(factor);
}

void Samples::normalise(double level) {
  if (const double highest = peak(); highest > 0)
    amplify(level / highest);
}

void Samples::add(const Samples& other, double at, double factor) {
  const size_t start = framesIn(at) * channels;
  values.resize(std::max(values.size(), start + other.values.size()));
  for (size_t i = 0; i < other.values.size(); ++i)
    values[start + i] += other.values[i] * static_cast<float>(factor);
}

Samples Samples::atSpeed(const std::vector<double>& speeds) const {
  // The average speed over time, with the end values counted half as each borders one interval:
  // {1, 2, 4} gives (7 - 2.5) / 2 = 2.25. It predicts the result's length.
  const double inner = std::accumulate(speeds.begin(), speeds.end(), 0.0) - (speeds.front() + speeds.back()) / 2;
  const double meanSpeed = speeds.size() == 1 ? speeds[0] : inner / static_cast<double>(speeds.size() - 1);
  // Stopping before the last frame keeps the next one available for interpolation. Fewer than two
  // frames give an empty result.
  const double end = static_cast<double>(frames()) - 1;

  Samples result{channels, {}};
  for (double position = 0; position < end;) {
    const auto frame = static_cast<size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(frame));
    for (size_t i = frame * channels; i < (frame + 1) * channels; ++i)
      result.values.push_back(std::lerp(values[i], values[i + channels], between));
    position += speedAt(speeds, static_cast<double>(result.frames()) * meanSpeed / end);
  }
  return result;
}

void Samples::decay(double time) {
  // The drop per value, not per frame, hence the channel count.
  const double step = fromDecibels(-60 / (time * kSampleRate * static_cast<double>(channels)));
  double level = 1;
  for (float& value : values) {
    value *= static_cast<float>(level);
    level *= step;
  }
}

// The first and the last frame become 0. Both times must be above 0, or the progress there would
// be 0 / 0.
void Samples::fade(double in, double out) {
  const size_t count = frames();
  for (size_t i = 0; i < values.size(); ++i) {
    const size_t frame = i / channels;
    values[i] *= static_cast<float>(quarterSine(static_cast<double>(frame) / (in * kSampleRate)) *
                                    quarterSine(static_cast<double>(count - 1 - frame) / (out * kSampleRate)));
  }
}

void Samples::trimSilentEnd() {
  const double floor = peak() * fromDecibels(-50);
  // In pure silence the floor is 0 and everything goes.
  while (!values.empty() && std::abs(values.back()) <= floor)
    values.pop_back();
  values.resize(frames() * channels);
}

void Samples::foldIntoLoop(double length) {
  const size_t size = framesIn(length) * channels;
  for (size_t i = size; i < values.size(); ++i)
    values[i % size] += values[i];
  values.resize(size);
}

// The curve leaves the knee at slope 1, so there is no corner: with a ceiling of 1 the knee is
// 0.5, and a value of 1 becomes 0.5 + 0.5 * tanh(1) = 0.88.
void Samples::softClip(double ceiling) {
  const auto knee = static_cast<float>(ceiling / 2);
  for (float& value : values)
    if (std::abs(value) > knee)
      value = std::copysign(knee + knee * std::tanh(std::abs(value) / knee - 1), value);
}

} // namespace rivet::bake
