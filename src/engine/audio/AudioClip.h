#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// What the baked index says of a sound. The sound itself is read only when it is first heard.
struct AudioClip {
  std::string name;
  /// Within the baked content.
  std::string file;
  /// How long a source plays it. A clip that is made to be repeated rings on a little longer, into its repeat.
  float seconds = 0;
  /// The highest sample, where 1 is full scale.
  float peak = 0;
  /// In LUFS.
  float loudness = 0;

  /// Music is streamed from its file, one piece at a time.
  bool isMusic() const { return file.starts_with("music/"); }
};

/// By name, with or without its folder ("btn_push", "sound/btn_push"). Logs an error and returns null for an
/// unknown one. Clips last as long as the process.
const AudioClip* findClip(std::string_view name);

const std::vector<AudioClip>& allClips();

} // namespace rivet
