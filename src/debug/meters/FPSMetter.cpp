/*
 * Counts frames in a routine and shows the last and the mean rate on a button. Show and a press
 * both go through FPS(), which clears the numbers and replaces the routine.
 */
#include "debug/meters/FPSMetter.h"

#include "app/Singleton.h"
#include "engine/core/PictureTime.h"
#include "engine/immediate/Immediate.h"

#include <fmt/core.h>

namespace rivet::Velbrin::DebugModule::FPS {
namespace {

constexpr float kSecondsBetweenReadings = 0.5f;

} // namespace

FPSMetter& FPSMetter::instance() { return lastingInstance<FPSMetter>("_fps metter instance"); }

void FPSMetter::Show(bool active) {
  instance().object().setActive(active);
  if (active)
    instance().FPS();
}

void FPSMetter::Destroy() { instance().object().destroy(); }

void FPSMetter::FPS() {
  // The old routine goes first, or two would write the same fields.
  fpsEnumerator.stop();
  FramesPerSec = FramesPerLev = 0;
  fpsEnumerator = start(measure());
}

void FPSMetter::onUpdate() {
  if (immediate::button(immediate::area(0, 30, 100, 100), fmt::format("{0} / {1}", FramesPerSec, FramesPerLev)))
    FPS();
}

Routine FPSMetter::measure() {
  // The mean is of whole readings: 60 and then 51 give 111 / 2 = 55.
  for (int count = 1, sum = 0;; ++count) {
    int frames = 0;
    double realSeconds = 0;
    // World time decides when a reading ends, but picture time divides it: 30 frames in 0.5 real
    // seconds give 60. While the world's delta is 0, no reading ends.
    for (float waited = 0; waited < kSecondsBetweenReadings; ++frames) {
      waited += world().time.delta();
      co_await nextFrame();
      realSeconds += service<PictureTime>().seconds;
    }
    FramesPerSec = int(std::lrint(frames / realSeconds));
    sum += FramesPerSec;
    FramesPerLev = sum / count;
  }
}

} // namespace rivet::Velbrin::DebugModule::FPS
