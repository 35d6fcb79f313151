/*
 * Checks the easing curves on their own, then runs animations frame by frame on a dial whose angle
 * tells how far a clip has got. The fixture's clip turns it by 60 degrees in 60 frames, so the
 * angles can be read as frame counts.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

class AnimationTest : public WorldTest {
protected:
  Object& dial = addObject("dial");
  /// One degree a frame.
  Clip turn = Clip().angle(dial, {{0, 0}, {1, 60, Ease::Linear}});
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack, Ease::OutBounce}) {
    EXPECT_NEAR(eased(ease, 0), 0, 1e-6) << int(ease);
    EXPECT_NEAR(eased(ease, 1), 1, 1e-6) << int(ease);
    // Samples 0.001 apart may differ by 0.01 at most, which allows a slope of 10 but no jump.
    for (float t = 0; t < 1; t += 0.001f)
      ASSERT_NEAR(eased(ease, t), eased(ease, t + 0.001f), 0.01) << int(ease) << " at " << t;
  }
}

TEST_F(AnimationTest, ASwitchTurnsRoundMidwayAndRunsUnderAPause) {
  world().time.scale = 0;
  Animator& animator = dial.add<Animator>().addSwitch("is_ON", turn);
  animator.setFlag("is_ON", true);
  runFrames(30);
  animator.setFlag("is_ON", false);
  runFrames(10);
  EXPECT_NEAR(dial.angle(), 20, 0.01);
  animator.setFlag("is_ON", true);
  // Thirty frames on and ten back left 20 degrees; 45 more would make 65, but the clip stops at
  // its end.
  runFrames(45);
  EXPECT_EQ(animator.state(), "on");
  EXPECT_EQ(dial.angle(), 60);
}

TEST_F(AnimationTest, AOneShotRestartsAtEachTrigger) {
  Animator& animator = dial.add<Animator>().addOneShot("go", turn);
  runFrames(5);
  EXPECT_EQ(dial.angle(), 0);
  for (int i = 0; i < 2; ++i) {
    animator.fire("go");
    runFrames(10);
    EXPECT_NEAR(dial.angle(), 10, 0.01);
  }
}

TEST_F(AnimationTest, OnlyTheLastPlayGetsItsEndCall) {
  std::string ends;
  ClipPlayer& player = dial.add<ClipPlayer>().addClip("turn", turn);
  player.play("turn", Direction::Forwards, [&] { ends += "open"; });
  runFrames(20);
  // Cuts the first play short at 20 degrees, so its end call is dropped; 22 frames are enough to
  // run back.
  player.play("turn", Direction::Backwards, [&] { ends += "closed"; });
  runFrames(22);
  EXPECT_EQ(ends, "closed");
  EXPECT_EQ(dial.angle(), 0);
}

} // namespace
} // namespace rivet
