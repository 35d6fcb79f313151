#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rivet {

/// Plays the game's sounds by name: any number of effects, and one looping piece of music.
class Audio {
public:
  /// The sound's name if it started, an empty text if there is no such sound, and nothing if it was held back.
  using Started = std::optional<std::string>;

  /// Held back while the same effect is still going, unless `async`.
  static Started Play(std::string_view fileName);
  static Started Play(std::string_view fileName, float volume, bool loop = false, bool async = false);
  /// May overlap itself.
  static Started PlayAsync(std::string_view fileName);
  static Started PlayAsync(std::string_view fileName, float volume, bool loop = false);
  static Started PlayRandom(std::span<const std::string> fileNames);
  static Started PlayAsyncRandom(std::span<const std::string> fileNames);

  static void Stop(std::string_view id);
  static void StopAll();
  static void Pause();
  static void Resume();
  /// Also true of a paused one.
  static bool IsSoundPlaying(std::string_view id);
  static bool paused();

  /// From its beginning, in place of the music before.
  static void PlayBackgroundMusic(std::string_view fileName);
  static void PlayBackgroundMusic(std::string_view fileName, float volume);
  static void PlayBackgroundMusicRandom(std::span<const std::string> fileNames);
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  static void StopBackgroundMusic();
  static bool isBackgroundMusicPlaying();
  static bool pausedBackground();

  static bool soundEnabled();
  static void SetSoundEnabled(bool enabled);
  static bool musicEnabled();
  static void SetMusicEnabled(bool enabled);
  /// Sets both switches from the player's settings.
  static void applySettings();
};

} // namespace rivet
