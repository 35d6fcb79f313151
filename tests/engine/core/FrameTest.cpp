#include "support/WorldTest.h"

namespace rivet {
namespace {

class FrameTest : public WorldTest {
protected:
  /// Subscribes to every system, the last first, so that an order made by subscribing would come out reversed.
  void recordAll() {
    for (std::size_t i = kSystemCount; i-- > 0;)
      world().system(System(i)).add(this, [this, i] { ran.push_back(System(i)); });
  }

  std::vector<System> ran;
};

TEST_F(FrameTest, SystemsRunInTheFramesOrderWhicheverSubscribedFirst) {
  recordAll();
  runFrames();
  using enum System;
  EXPECT_THAT(ran, testing::ElementsAre(Input, Network, Reminders, Programs, Pointer, Physics, DebugPages, Visibility,
                                        Glyphs, Drawing));
  EXPECT_TRUE(std::ranges::is_sorted(ran, {}, phaseOf));
}

TEST_F(FrameTest, PhysicsIsLeftOutWhileTimeStandsStill) {
  recordAll();
  world().time.scale = 0;
  runFrames();
  EXPECT_THAT(ran, testing::Not(testing::Contains(System::Physics)));
  EXPECT_EQ(ran.size(), kSystemCount - 1);
}

} // namespace
} // namespace rivet
