/*
 * Plays music through SDL_mixer's one music stream, and effects through an EffectMixer that adds
 * them to each finished buffer. The game's thread starts and changes voices, while finishMix runs
 * on the device's thread. A voice pairs a channel with a serial, and calls that take a voice do
 * nothing once the channel's serial differs.
 */
#include "engine/audio/Speaker.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace rivet {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;
/// A sound that is cut off dead clicks.
constexpr int kStopMilliseconds = 60;

// No format changes are allowed, so SDL converts for the device if it must, and finishMix can
// count on 44.1 kHz stereo floats.
bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return false;
  // Floats may pass full scale while they are mixed, which leaves the limiter something to work with.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

const StartServiceMaker<Speaker> maker;

} // namespace

Speaker::Speaker() {
  if (!world().options.interactive)
    return;
  open_ = openDevice();
  if (!open_) {
    logInfo("Playing without sound: {}", SDL_GetError());
    return;
  }
  // The mixer's own channels would take every effect decoded to the device's format.
  Mix_AllocateChannels(0);
  Mix_SetPostMix(finishMix, this);
  world().focusChanged.add(this, [this](bool focused) { muted_ = !focused; });
}

Speaker::~Speaker() {
  if (!open_)
    return;
  // The hook goes first, so that the device's thread no longer calls into an object being torn
  // down. The music is freed here because its member would otherwise free it after the mixer had
  // closed.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltMusic();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::finishMix(void* speaker, Uint8* bytes, int size) {
  auto& self = *static_cast<Speaker*>(speaker);
  const std::span samples(reinterpret_cast<float*>(bytes), std::size_t(size) / sizeof(float));
  self.effects_.mixInto(samples);
  // Muting only moves the limiter's target to 0, so the sound glides out and effects keep
  // advancing unheard.
  self.limiter_.process(samples, self.muted_ ? 0 : 1);
}

Voice Speaker::start(const AudioClip& clip, float volume, bool loop) {
  if (!open_)
    return {};
  return clip.isMusic() ? startMusic(clip, volume, loop) : startEffect(clip, volume, loop);
}

void Speaker::setVolume(Voice voice, float volume) {
  if (!holds(voice))
    return;
  if (voice.channel == kMusicChannel)
    Mix_VolumeMusic(int(std::lround(volume * MIX_MAX_VOLUME)));
  else
    effects_.setVolume(voice.channel, volume);
}

void Speaker::setPaused(Voice voice, bool paused) {
  if (!holds(voice))
    return;
  if (voice.channel == kMusicChannel)
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  else
    effects_.setPaused(voice.channel, paused);
}

void Speaker::stop(Voice voice) {
  if (!holds(voice))
    return;
  // A paused sound would never finish fading.
  if (voice.channel == kMusicChannel)
    Mix_PausedMusic() ? Mix_HaltMusic() : Mix_FadeOutMusic(kStopMilliseconds);
  else
    effects_.fadeOut(voice.channel, kSampleRate * kStopMilliseconds / 1000);
  // With its serial back at 0 the channel no longer answers to the voice, though an effect still
  // fades for 44100 * 60 / 1000 = 2646 frames.
  channels_[voice.channel] = {};
}

Voice Speaker::startMusic(const AudioClip& clip, float volume, bool loop) {
  // Otherwise the mixer would hold up the frame until the last piece had faded.
  Mix_HaltMusic();
  music_.reset(Mix_LoadMUS(contentPath(clip.file).c_str()));
  if (!music_) {
    logError("{}: {}", clip.file, Mix_GetError());
    return {};
  }
  const Voice voice = occupy(kMusicChannel, clip, volume, loop);
  Mix_PlayMusic(music_.get(), loop ? -1 : 0);
  return voice;
}

Voice Speaker::startEffect(const AudioClip& clip, float volume, bool loop) {
  const EffectMixer::Sound* sound = load(clip);
  // Copies that start together, as when four wheels cross one trigger, would only be one much louder sound.
  if (!sound || (!loop && justStarted(clip)))
    return {};
  const int channel = pickChannel();
  effects_.play(channel, *sound, volume, loop);
  return occupy(channel, clip, volume, loop);
}

Voice Speaker::occupy(int channel, const AudioClip& clip, float volume, bool loop) {
  // The first serial is 1, as 0 marks an empty voice. This must precede setVolume, which checks
  // it.
  channels_[channel] = {++lastSerial_, &clip, world().time.frame(), loop};
  const Voice voice{channel, lastSerial_};
  setVolume(voice, volume);
  return voice;
}

const EffectMixer::Sound* Speaker::load(const AudioClip& clip) {
  // A failed load stays as an empty entry, so a bad file is read and reported once. The map never
  // moves its entries, and the effect mixer keeps pointers to them.
  const auto [entry, isNew] = sounds_.try_emplace(&clip);
  if (isNew) {
    entry->second = EffectMixer::load(contentPath(clip.file), kSampleRate);
    if (!entry->second)
      logError("{}: {}", clip.file, SDL_GetError());
  }
  return entry->second ? &*entry->second : nullptr;
}

bool Speaker::justStarted(const AudioClip& clip) const {
  return std::ranges::any_of(channels_, [&](const Channel& channel) {
    return channel.clip == &clip && channel.startFrame == world().time.frame();
  });
}

// Tuples compare from the left, false before true: a free channel wins, then one that does not
// loop, then the lowest serial. With all busy, a one-shot with serial 90 goes before a loop with
// serial 3.
int Speaker::pickChannel() const {
  const auto worth = [this](int channel) {
    return std::tuple(effects_.isPlaying(channel), channels_[channel].loop, channels_[channel].serial);
  };
  int cheapest = 0;
  for (int channel = 1; channel < kEffectChannels; ++channel)
    if (worth(channel) < worth(cheapest))
      cheapest = channel;
  return cheapest;
}

} // namespace rivet
