#pragma once

#include "engine/animation/Clip.h"

namespace rivet {

/// Plays one of its named clips at a time, either way, while its object is live.
class ClipPlayer : public Component {
public:
  explicit ClipPlayer(Clock clock = Clock::Real) : clock_(clock) {}

  /// The first clip added is the default, which an empty name also stands for.
  ClipPlayer& addClip(std::string name, Clip clip);
  /// Plays the default clip from its start whenever the object goes live.
  ClipPlayer& playWhenEnabled();

  /// Starts at the end that `direction` leaves from, but turns a clip that is playing the other way round where
  /// it is. `onEnd` is dropped when another play or a stop comes first. An unknown name is logged.
  void play(std::string_view name = {}, Direction direction = Direction::Forwards, Action onEnd = {});
  void stop();
  bool playing() const { return playhead_.clip != nullptr; }
  float length(std::string_view name = {}) const;

private:
  void onEnable() override;
  void onLateUpdate() override;
  std::shared_ptr<const Clip> find(std::string_view name) const;

  Clock clock_;
  std::vector<std::pair<std::string, std::shared_ptr<const Clip>>> clips_;
  Playhead playhead_;
  Action onEnd_;
  bool playsWhenEnabled_ = false;
};

/// Has `object` play the clip whenever it goes live: for idle motion and for things that pop in.
ClipPlayer& animate(Object& object, Clip clip, Clock clock = Clock::Real);

} // namespace rivet
