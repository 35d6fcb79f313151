#pragma once

#include <functional>

namespace rivet::Car2DCompomentsNamespace {

/// A tank that keeps what does not fit as an overflow, and spends that first.
struct cBarrel {
  /// The most whole units that its float holds exactly: past it, taking or adding a few units is rounded away.
  static constexpr int kMostWhole = 1 << 24;

  /// Told how full it is, from 0 to 1, whenever the volume is written.
  std::function<void(float)> callback;
  float minVolume = 0;
  float maxVolume = 0;
  float volume = 0;
  float overVolume = 0;

  float Volume() const { return volume + overVolume; }
  /// Not clamped, and the overflow stays.
  void SetVolume(float value);
  /// Returns the total before, less the volume after.
  float Use(float value);
  void Restore(float value) { Use(-value); }
};

} // namespace rivet::Car2DCompomentsNamespace
