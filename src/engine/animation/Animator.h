#pragma once

#include "engine/animation/Clip.h"

#include <set>

namespace rivet {

/// When an Animator leaves a state. Each thing that is given must hold.
struct Condition {
  std::string flagSet;
  std::string flagClear;
  std::string trigger;
  bool clipFinished = false;
};

/// A small state machine over clips, driven by named flags and triggers. A flag that no transition reads is
/// harmless. It begins in its first state, and again whenever its object goes live; flags keep their values.
class Animator : public Component {
public:
  /// As the `from` of a transition: every state, the target included only when a trigger is given.
  static constexpr std::string_view kAnyState = "*";

  explicit Animator(Clock clock = Clock::Real) : clock_(clock) {}

  Animator& addState(std::string name, Clip clip = {});
  /// The first transition added whose condition holds is taken.
  Animator& addTransition(std::string_view from, std::string to, Condition condition);

  /// Makes it run `clip` forwards while the flag is set and backwards while it is clear, turning round midway
  /// if need be. Its states are "off", "turning on", `onState` and "turning off".
  Animator& addSwitch(const std::string& flag, Clip clip, const std::string& onState = "on");
  /// Makes it rest at the start of `clip` and play it through each time the trigger is fired.
  Animator& addOneShot(const std::string& trigger, Clip clip);

  void setFlag(std::string_view name, bool value);
  bool flag(std::string_view name) const { return flags_.contains(name); }
  /// Stays fired until a transition takes it or the object goes inactive.
  void fire(std::string trigger) { triggers_.insert(std::move(trigger)); }
  /// Enters a state at once. An unknown name is logged.
  void play(std::string_view state);

  std::string_view state() const;
  bool clipFinished() const { return playhead_.finished(); }

private:
  struct State {
    std::string name;
    Playhead start;
    /// Entered from a state that runs the same clip, it goes on from where that one was.
    bool continues = false;
  };
  struct Transition {
    std::string from;
    std::string to;
    Condition condition;
  };

  void onEnable() override;
  void onLateUpdate() override;
  void onDisable() override { triggers_.clear(); }
  void add(State state);
  void enter(std::size_t index);
  bool holds(const Transition& transition) const;

  Clock clock_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::set<std::string, std::less<>> flags_;
  std::set<std::string, std::less<>> triggers_;
  std::size_t current_ = 0;
  Playhead playhead_;
};

} // namespace rivet
