#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rivet {

/// Sound effects kept as their files hold them, 16 bits a sample, and mixed into the device's stereo floats as
/// they play: a quarter of the memory that decoding them to the device's format would take. The device's thread
/// calls `mixInto`, the game's thread the rest.
class EffectMixer {
public:
  /// Mono or stereo, at the device's rate.
  struct Sound {
    std::vector<std::int16_t> samples;
    int channels = 1;

    std::size_t frames() const { return samples.size() / channels; }
  };

  /// A WAV file at `sampleRate`, keeping its channels (more than two become two). Nothing if it cannot be read.
  static std::optional<Sound> load(const std::string& file, int sampleRate);

  explicit EffectMixer(int channels) : playing_(channels) {}

  /// Takes the place of whatever the channel played. The sound must outlive the mixer.
  void play(int channel, const Sound& sound, float volume, bool loop);
  void setVolume(int channel, float volume);
  void setPaused(int channel, bool paused);
  /// Over `frames`, or at once if it is paused.
  void fadeOut(int channel, int frames);
  /// Paused ones too.
  bool isPlaying(int channel) const;

  /// Adds what is playing to interleaved stereo.
  void mixInto(std::span<float> stereo);

private:
  struct Playing {
    const Sound* sound = nullptr;
    std::size_t frame = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    /// While it fades: frames left, of how many.
    int fadeLeft = 0;
    int fadeFrames = 0;
  };

  static void mix(Playing& playing, std::span<float> stereo);

  mutable std::mutex mutex_;
  std::vector<Playing> playing_;
};

} // namespace rivet
