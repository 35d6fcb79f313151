#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace rivet {

/// Plays one clip. Its state follows the frames (real time, whatever the time scale) and never the sound device,
/// so a run is the same with a device and without. It stops when it is disabled or destroyed.
class AudioSource : public Component {
public:
  const AudioClip* clip() const { return clip_; }
  /// Stops the clip that was playing. Without a clip, `play` does nothing.
  void setClip(const AudioClip* clip);

  float volume() const { return volume_; }
  /// From 0 to 1. A clip started at 0 costs nothing, and unless it loops it stays silent to its end.
  void setVolume(float volume);

  bool loop() const { return loop_; }
  /// Takes effect when the clip is next started.
  void setLoop(bool loop) { loop_ = loop; }

  /// Starts from the beginning, or goes on after a pause. Does nothing while it is playing.
  void play();
  void pause();
  void stop();

  bool isPlaying() const { return state() == State::Playing; }
  bool isPaused() const { return state() == State::Paused; }

  /// Seconds into the clip: above 0 while playing or paused, 0 when stopped or finished.
  float position() const;

private:
  enum class State { Stopped, Playing, Paused };

  void onDisable() override { stop(); }

  State state() const;
  float secondsPlayed() const;
  void soundIfAudible();

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  bool loop_ = false;
  bool looping_ = false;
  State requested_ = State::Stopped;
  std::int64_t startFrame_ = 0;
  std::int64_t pauseFrame_ = 0;
  Voice voice_;
};

} // namespace rivet
