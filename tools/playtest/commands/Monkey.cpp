/*
 * Fires random input at a session until a frame count is passed, then checks that ordinary presses
 * can still reach the level map. monkeyAround owns the session and the loop; each doAnything makes
 * one weighted choice, waits a random moment and reopens the game if it was asked to quit.
 * findTheMap then uses only Escape and taps. A Failure from either half is rethrown with the frame
 * and the scene, after the screen has been described on standard error.
 */
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "playtest/Command.h"
#include "playtest/Screen.h"

#include <fmt/core.h>

#include <array>
#include <iostream>
#include <set>

namespace rivet::playtest {
namespace {

/// Long enough to sit out several races on the way.
constexpr int kFramesToGetHome = 20 * 60 * kFramesPerSecond;

class Monkey {
public:
  // The seed is inverted so that these rolls differ from those of a source given the plain seed.
  Monkey(Session& session, std::uint64_t seed) : session_(session), random_(~seed) { watch(); }

  const std::set<std::string>& scenesSeen() const { return scenesSeen_; }

  void doAnything() {
    // Rolls run from 0 to 99 and the limits below add up, so each share is the gap to the limit
    // before: from 68 up to 72 gives Escape 4 in 100.
    const int roll = random_.integer(0, 100);
    if (roll < 50)
      tapControl();
    else if (roll < 60)
      session_.tap(anyPixel());
    else if (roll < 68)
      drag();
    else if (roll < 72)
      session_.press(Key::Escape);
    else if (roll < 88)
      input().post(KeyEvent{anyOf(kKeys), random_.chance(0.5f)});
    else if (roll < 91)
      input().post(WheelEvent{{0, random_.between(-5, 5)}});
    else if (roll < 94)
      loseFocus();
    else if (roll < 97)
      session_.moveClock(anyOf(kClockJumps));
    else if (roll < 98)
      session_.frame([] { takePicture(); });
    else
      session_.wait(random_.between(2, 20));
    // Mostly in a hurry, so that presses fall into the middle of animations and waits.
    session_.wait(random_.chance(0.7f) ? random_.between(0, 0.15f) : random_.between(0, 1.5f));
    startAgainIfClosed();
  }

  /// With no knowledge of the screens: if calm presses on what is offered never lead there, a player is stuck too.
  bool findTheMap() {
    // doAnything may have left keys held down, as it posts presses and releases by chance; all of
    // them are let go before the calm search.
    for (Key key : kKeys)
      input().post(KeyEvent{key, false});
    for (const auto end = session_.frames() + kFramesToGetHome; !onTheMap();) {
      if (session_.frames() > end)
        return false;
      if (random_.chance(0.2f))
        session_.press(Key::Escape);
      else
        tapControl();
      session_.waitUntil(onTheMap, 1);
      startAgainIfClosed();
    }
    return true;
  }

private:
  static constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::LeftShift, Key::Return};
  static constexpr std::array kClockJumps{60.0, 3600.0, 86400.0, 8 * 86400.0, -3600.0, -2 * 86400.0};

  /// With no window over it: a level can be chosen.
  static bool onTheMap() {
    return scenes().mainName() == "Levels" && std::ranges::any_of(pressableControls(), [](const auto& control) {
             return control.object->name.starts_with("level_");
           });
  }

  // Needs at least one choice, so tapControl checks for an empty list first.
  template <class Range> typename Range::value_type anyOf(const Range& choices) {
    return choices[std::size_t(random_.integer(0, int(choices.size())))];
  }

  Vec2 anyPixel() { return Vec2{random_.unit(), random_.unit()} * Vec2(world().screenSize); }

  void tapControl() {
    const auto controls = pressableControls();
    session_.tap(controls.empty() ? anyPixel() : anyOf(controls).pixels.centre());
  }

  void drag() {
    const Vec2 from = anyPixel();
    const Vec2 to = anyPixel();
    session_.drag(from, to, random_.integer(1, 20));
  }

  void loseFocus() {
    input().post(FocusEvent{false});
    session_.wait(random_.between(0, 2));
    input().post(FocusEvent{true});
  }

  void watch() {
    // Captures this, so the Monkey must stay at one address while scenes can load.
    scenes().loaded.add([this](const std::string& name) { scenesSeen_.insert(name); });
  }

  void startAgainIfClosed() {
    if (!world().quitRequested())
      return;
    session_.quit();
    session_.reopen();
    // Subscribes anew after reopen and before start, so that the scenes of the new run are counted
    // from the first; the set absorbs repeats.
    watch();
    session_.start();
  }

  Session& session_;
  Random random_;
  std::set<std::string> scenesSeen_;
};

void monkeyAround(const Arguments& arguments, Report& report) {
  const int frames = arguments.integer("--frames", 0, 1'000'000'000).value_or(20'000);
  Session session(arguments.session);
  Monkey monkey(session, arguments.session.seed);
  try {
    session.start();
    while (session.frames() < frames)
      monkey.doAnything();
    // Taken before the search for the map, whose frames are therefore not counted.
    report["frames"] = session.frames();
    report["stuck"] = !monkey.findTheMap();
    report["scenes"] = monkey.scenesSeen();
    if (report["stuck"])
      throw Failure("the map cannot be reached");
  } catch (const Failure& failure) {
    std::cerr << "On the screen:\n" << describeScreen();
    throw Failure(fmt::format("frame {} in {}: {}", session.frames(), scenes().mainName(), failure.what()));
  }
  session.quit();
}

const Command command("monkey", "Presses anything for a while; then it must get back to the map",
                      {{"--frames", "For how long"}}, monkeyAround);

} // namespace
} // namespace rivet::playtest
