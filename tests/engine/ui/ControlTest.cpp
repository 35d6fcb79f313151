/*
 * Drives buttons, windows, toggles, sliders and lists with posted touches, keys and wheel turns,
 * then checks click counts and resting positions. Posted events take effect when frames run, so a
 * check made before that would still see the old state.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/InterfaceTest.h"

namespace rivet::ui {
namespace {

using ControlTest = InterfaceTest;

TEST_F(ControlTest, OnlyAnHonestReleaseClicks) {
  Button& go = countingButton(page);
  tap({0, 0});
  EXPECT_EQ(clicks, 1);

  // Four presses that must not count follow the one good tap: released outside, interrupted by
  // loss of focus, hidden while held, and made on a disabled button.
  drag({0, 0}, {400, 0});
  touch(TouchPhase::Ended, {400, 0});

  touch(TouchPhase::Began, {0, 0});
  input().post(FocusEvent{false});
  runFrames(2);
  input().post(FocusEvent{true});

  touch(TouchPhase::Began, {0, 0});
  go.object().setActive(false);
  touch(TouchPhase::Ended, {0, 0});
  go.object().setActive(true);

  go.setInteractable(false);
  EXPECT_EQ(go.face->sprite(), "ui_button_disabled");
  tap({0, 0});
  EXPECT_EQ(clicks, 1);

  go.setInteractable(true);
  EXPECT_EQ(go.face->sprite(), "ui_button_green");
  touch(TouchPhase::Began, {0, 0});
  go.object().destroy();
  runFrames();
  touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, TheBoundActionOutlivesListenersAndAThrowIsLogged) {
  Button& go = countingButton(page);
  go.action = [this] { clicks += 10; };
  // This replaces the counting listener but leaves action alone, so the tap gives 10 rather than
  // 11, and the exception ends up among the logged errors.
  go.setOnClick(this, [] { throw std::runtime_error("broken"); });
  tap({0, 0});
  EXPECT_EQ(clicks, 10);
  EXPECT_THAT(takeErrors(), testing::HasSubstr("broken"));
}

TEST_F(ControlTest, AWindowTakesPressesAndKeysOnlyWhileOpenEvenUnderAPause) {
  world().time.scale = 0;
  const Window frame = window(canvas(scenes().main(), "window", 1), {500, 400});
  int confirmations = 0;
  Button& confirm = iconButton(frame.body, "confirm", sized({80, 80}), Tone::Green, "icon_check");
  confirm.action = [&] { ++confirmations; };
  // Both buttons share the Return key and the middle of the screen, so one tap and one key press
  // add 2 to the count of whichever button can be reached.
  confirm.key = countingButton(canvas(scenes().main(), "later")).key = Key::Return;
  const auto tapAndPressKey = [this] {
    tap({0, 0});
    input().post(KeyEvent{Key::Return, true});
    input().post(KeyEvent{Key::Return, false});
    runFrames(2);
  };

  frame.animator.setFlag(kOnFlag, true);
  runSeconds(0.5);
  tapAndPressKey();
  EXPECT_EQ(std::pair(confirmations, clicks), std::pair(2, 0));

  frame.animator.setFlag(kOnFlag, false);
  tapAndPressKey();
  EXPECT_EQ(std::pair(confirmations, clicks), std::pair(2, 2));
  runSeconds(0.5);
  for (const VisibleWidget& widget : visibleWidgets())
    EXPECT_FALSE(widget.object->isWithin(frame.root)) << widget.object->path();
}

TEST_F(ControlTest, FingersHoldDifferentControlsAtOnce) {
  std::string story;
  auto& pedal = box(page, "pedal", centre({-400, 0}, {100, 100})).add<PointerArea>();
  pedal.onDown.add([&](const Pointer&) { story += "down "; });
  pedal.onExit.add([&](const Pointer&) { story += "exit "; });
  pedal.onEnter.add([&](const Pointer&) { story += "enter "; });
  pedal.onUp.add([&](const Pointer& pointer) { story += pointer.cancelled ? "cancel" : "up"; });
  countingButton(page);

  touch(TouchPhase::Began, {-400, 0}, 1);
  tap({0, 0});
  // The pedal spans x from -450 to -350, so -200 leaves it while the finger still holds it. Hiding
  // the pedal later ends that hold with a cancelled onUp.
  touch(TouchPhase::Moved, {-200, 0}, 1);
  touch(TouchPhase::Moved, {-400, 0}, 1);
  pedal.object().setActive(false);
  runFrames();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(story, "down exit enter cancel");
}

TEST_F(ControlTest, GroupedTogglesKeepOneOnAndASliderFollowsTheFinger) {
  page.add<ToggleGroup>();
  Toggle& first = toggle(page, "first", centre({-200, 0}, {104, 52}));
  Toggle& second = toggle(page, "second", centre({200, 0}, {104, 52}));
  first.setOn(true);
  second.onChanged.add([this](bool) { ++clicks; });
  tap({200, 0});
  // A second tap would switch the toggle off, but the group keeps it on, so onChanged has fired
  // only once.
  tap({200, 0});
  EXPECT_EQ(std::tuple(first.isOn(), second.isOn(), clicks), std::tuple(false, true, 1));

  Slider& level = slider(page, "level", centre({0, 200}, {400, 52}));
  level.max = 10;
  level.wholeNumbers = true;
  // The slider runs from -200 to 200, so x = 85 gives (85 + 200) / 400 * 10 = 7.125, rounded to 7.
  // The finger ends well outside the slider's height and is still followed.
  drag({0, 200}, {85, 100});
  EXPECT_EQ(level.value(), 7);
}

class ScrollTest : public InterfaceTest {
protected:
  ScrollTest() {
    for (int i = 0; i < 10; ++i)
      countingButton(*list.content, sized({200, 200}));
  }

  // This is initialised before the constructor body runs, which needs list.content. Ten buttons of
  // 200 in a view of 424 leave 2000 - 424 = 1600 to scroll.
  ScrollView& list = scrollList(page, "list", sized({300, 424}), Axis::Vertical, 0);
};

TEST_F(ScrollTest, ADragFromAButtonScrollsFlingsAndClicksNothing) {
  ASSERT_EQ(list.range(), 1600);
  drag({0, -100}, {0, 100});
  EXPECT_NEAR(list.offset(), 200, 0.01f);
  touch(TouchPhase::Ended, {0, 100});
  runFrames(10);
  tap({0, 0});
  const float caughtAt = list.offset();
  runSeconds(1);
  EXPECT_GT(caughtAt, 300);
  EXPECT_EQ(list.offset(), caughtAt);
  EXPECT_EQ(clicks, 0);

  tap({0, -300});
  EXPECT_EQ(clicks, 0) << "what is clipped away cannot be pressed";
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItSpringsBackFromPastTheEndAndTheWheelStopsThere) {
  drag({0, 100}, {0, -200});
  // The finger moved 300 units but the list gives way by less than 150, so pulling past the end
  // meets resistance.
  EXPECT_THAT(list.offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  touch(TouchPhase::Ended, {0, -200});
  runSeconds(1);
  EXPECT_EQ(list.offset(), 0);

  input().post(WheelEvent{{0, -100}});
  runSeconds(1);
  EXPECT_EQ(list.progress(), 1);
}

TEST_F(ControlTest, ASnapListRestsWithAnItemInTheMiddle) {
  SnapList& ages = snapList(page, "ages", sized({200, 300}), Axis::Vertical, 60, std::vector(100, verbatim("7")));
  drag({0, -100}, {0, 37});
  touch(TouchPhase::Ended, {0, 37});
  runSeconds(2);
  const int landed = ages.index();
  // The drag covers 137 / 60, about 2.3 items, and the fling has to carry the list further before
  // it settles on a whole item.
  EXPECT_GT(landed, 2);
  EXPECT_NEAR(screenPosition(*ages.content->children()[landed]).y, 0, 0.01f);

  // With items of 60, a point 120 below the middle is two items further on.
  tap({0, -120});
  runSeconds(1);
  EXPECT_EQ(ages.index(), landed + 2);
  ages.setIndex(500);
  EXPECT_EQ(ages.index(), 99);
}

} // namespace
} // namespace rivet::ui
