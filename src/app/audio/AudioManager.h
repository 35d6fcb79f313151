#pragma once

#include "app/Audio.h"
#include "engine/core/Component.h"

#include <map>

namespace rivet {
class AudioSource;
}

namespace rivet::VLBN {

/// The player behind Audio, which describes the operations.
class AudioManager final : public Component {
public:
  static AudioManager& instance();

  /// All that the index lists, music too.
  std::vector<std::string> soundNames() const;

  Audio::Started Play(std::string_view fileName, float volume, bool loop, bool async);
  /// A stopped effect counts as going until the next frame.
  void Stop(std::string_view id);
  void StopAll();
  void Pause();
  void Resume();
  bool IsSoundPlaying(std::string_view id) const;
  bool paused() const { return p_paused; }

  void PlayBackgroundMusic(std::string_view fileName, float volume);
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();
  void StopBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  bool pausedBackground() const { return p_pausedBackground; }

  bool soundEnabled() const { return _enabledSound; }
  void SetSoundEnabled(bool enabled);
  bool musicEnabled() const { return _enabledMusic; }
  void SetMusicEnabled(bool enabled);

  /// The volumes of what is played without one. Setting one also changes what is playing.
  float soundVolume() const { return p_soundVolume; }
  void SetSoundVolume(float volume);
  float musicVolume() const { return p_musicVolume; }
  void SetMusicVolume(float volume);

private:
  struct Effect {
    std::string name;
    Handle<AudioSource> source;
    bool async;
  };

  void onCreate() override;
  void onUpdate() override;
  void onLateUpdate() override;
  /// Null, with a warning, for a name that is not in the index.
  AudioSource* addSource(Object& holder, const std::string& name, float volume, bool loop) const;

  Handle<Object> p_go_music;
  Handle<Object> p_go_sound;
  /// The folder of each sound.
  std::map<std::string, std::string> fileNames;
  std::vector<Effect> allClips;
  Handle<AudioSource> backgroundMusic;
  bool p_paused = false;
  /// A pause was asked for, and the frame it came in has not reached its late update.
  bool pauseClosing_ = false;
  bool p_pausedBackground = false;
  float p_soundVolume = 1;
  float p_musicVolume = 1;
  bool _enabledSound = true;
  bool _enabledMusic = true;
};

} // namespace rivet::VLBN
