/*
 * Carries out the script steps that act on the game as a player or the system would. The table
 * pairs the wording of a step with a function that takes its arguments off `Words` in order, then
 * posts input or calls the `Session`. Most input goes through `post`, which also runs a frame, so
 * the next step meets a game that has moved on. Bad arguments and absent targets end in a
 * `Failure`.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenSize.h"
#include "playtest/Screen.h"

#include <cstdio>

namespace rivet::playtest {
namespace {

constexpr double kPressPatience = 30;

Vec2 readPoint(Words& words) {
  const double x = words.number();
  return {x, words.number()};
}

/// False for the first word, true for the second.
bool readChoice(Words& words, const std::string& first, const std::string& second) {
  // A word that is neither choice is an error, so a misspelt one cannot pass for the first.
  if (words.take(second))
    return true;
  if (!words.take(first))
    throw Failure("expected " + first + " or " + second);
  return false;
}

void post(Session& session, const InputEvent& event) {
  input().post(event);
  session.frame();
}

void press(Session& session, Words& words) {
  const Word target = words.word();
  // The result of the wait is not used: once the patience runs out, `tapTarget` is called all the
  // same.
  session.waitUntil([&] { return findPressPoint(target).has_value(); }, words.numberOr(kPressPatience));
  tapTarget(session, target);
}

void drag(Session& session, Words& words) {
  // Read in a statement of its own, because C++ leaves the order of function arguments open and
  // the two points could change places.
  const Vec2 from = readPoint(words);
  session.drag(from, readPoint(words));
}

void finger(Session& session, Words& words) {
  const int number = words.integer(1, 10);
  if (readChoice(words, "down", "up")) {
    const auto touch = std::ranges::find(input().touches(), number, &Touch::finger);
    if (touch == input().touches().end())
      throw Failure("that finger is not down");
    // The finger lifts where it last was, so `finger 2 up` needs no target.
    return post(session, TouchEvent{number, TouchPhase::Ended, touch->position});
  }
  const auto point = findPressPoint(words.word());
  if (!point)
    throw Failure("it takes no press");
  post(session, TouchEvent{number, TouchPhase::Began, *point});
}

void wheel(Session& session, Words& words) {
  // Posted without a frame, so that the move and the wheel turn reach the game in the same one.
  input().post(TouchEvent{kMouseFinger, TouchPhase::Moved, readPoint(words)});
  post(session, WheelEvent{{0, words.number()}});
}

void key(Session& session, Words& words) {
  std::string name;
  std::optional<bool> down;
  while (!words.empty() && !down) {
    // The first word always belongs to the name, so `key down` presses the key called "down",
    // while `key left shift down` holds "left shift".
    if (const std::string word = words.text(); !name.empty() && (word == "down" || word == "up"))
      down = word == "down";
    else
      name += name.empty() ? word : ' ' + word;
  }
  const auto named = keyNamed(name);
  if (!named)
    throw Failure("there is no key \"" + name + '"');
  if (down)
    post(session, KeyEvent{*named, *down});
  else
    session.press(*named);
}

/// Hidden or shown, or a new size, as a window manager would make it.
void window(Session& session, Words& words) {
  const std::string word = words.text();
  if (word == "hidden" || word == "shown")
    return post(session, ShownEvent{word == "shown"});
  try {
    world().screenSize = parseScreenSize(word);
  } catch (const std::invalid_argument& error) {
    throw Failure(std::string("expected hidden, shown or a size: ") + error.what());
  }
  session.frame();
}

// Quits before reopening, where `kill` reopens without quitting.
void restart(Session& session, Words&) {
  session.quit();
  session.reopen();
}

const Step steps[] = {
    {"wait", [](Session& session, Words& words) { session.wait(words.number()); }},
    {"tap", [](Session& session, Words& words) { tapTarget(session, words.word()); }},
    {"press", press},
    {"drag", drag},
    {"finger", finger},
    {"wheel", wheel},
    {"key", key},
    {"focus", [](Session& session, Words& words) { post(session, FocusEvent{readChoice(words, "off", "on")}); }},
    {"window", window},
    {"tree", [](Session&, Words&) { std::fputs(describeScreen().c_str(), stdout); }},
    {"shot", [](Session& session, Words& words) { session.onShot(words.text()); }},
    {"restart", restart},
    {"kill", [](Session& session, Words&) { session.reopen(); }},
    {"start", [](Session& session, Words& words) { session.start(words.empty() ? "" : words.text()); }, Step::Anytime},
    {"clock", [](Session& session, Words& words) { session.moveClock(words.number()); }, Step::Anytime},
    {"allow", [](Session& session, Words& words) { session.allow(words.text()); }, Step::Anytime},
};

} // namespace
} // namespace rivet::playtest
