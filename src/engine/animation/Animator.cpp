/*
 * Runs a state machine in which each state plays a clip through one shared playhead. A late update
 * takes at most one transition, the first in order of adding that holds, and then moves the clip
 * on. States are found by name, also in order of adding, so of two with the same name the later
 * one is never entered.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"

namespace rivet {

Animator& Animator::addState(std::string name, Clip clip) {
  add({std::move(name), {std::make_shared<const Clip>(std::move(clip))}});
  return *this;
}

Animator& Animator::addTransition(std::string_view from, std::string to, Condition condition) {
  transitions_.push_back({std::string(from), std::move(to), std::move(condition)});
  return *this;
}

Animator& Animator::addSwitch(const std::string& flag, Clip clip, const std::string& onState) {
  // All four states share this one clip, which lets either turning state pick up the other's time.
  // If the flag is cleared 0.5 seconds into "turning on", "turning off" begins at 0.5 and runs
  // back to 0.
  const auto shared = std::make_shared<const Clip>(std::move(clip));
  add({"off", {shared, Direction::Backwards, 0}});
  add({"turning on", {shared, Direction::Forwards, 0}, true});
  add({onState, {shared, Direction::Forwards, shared->length()}});
  add({"turning off", {shared, Direction::Backwards, shared->length()}, true});
  return addTransition("off", "turning on", {.flagSet = flag})
      .addTransition("turning off", "turning on", {.flagSet = flag})
      .addTransition(onState, "turning off", {.flagClear = flag})
      .addTransition("turning on", "turning off", {.flagClear = flag})
      .addTransition("turning on", onState, {.clipFinished = true})
      .addTransition("turning off", "off", {.clipFinished = true});
}

Animator& Animator::addOneShot(const std::string& trigger, Clip clip) {
  const auto shared = std::make_shared<const Clip>(std::move(clip));
  // Backwards at 0 already counts as finished, so the clip is posed at its start and left there.
  add({"resting", {shared, Direction::Backwards, 0}});
  add({trigger, {shared, Direction::Forwards, 0}});
  return addTransition(kAnyState, trigger, {.trigger = trigger});
}

void Animator::add(State state) {
  states_.push_back(std::move(state));
  // When the component is already running, onEnable has had no state to enter, so the first one is
  // entered here.
  if (states_.size() == 1 && running())
    enter(0);
}

void Animator::setFlag(std::string_view name, bool value) {
  if (value)
    flags_.emplace(name);
  else if (const auto flag = flags_.find(name); flag != flags_.end())
    flags_.erase(flag);
}

void Animator::play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found == states_.end())
    logError("{}: there is no state \"{}\"", describe(), state);
  else
    enter(std::size_t(found - states_.begin()));
}

std::string_view Animator::state() const { return states_.empty() ? std::string_view() : states_[current_].name; }

void Animator::enter(std::size_t index) {
  const State& next = states_[index];
  const float time = next.continues && playhead_.clip == next.start.clip ? playhead_.time : next.start.time;
  current_ = index;
  playhead_ = {next.start.clip, next.start.direction, time};
  // Advancing by nothing poses the targets at once, even for a state that starts out finished and
  // is not advanced later.
  playhead_.advance(0);
}

void Animator::onEnable() {
  if (!states_.empty())
    enter(0);
}

void Animator::onLateUpdate() {
  if (const auto taken = std::ranges::find_if(transitions_, [this](const Transition& t) { return holds(t); });
      taken != transitions_.end()) {
    // Only the transition that is taken uses up its trigger; other fired triggers wait for a later
    // frame.
    triggers_.erase(taken->condition.trigger);
    play(taken->to);
  }
  // Follows the transition in the same frame, so a state that was just entered already moves on by
  // one frame.
  if (!playhead_.finished())
    playhead_.advance(frameSeconds(clock_));
}

bool Animator::holds(const Transition& transition) const {
  const auto& [flagSet, flagClear, trigger, afterClip] = transition.condition;
  // Without a trigger, a transition from any state must not lead to the current one, or it could
  // hold again in every frame and keep restarting it. With a trigger it may, so a one-shot can
  // start over midway.
  const bool leavesHere =
      transition.from == kAnyState ? transition.to != state() || !trigger.empty() : transition.from == state();
  return leavesHere && (flagSet.empty() || flag(flagSet)) && (flagClear.empty() || !flag(flagClear)) &&
         (trigger.empty() || triggers_.contains(trigger)) && (!afterClip || clipFinished());
}

} // namespace rivet
