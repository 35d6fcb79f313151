/*
 * Plays sound effects and one background track by name, through an index read at creation that
 * maps each name to its folder. Play adds effects to a list, which the stop, pause and volume
 * calls walk and onUpdate clears of finished ones, destroying their sources. Music has a single
 * current source, which a new track replaces. The two have separate switches: with sound off Play
 * starts nothing, while a track chosen with music off is kept ready and starts when music is
 * switched on.
 */
#include "app/audio/AudioManager.h"

#include "app/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/storage/XML.h"

#include <utility>

namespace rivet::VLBN {
namespace {

struct AudioFile {
  static constexpr std::string_view kXmlName = "AudioFile";

  std::string fileName;
  /// With its trailing separator.
  std::string fullPath;

  void fields(XmlFields& field) {
    field("fileName", fileName);
    field("fullPath", fullPath);
  }
};

/// The index that `bake` writes.
struct AudioSerialization {
  static constexpr std::string_view kXmlName = "AudioSerialization";

  std::vector<AudioFile> files;

  void fields(XmlFields& field) { field("files", files); }
};

// Drops folders and extension, so "sfx/horn.ogg" becomes "horn", the form used for looking up the
// index and as an effect's id.
std::string bareName(std::string_view fileName) { return std::filesystem::path(fileName).stem().string(); }

} // namespace

AudioManager& AudioManager::instance() { return lastingInstance<AudioManager>("_audio controller"); }

void AudioManager::onCreate() {
  p_go_music = object().addChild("_music");
  p_go_sound = object().addChild("_sounds");
  // If a name is listed twice, the first entry stays, since emplace does not overwrite.
  for (const AudioFile& file : XML::Deserialize<AudioSerialization>(readContent("config/audio.xml")).files)
    fileNames.emplace(file.fileName, file.fullPath);
}

std::vector<std::string> AudioManager::soundNames() const {
  std::vector<std::string> names;
  for (const auto& [name, folder] : fileNames)
    names.push_back(name);
  return names;
}

void AudioManager::onUpdate() {
  std::erase_if(allClips, [](const Effect& effect) {
    // A paused source is not playing either. Without the second test it would be destroyed here,
    // and Resume would find nothing to start.
    const bool over = !effect.source->isPlaying() && !effect.source->isPaused();
    if (over)
      effect.source->destroy();
    return over;
  });
}

AudioSource* AudioManager::addSource(Object& holder, const std::string& name, float volume, bool loop) const {
  const auto entry = fileNames.find(name);
  if (entry == fileNames.end()) {
    logWarning("{0} was not found. Check the file and do  \"Tools/Audio/Generate Audio\" to generate this file.", name);
    return nullptr;
  }
  AudioSource& source = holder.add<AudioSource>();
  // The folder brings its own separator: "sounds/" and "horn" make "sounds/horn", without an
  // extension.
  source.setClip(findClip(entry->second + name));
  source.setVolume(volume);
  source.setLoop(loop);
  return &source;
}

// Returns nothing when sound is off or the effect is held back, an empty id for a name that the
// index lacks, and otherwise the bare name as the id.
Audio::Started AudioManager::Play(std::string_view fileName, float volume, bool loop, bool async) {
  const std::string name = bareName(fileName);
  // Both sides must be non-async for an effect to hold back another of its name: an async one
  // neither waits nor blocks.
  const auto holdsItBack = [&](const Effect& effect) { return !async && !effect.async && effect.name == name; };
  if (!_enabledSound || std::ranges::any_of(allClips, holdsItBack))
    return std::nullopt;
  AudioSource* source = addSource(*p_go_sound, name, volume, loop);
  if (!source)
    return "";
  allClips.push_back({name, source, async});
  source->play();
  return name;
}

// Async plays of one sound share an id, so this stops all of them. The entries stay in the list
// for onUpdate to remove.
void AudioManager::Stop(std::string_view id) {
  for (const Effect& effect : allClips)
    if (effect.name == id)
      effect.source->stop();
}

void AudioManager::StopAll() {
  for (const Effect& effect : allClips)
    effect.source->stop();
  p_paused = false;
}

void AudioManager::Pause() {
  if (!_enabledSound)
    return;
  p_paused = true;
  pauseClosing_ = true;
  for (const Effect& effect : allClips)
    effect.source->pause();
}

/// What the rest of a pause's frame starts, such as an explosion that the same step set off, goes quiet with the
/// pause; what later frames start under it, such as its window's buttons, plays.
void AudioManager::onLateUpdate() {
  // The mark is cleared even when a Resume came in the same frame; p_paused is then false, and the
  // effects go on.
  if (std::exchange(pauseClosing_, false) && p_paused)
    for (const Effect& effect : allClips)
      effect.source->pause();
}

void AudioManager::Resume() {
  if (!_enabledSound)
    return;
  p_paused = false;
  // The test keeps an effect that has run out, but is still in the list, from starting again.
  for (const Effect& effect : allClips)
    if (effect.source->isPaused())
      effect.source->play();
}

// Being in the list is the whole test, so a paused effect counts as playing.
bool AudioManager::IsSoundPlaying(std::string_view id) const {
  return std::ranges::find(allClips, id, &Effect::name) != allClips.end();
}

void AudioManager::PlayBackgroundMusic(std::string_view fileName, float volume) {
  p_pausedBackground = false;
  // The new source is made before the old one is stopped, so that an unknown name leaves the
  // present track going.
  AudioSource* source = addSource(*p_go_music, bareName(fileName), volume, true);
  if (!source)
    return;
  StopBackgroundMusic();
  backgroundMusic = source;
  ResumeBackgroundMusic();
}

void AudioManager::PauseBackgroundMusic() {
  if (!backgroundMusic)
    return;
  backgroundMusic->pause();
  p_pausedBackground = true;
}

void AudioManager::ResumeBackgroundMusic() {
  if (!_enabledMusic || !backgroundMusic)
    return;
  backgroundMusic->play();
  p_pausedBackground = false;
}

void AudioManager::StopBackgroundMusic() {
  if (AudioSource* source = std::exchange(backgroundMusic, nullptr)) {
    source->stop();
    source->destroy();
    p_pausedBackground = false;
  }
}

bool AudioManager::isBackgroundMusicPlaying() const { return backgroundMusic && backgroundMusic->isPlaying(); }

void AudioManager::SetSoundEnabled(bool enabled) {
  _enabledSound = enabled;
  // Effects end for good here, whereas switching music off only pauses the track, which can go on
  // later.
  if (!enabled)
    StopAll();
}

void AudioManager::SetMusicEnabled(bool enabled) {
  _enabledMusic = enabled;
  if (enabled)
    ResumeBackgroundMusic();
  else
    PauseBackgroundMusic();
}

// Replaces the volume that each effect was started with and does not scale it: after a call with
// 0.8, one started at 0.5 is at 0.8 too.
void AudioManager::SetSoundVolume(float volume) {
  p_soundVolume = volume;
  for (const Effect& effect : allClips)
    effect.source->setVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
  p_musicVolume = volume;
  if (backgroundMusic)
    backgroundMusic->setVolume(volume);
}

} // namespace rivet::VLBN
