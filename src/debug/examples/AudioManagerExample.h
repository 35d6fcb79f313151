#pragma once

#include "app/audio/AudioManager.h"
#include "debug/pages/AudioTest.h"

namespace rivet {

/// Plays any sound of the index. It has all of `Audio`'s shortcuts to the player, and the two volumes.
class AudioManagerExample final : public AudioPage, public Audio {
public:
  static float musicVolume() { return VLBN::AudioManager::instance().musicVolume(); }
  static void SetMusicVolume(float volume) { VLBN::AudioManager::instance().SetMusicVolume(volume); }
  static float soundVolume() { return VLBN::AudioManager::instance().soundVolume(); }
  static void SetSoundVolume(float volume) { VLBN::AudioManager::instance().SetSoundVolume(volume); }

private:
  void onStart() override;
  void onUpdate() override;
  const std::string& musicName() const override { return randomName(); }
};

} // namespace rivet
