/*
 * Spends and refills by one calculation on the total, which is then split into volume and
 * overflow.
 */
#include "app/cBarrel.h"

#include <algorithm>

namespace rivet::Car2DCompomentsNamespace {

void cBarrel::SetVolume(float value) {
  volume = value;
  if (callback)
    callback(maxVolume > 0 ? volume / maxVolume : 0);
}

float cBarrel::Use(float value) {
  const float total = Volume();
  const float left = total - value;
  // With 10 of 10 and 2 over, using 3 leaves 9 and no overflow.
  overVolume = std::max(left - maxVolume, 0.0f);
  SetVolume(std::max(std::min(left, maxVolume), minVolume));
  return total - volume;
}

} // namespace rivet::Car2DCompomentsNamespace
