/*
 * Runs the pacer on a made-up clock, with pictures of several lengths, and counts the frames.
 */
#include "engine/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace rivet {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, KeepsSixtyFramesASecondDownToFifteenPictures) {
  const struct {
    std::chrono::microseconds picture;
    int framesInTenSeconds;
  } cases[] = {{1ms, 600}, {16667us, 600}, {20ms, 600}, {60ms, 600}, {100ms, 400}};
  // At 100 ms there are 100 pictures in ten seconds, and each may catch up by at most 4 frames:
  // 400.
  for (const auto& [picture, expected] : cases) {
    const FramePacer::Clock::time_point start{};
    FramePacer pacer(start);
    int frames = 0;
    for (auto now = start; now < start + 10s; now = std::max(now + picture, pacer.due()))
      frames += pacer.takeFrames(now);
    EXPECT_NEAR(frames, expected, 4) << picture.count();
  }
}

} // namespace
} // namespace rivet
