/*
 * Reads the baked index once, when the list is first needed, and answers look-ups from it. The
 * registered content check goes through the same list and logs files that do not exist and sounds
 * that are silent or clipped.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Catalogue.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <sstream>

namespace rivet {

namespace {

constexpr auto kIndexFile = "sound/index.tsv";
constexpr float kQuietestLoudness = -40;
constexpr float kHighestPeak = 0.99f;

std::vector<AudioClip> readIndex() {
  std::vector<AudioClip> clips;
  std::istringstream lines(readContent(kIndexFile));
  for (std::string line; std::getline(lines, line);) {
    AudioClip& clip = clips.emplace_back();
    // Fields end at white space, so neither a name nor a file may contain any. The entry is added
    // before it is parsed, which makes clips.size() the number of the line being read.
    if (!(std::istringstream(line) >> clip.name >> clip.file >> clip.seconds >> clip.peak >> clip.loudness))
      throw ContentError(fmt::format("{}:{}: expected a name, a file and three numbers", kIndexFile, clips.size()));
  }
  return clips;
}

void checkClips() {
  for (const AudioClip& clip : allClips()) {
    if (!std::filesystem::exists(contentPath(clip.file)))
      logError("The sound {} has no file {}", clip.name, clip.file);
    if (clip.seconds <= 0 || clip.loudness < kQuietestLoudness)
      logError("The sound {} is silent", clip.name);
    if (clip.peak > kHighestPeak)
      logError("The sound {} is clipped", clip.name);
  }
}

const Registration registration([] { registerContentCheck("sounds", checkClips); });

} // namespace

const std::vector<AudioClip>& allClips() {
  // Never changed once built, so the pointers that findClip returns into it stay valid.
  static const std::vector<AudioClip> clips = readIndex();
  return clips;
}

const AudioClip* findClip(std::string_view name) {
  // For "sound/btn_push" the slash is at 5 and the name begins at 6. Without a slash, npos + 1
  // wraps to 0 and the whole name is kept.
  const std::string_view bareName = name.substr(name.rfind('/') + 1);
  const auto found = std::ranges::find(allClips(), bareName, &AudioClip::name);
  if (found != allClips().end())
    return &*found;
  logError("There is no sound named {}", name);
  return nullptr;
}

} // namespace rivet
