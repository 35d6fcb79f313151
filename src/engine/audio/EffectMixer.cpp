/*
 * Loads WAV files as 16-bit samples and adds the sounding channels into a float stereo buffer.
 * Each channel is one slot of `playing_`, and the mutex is held for a whole mix, so a change to a
 * slot falls between two mixes. A slot only points to its Sound, which must therefore outlive its
 * playing. A slot is emptied when its sound or fade ends, which isPlaying then reports.
 */
#include "engine/audio/EffectMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace rivet {
namespace {

// Brings a 16-bit sample into the range from -1 to 1: 16384 becomes 0.5.
constexpr float kFullScale = 32768;

} // namespace

std::optional<EffectMixer::Sound> EffectMixer::load(const std::string& file, int sampleRate) {
  SDL_AudioSpec wave{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &wave, &bytes, &length))
    return std::nullopt;
  // Takes charge of SDL's buffer, so that every return from here on frees it.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> held(bytes, SDL_FreeWAV);
  Sound sound;
  // Mono stays mono, and anything above two channels is converted to stereo.
  sound.channels = std::min<int>(wave.channels, 2);
  SDL_AudioCVT cvt;
  const int needed =
      SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS, Uint8(sound.channels), sampleRate);
  if (needed < 0)
    return std::nullopt;
  // SDL converts in place, and len_mult tells how much larger than the input the buffer must be.
  std::vector<Uint8> work(std::size_t(length) * std::max(cvt.len_mult, 1));
  std::memcpy(work.data(), bytes, length);
  cvt.buf = work.data();
  cvt.len = int(length);
  if (needed > 0 && SDL_ConvertAudio(&cvt) != 0)
    return std::nullopt;
  // A `needed` of 0 means that the file already has the right format, and the bytes are used as
  // loaded.
  const std::size_t converted = needed > 0 ? std::size_t(cvt.len_cvt) : length;
  // Drops an incomplete last frame: 7 stereo samples become 6.
  sound.samples.resize(converted / sizeof(std::int16_t) / sound.channels * sound.channels);
  std::memcpy(sound.samples.data(), work.data(), sound.samples.size() * sizeof(std::int16_t));
  return sound;
}

void EffectMixer::play(int channel, const Sound& sound, float volume, bool loop) {
  const std::scoped_lock lock(mutex_);
  // Replaces the whole slot, so no position, pause or fade carries over from the sound before.
  playing_[channel] = {.sound = &sound, .volume = volume, .loop = loop};
}

void EffectMixer::setVolume(int channel, float volume) {
  const std::scoped_lock lock(mutex_);
  playing_[channel].volume = volume;
}

void EffectMixer::setPaused(int channel, bool paused) {
  const std::scoped_lock lock(mutex_);
  playing_[channel].paused = paused;
}

void EffectMixer::fadeOut(int channel, int frames) {
  const std::scoped_lock lock(mutex_);
  Playing& playing = playing_[channel];
  // A paused channel is skipped by mixInto, so a fade would never get anywhere; it is cut off at
  // once. A fade already under way is not restarted.
  if (playing.paused || frames <= 0)
    playing = {};
  else if (playing.fadeFrames == 0)
    playing.fadeLeft = playing.fadeFrames = frames;
}

bool EffectMixer::isPlaying(int channel) const {
  const std::scoped_lock lock(mutex_);
  return playing_[channel].sound != nullptr;
}

void EffectMixer::mixInto(std::span<float> stereo) {
  const std::scoped_lock lock(mutex_);
  for (Playing& playing : playing_)
    if (playing.sound && !playing.paused)
      mix(playing, stereo);
}

void EffectMixer::mix(Playing& playing, std::span<float> stereo) {
  const Sound& sound = *playing.sound;
  const std::size_t frames = sound.frames();
  const float gain = playing.volume / kFullScale;
  for (std::size_t out = 0; out + 1 < stereo.size(); out += 2) {
    if (playing.frame >= frames) {
      if (!playing.loop || frames == 0) {
        playing = {};
        return;
      }
      playing.frame = 0;
    }
    float scale = gain;
    if (playing.fadeFrames > 0) {
      if (playing.fadeLeft == 0) {
        playing = {};
        return;
      }
      // A fade over 4 frames scales them by 1, 0.75, 0.5 and 0.25, and the next frame empties the
      // slot.
      scale *= float(playing.fadeLeft--) / float(playing.fadeFrames);
    }
    const std::int16_t* at = &sound.samples[playing.frame++ * sound.channels];
    stereo[out] += at[0] * scale;
    // For mono the index is 0, which puts the same sample on both sides.
    stereo[out + 1] += at[sound.channels - 1] * scale;
  }
}

} // namespace rivet
