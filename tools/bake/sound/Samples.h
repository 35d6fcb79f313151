#pragma once

#include <cstddef>
#include <vector>

namespace rivet::bake {

constexpr int kSampleRate = 44100;

double fromDecibels(double decibels);

/// Audio in memory: interleaved, with 1 as full scale. Times are in seconds.
struct Samples {
  size_t channels = 1;
  std::vector<float> values;

  size_t frames() const { return values.size() / channels; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
  double peak() const;

  /// In LUFS, after ITU-R BS.1770. Mono counts as the same signal on two speakers, which is how it is played.
  double loudness() const;

  void amplify(double factor);

  /// Scales to this peak. Silence stays as it is.
  void normalise(double level);

  /// Mixes another sound with the same number of channels in, growing as needed.
  void add(const Samples& other, double at, double factor);

  /// The sound played like a tape whose speed passes smoothly through the given, evenly spaced values.
  Samples atSpeed(const std::vector<double>& speeds) const;

  /// Lets the sound die away as a struck thing does, by 60 dB in the given time.
  void decay(double time);

  /// Fades at constant power, so that one sound's end and the next one's start can overlap without a dip.
  void fade(double in, double out);

  void trimSilentEnd();

  /// Cuts to a length and mixes what rings on past it into the start, so that the end joins the start.
  void foldIntoLoop(double length);

  /// Rounds off the peaks so that none passes the ceiling; the quieter half of the range is untouched.
  void softClip(double ceiling);
};

} // namespace rivet::bake
