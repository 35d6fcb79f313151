/*
 * Works out the state of a source from frame counts and has the speaker follow it. `requested_`
 * holds what was last asked for, and state() turns Playing into Stopped once a clip that does not
 * loop has run its length. A source can play without a voice, as it does when started at volume 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speaker.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace rivet {

void AudioSource::setClip(const AudioClip* clip) {
  stop();
  clip_ = clip;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // A loop that was started at volume 0 has no voice yet and is given one here.
  if (voice_)
    service<Speaker>().setVolume(voice_, volume_);
  else if (looping_ && isPlaying())
    soundIfAudible();
}

void AudioSource::play() {
  if (!clip_ || isPlaying())
    return;
  if (isPaused()) {
    // Shifts the start by the length of the pause: started at frame 100, paused at 160 and resumed
    // at 200, it counts from 140, so 60 frames have been played.
    startFrame_ += world().time.frame() - pauseFrame_;
    if (voice_)
      service<Speaker>().setPaused(voice_, false);
    else if (looping_)
      soundIfAudible();
  } else {
    startFrame_ = world().time.frame();
    looping_ = loop_;
    soundIfAudible();
  }
  requested_ = State::Playing;
}

void AudioSource::pause() {
  if (!isPlaying())
    return;
  requested_ = State::Paused;
  pauseFrame_ = world().time.frame();
  if (voice_)
    service<Speaker>().setPaused(voice_, true);
}

void AudioSource::stop() {
  // A clip that has finished is left to ring out.
  if (voice_ && state() != State::Stopped)
    service<Speaker>().stop(voice_);
  voice_ = {};
  requested_ = State::Stopped;
}

float AudioSource::position() const {
  if (state() == State::Stopped)
    return 0;
  // The frame in progress counts, so that a source paused as soon as it starts does not look finished.
  return std::min(std::fmod(secondsPlayed(), clip_->seconds) + kFrameSeconds, clip_->seconds);
}

AudioSource::State AudioSource::state() const {
  // The clip is read only while Playing is requested, and play asks for that only when there is a
  // clip.
  const bool finished = requested_ == State::Playing && !looping_ && secondsPlayed() >= clip_->seconds;
  return finished ? State::Stopped : requested_;
}

float AudioSource::secondsPlayed() const {
  const std::int64_t until = requested_ == State::Paused ? pauseFrame_ : world().time.frame();
  return float(until - startFrame_) * kFrameSeconds;
}

void AudioSource::soundIfAudible() {
  voice_ = volume_ > 0 ? service<Speaker>().start(*clip_, volume_, looping_) : Voice{};
}

} // namespace rivet
