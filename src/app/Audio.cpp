/*
 * Forwards sound and music requests to the one shared VLBN::AudioManager and keeps no state of its
 * own. The overloads without a volume read the player's current sound or music volume at the
 * moment of the call and pass it to the fuller ones. The random variants pick a name first and
 * then take the same path. The on and off switches live in the player and are filled from the
 * saved settings by applySettings.
 */
#include "app/Audio.h"

#include "app/ProgressManager.h"
#include "app/audio/AudioManager.h"

namespace rivet {
namespace {

VLBN::AudioManager& player() { return VLBN::AudioManager::instance(); }

// The view points into the caller's list, so that list must outlive the call. An empty list gives
// an empty name, which goes on to the player like any other name, without drawing a random number.
std::string_view oneOf(std::span<const std::string> names) {
  return names.empty() ? std::string_view() : names[std::size_t(world().random.integer(0, int(names.size())))];
}

} // namespace

Audio::Started Audio::Play(std::string_view fileName) { return Play(fileName, player().soundVolume()); }

Audio::Started Audio::Play(std::string_view fileName, float volume, bool loop, bool async) {
  return player().Play(fileName, volume, loop, async);
}

Audio::Started Audio::PlayAsync(std::string_view fileName) { return PlayAsync(fileName, player().soundVolume()); }

// Differs from Play just in the fixed final argument, which lets the effect overlap itself.
Audio::Started Audio::PlayAsync(std::string_view fileName, float volume, bool loop) {
  return Play(fileName, volume, loop, true);
}

Audio::Started Audio::PlayRandom(std::span<const std::string> fileNames) { return Play(oneOf(fileNames)); }
Audio::Started Audio::PlayAsyncRandom(std::span<const std::string> fileNames) { return PlayAsync(oneOf(fileNames)); }

void Audio::Stop(std::string_view id) { player().Stop(id); }
void Audio::StopAll() { player().StopAll(); }
void Audio::Pause() { player().Pause(); }
void Audio::Resume() { player().Resume(); }
bool Audio::IsSoundPlaying(std::string_view id) { return player().IsSoundPlaying(id); }
bool Audio::paused() { return player().paused(); }

void Audio::PlayBackgroundMusic(std::string_view fileName) { PlayBackgroundMusic(fileName, player().musicVolume()); }

void Audio::PlayBackgroundMusic(std::string_view fileName, float volume) {
  player().PlayBackgroundMusic(fileName, volume);
}

void Audio::PlayBackgroundMusicRandom(std::span<const std::string> fileNames) { PlayBackgroundMusic(oneOf(fileNames)); }
void Audio::PauseBackgroundMusic() { player().PauseBackgroundMusic(); }
void Audio::ResumeBackgroundMusic() { player().ResumeBackgroundMusic(); }
void Audio::StopBackgroundMusic() { player().StopBackgroundMusic(); }
bool Audio::isBackgroundMusicPlaying() { return player().isBackgroundMusicPlaying(); }
bool Audio::pausedBackground() { return player().pausedBackground(); }

bool Audio::soundEnabled() { return player().soundEnabled(); }
void Audio::SetSoundEnabled(bool enabled) { player().SetSoundEnabled(enabled); }
bool Audio::musicEnabled() { return player().musicEnabled(); }
void Audio::SetMusicEnabled(bool enabled) { player().SetMusicEnabled(enabled); }

// Uses the same setters as a switch changed during play. startGame calls it before the first scene
// loads.
void Audio::applySettings() {
  SetSoundEnabled(progress().settings().isSound);
  SetMusicEnabled(progress().settings().isMusic);
}

} // namespace rivet
