/*
 * Gathers frame rates in onUpdate, while a routine turns them into text and colour at intervals
 * and clears the sums. The window is drawn in each update from the latest text.
 */
#include "debug/meters/HUDFPS.h"

#include "engine/core/PictureTime.h"
#include "engine/core/World.h"
#include "engine/immediate/Immediate.h"
#include "engine/ui/Theme.h"

#include <fmt/core.h>

namespace rivet::Velbrin::DebugModule::FPS {
namespace {

constexpr float kSmoothRate = 50;
constexpr float kPoorRate = 30;
constexpr int kMostDecimals = 10;

} // namespace

// The limits fall on different sides: 50 is already green, 30 is still red.
Color HUDFPS::colorOf(float rate) { return rate >= kSmoothRate ? ui::kGreen : rate > kPoorRate ? ui::kGold : ui::kRed; }

void HUDFPS::onUpdate() {
  // Pictures a second, whatever the time scale: a slow motion would otherwise read as a slow machine.
  accum += 1 / service<PictureTime>().seconds;
  ++frames;

  const float height = float(world().screenSize.y);
  const Color tint = updateColor ? color : kWhite;
  // Only the corner survives from a drag; the size is worked out again.
  startRect.max = startRect.min + Vec2{height / 5, height / 10};
  startRect = immediate::window(0, startRect, tint, allowDrag);
  immediate::label(startRect, sFPS + " FPS\n" + sFPSavr + " AVR", std::floor(height / 30), tint);
}

Routine HUDFPS::takeReadings() {
  for (int count = 1;; ++count) {
    // This is the mean of the frames' rates, not frames over time: 0.01 s and 0.04 s give (100 +
    // 25) / 2 = 62.5. Without frames it is 0, which still counts in the average.
    const float rate = frames > 0 ? float(accum / frames) : 0;
    iFPStotal += int(rate);
    sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, kMostDecimals));
    sFPSavr = std::to_string(iFPStotal / count);
    color = colorOf(rate);
    accum = 0;
    frames = 0;
    co_await waitSeconds(frequency);
  }
}

} // namespace rivet::Velbrin::DebugModule::FPS
