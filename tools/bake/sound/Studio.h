#pragma once

#include "bake/Error.h"
#include "bake/sound/Samples.h"

namespace rivet::bake {

/// Runs sox, abc2midi and fluidsynth in a temporary folder of its own. A program's failure throws a
/// std::runtime_error with what it printed. Each thread needs its own Studio.
class Studio {
public:
  explicit Studio(size_t channels);
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  size_t channels() const { return channels_; }

  /// `arguments` is what follows `synth` on a sox command line.
  Samples synthesise(const std::string& arguments) const;

  /// Plays one tune of an ABC document on the General MIDI instruments.
  Samples perform(const std::string& abc, int tune) const;

  /// Runs a chain of sox effects. The input is first set to peak at -12 dB, which leaves room for boosts.
  Samples process(Samples samples, const std::string& effects) const;

  /// The bytes of a file with this extension: ".wav" or ".ogg".
  std::string encode(const Samples& samples, const std::string& extension) const;
  Samples decode(const std::string& bytes, const std::string& extension) const;

private:
  std::string run(const std::string& command) const;
  std::string rawFormat() const;
  void save(const Samples& samples) const;
  Samples sox(const std::string& input, const std::string& effects) const;

  size_t channels_;
  fs::path folder_;
};

} // namespace rivet::bake
