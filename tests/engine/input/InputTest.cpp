/*
 * Posts raw events and checks what the game sees of them frame by frame. Events wait until
 * runFrames takes them in, and a release that arrives with its press is held back for one frame.
 */
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, APressShorterThanAFrameIsStillSeenDownThenUp) {
  input().post(KeyEvent{Key::Escape, true});
  input().post(TouchEvent{0, TouchPhase::Began, {5, 5}});
  input().post(KeyEvent{Key::Escape, false});
  input().post(TouchEvent{0, TouchPhase::Ended, {6, 5}});
  runFrames();
  EXPECT_TRUE(input().held(Key::Escape));
  // Taking a press uses it up, so the second call finds none.
  EXPECT_TRUE(input().takePress(Key::Escape));
  EXPECT_FALSE(input().takePress(Key::Escape));
  EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Began);
  runFrames();
  EXPECT_TRUE(input().released(Key::Escape));
  EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Ended);
  runFrames();
  EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  std::vector<bool> notices;
  world().focusChanged.add([&](bool focused) { notices.push_back(focused); });
  input().post(KeyEvent{Key::Left, true});
  input().post(TouchEvent{3, TouchPhase::Began, {}});
  runFrames();
  EXPECT_EQ(input().tilt(), -1);

  input().post(FocusEvent{false});
  // A repeated loss of focus must not send a second notice.
  input().post(FocusEvent{false});
  runFrames();
  EXPECT_EQ(input().horizontal(), 0);
  // The touch is reported as cancelled and not ended, so it cannot pass for a tap.
  EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Cancelled);
  EXPECT_THAT(notices, testing::ElementsAre(false));
}

} // namespace
} // namespace rivet
