#pragma once

#include "engine/audio/EffectMixer.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Voice.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>

namespace rivet {

struct AudioClip;

/// The sound device, as a service for AudioSource. Nothing flows back from it into the game. In a world that is not
/// interactive, or on a machine without a device, it starts no voice. It is silent while the game is out of focus.
class Speaker : public Tracked {
public:
  /// It must hear every change of focus, so every run makes it as it starts.
  static constexpr StartService kMadeAtStart = StartService::Speaker;

  Speaker();
  ~Speaker();

  /// Music takes the place of the music before it. An effect takes a free channel, or else the oldest effect's.
  Voice start(const AudioClip& clip, float volume, bool loop);
  void setVolume(Voice voice, float volume);
  void setPaused(Voice voice, bool paused);
  void stop(Voice voice);

private:
  static constexpr int kEffectChannels = 48;
  static constexpr int kMusicChannel = kEffectChannels;

  struct Channel {
    std::uint64_t serial = 0;
    const AudioClip* clip = nullptr;
    std::int64_t startFrame = 0;
    bool loop = false;
  };

  static void finishMix(void* speaker, Uint8* bytes, int size);

  Voice startMusic(const AudioClip& clip, float volume, bool loop);
  Voice startEffect(const AudioClip& clip, float volume, bool loop);
  Voice occupy(int channel, const AudioClip& clip, float volume, bool loop);
  const EffectMixer::Sound* load(const AudioClip& clip);
  bool justStarted(const AudioClip& clip) const;
  int pickChannel() const;
  bool holds(Voice voice) const { return voice && channels_[voice.channel].serial == voice.serial; }

  bool open_ = false;
  std::uint64_t lastSerial_ = 0;
  std::array<Channel, kEffectChannels + 1> channels_;
  /// Empty for one that could not be read.
  std::map<const AudioClip*, std::optional<EffectMixer::Sound>> sounds_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};

  // The device's own thread uses these three.
  EffectMixer effects_{kEffectChannels};
  Limiter limiter_;
  std::atomic<bool> muted_ = false;
};

} // namespace rivet
