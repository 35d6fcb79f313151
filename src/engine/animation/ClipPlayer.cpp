/*
 * Moves one playhead through the chosen clip in each late update and empties it at the end or on a
 * stop; holding a clip is what counts as playing.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"

namespace rivet {

ClipPlayer& ClipPlayer::addClip(std::string name, Clip clip) {
  clips_.emplace_back(std::move(name), std::make_shared<const Clip>(std::move(clip)));
  return *this;
}

ClipPlayer& ClipPlayer::playWhenEnabled() {
  playsWhenEnabled_ = true;
  // A player that is already running may have had its onEnable before the flag was set, so it
  // starts here.
  if (running())
    play();
  return *this;
}

void ClipPlayer::play(std::string_view name, Direction direction, Action onEnd) {
  const auto clip = find(name);
  if (!clip)
    return;
  // The time is kept only when the same clip changes direction: turned round 0.4 seconds in, it
  // takes 0.4 seconds to get back to 0. Otherwise it is rewound, even if the same clip is played
  // again the same way.
  const bool turnsRound = playhead_.clip == clip && playhead_.direction != direction;
  playhead_ = {clip, direction, playhead_.time};
  if (!turnsRound)
    playhead_.rewind();
  onEnd_ = std::move(onEnd);
  playhead_.advance(0);
}

void ClipPlayer::stop() {
  playhead_ = {};
  onEnd_ = {};
}

float ClipPlayer::length(std::string_view name) const {
  const auto clip = find(name);
  return clip ? clip->length() : 0;
}

void ClipPlayer::onEnable() {
  if (playsWhenEnabled_)
    play();
}

void ClipPlayer::onLateUpdate() {
  if (!playing())
    return;
  playhead_.advance(frameSeconds(clock_));
  if (playhead_.finished()) {
    // Taken out before stop clears it, and called last, so that onEnd can start another clip
    // without having it wiped.
    const Action onEnd = std::move(onEnd_);
    stop();
    if (onEnd)
      onEnd();
  }
}

std::shared_ptr<const Clip> ClipPlayer::find(std::string_view name) const {
  for (const auto& [clipName, clip] : clips_)
    if (name.empty() || clipName == name)
      return clip;
  logError("{}: there is no clip \"{}\"", describe(), name);
  return nullptr;
}

ClipPlayer& animate(Object& object, Clip clip, Clock clock) {
  return object.add<ClipPlayer>(clock).addClip("", std::move(clip)).playWhenEnabled();
}

} // namespace rivet
