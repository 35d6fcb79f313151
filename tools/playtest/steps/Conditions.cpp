/*
 * Checks what the game shows or does, either at once or after waiting. Each reader takes its words
 * once and returns a `Condition` that keeps them and can be asked again every time the game has
 * moved. `expect` asks once, and `until` asks repeatedly and then once more for the verdict. An
 * empty string means that the condition holds; other text becomes the message of the `Failure`.
 */
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "playtest/Screen.h"

#include <fmt/ranges.h>

namespace rivet::playtest {
namespace {

constexpr double kDefaultPatience = 30;
/// Longer than any window takes to slide in.
constexpr double kSettleSeconds = 1;

/// Says what is wrong, or nothing once it holds.
using Condition = std::function<std::string()>;

Condition scene(Words& words) {
  return [name = words.text()] { return scenes().isLoaded(name) ? "" : "the scene is " + scenes().mainName(); };
}

Condition state(Words& words) {
  return [name = words.text()] { return gameStateName() == name ? "" : "the state is " + gameStateName(); };
}

/// "stopped" or "running": whether game time moves, which a player sees in the race behind a window.
Condition time(Words& words) {
  // A wrong word fails here, while the step is read, and not after a full wait.
  const std::string wanted = words.text();
  if (wanted != "stopped" && wanted != "running")
    throw Failure("a time is stopped or running, not " + wanted);
  return [wanted] {
    const std::string now = world().time.scale == 0 ? "stopped" : "running";
    return now == wanted ? "" : "game time is " + now;
  };
}

Condition visible(Words& words) {
  return [target = words.word()] { return findVisible(target).empty() ? "it is not visible" : ""; };
}

Condition hidden(Words& words) {
  return [target = words.word()] { return findVisible(target).empty() ? "" : "it is visible"; };
}

// Asks `findPressPoint`, as the `press` step does before it taps.
Condition pressable(Words& words) {
  return [target = words.word()] { return findPressPoint(target) ? "" : "it takes no press"; };
}

Condition text(Words& words) {
  const Word target = words.word();
  return [target, wanted = words.text()] {
    const auto shown = textsOf(target);
    // One shown text must equal the wanted one in full: "Fuel" does not match "Fuel 5".
    return std::ranges::count(shown, wanted) ? "" : fmt::format("it shows {}", shown);
  };
}

void require(const Condition& condition) {
  if (const std::string fault = condition(); !fault.empty())
    throw Failure(fault);
}

template <Condition (*read)(Words&)> void expect(Session&, Words& words) { require(read(words)); }

template <Condition (*read)(Words&)> void until(Session& session, Words& words) {
  // The condition takes its words first, which leaves the optional patience for last, as in `until
  // scene Map 5`.
  const Condition condition = read(words);
  session.waitUntil([&] { return condition().empty(); }, words.numberOr(kDefaultPatience));
  // The wait's own result is dropped; asking again gives the reason as it stands at the end.
  require(condition);
}

/// Like a player, it lets a thing that is still sliding in come to rest.
void untilVisible(Session& session, Words& words) {
  // Peeks through a copy, since `until<visible>` has yet to read the same target from `words`.
  const Word target = Words(words).word();
  until<visible>(session, words);
  std::optional<Rect> before;
  const auto atRest = [&] {
    const auto now = findVisible(target);
    if (now.empty())
      return true;
    // Compares with the place seen at the previous call. The first call has nothing to compare
    // with, so it never counts as still.
    const bool still = std::exchange(before, now.front().pixels) == now.front().pixels;
    return still && (!now.front().isControl || findPressPoint(target));
  };
  // A thing that keeps moving does not fail the step; the script goes on after this second.
  session.waitUntil(atRest, kSettleSeconds);
}

const Step steps[] = {
    {"until scene", until<scene>},         {"expect scene", expect<scene>},
    {"until state", until<state>},         {"expect state", expect<state>},
    {"until visible", untilVisible},       {"expect visible", expect<visible>},
    {"until hidden", until<hidden>},       {"expect hidden", expect<hidden>},
    {"until pressable", until<pressable>}, {"expect pressable", expect<pressable>},
    {"until text", until<text>},           {"expect text", expect<text>},
    {"until time", until<time>},           {"expect time", expect<time>},
};

} // namespace
} // namespace rivet::playtest
