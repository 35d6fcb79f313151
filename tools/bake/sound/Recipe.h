#pragma once

#include "bake/Error.h"

#include <memory>
#include <optional>
#include <vector>

namespace rivet::bake {

struct Mix;

/// Copies of a layer strewn over time, as of falling debris: ever sparser and quieter, each at its own pitch.
struct Scatter {
  int count = 1;
  double seconds = 0;
  double octaves = 0;
  /// Decibels lost by the last copy.
  double fall = 0;
};

/// One voice of a mix. It has one source, to which the other fields are applied in their order.
struct Layer {
  Location where;

  std::string synth;
  std::string abc;
  int tune = 1;
  std::shared_ptr<const Mix> part;

  std::vector<double> speed;
  std::string effects;
  double decay = 0;
  /// Sets the level by loudness (LUFS) in place of by peak.
  std::optional<double> loudness;
  double gain = 0;
  std::vector<double> at;
  Scatter scatter;
};

struct Mix {
  Location where;
  std::vector<Layer> layers;
  std::string effects;
  /// A digest of everything that the mix is made from.
  std::string key;
};

/// A sound or a piece of music. docs/adding-a-sound.md describes the fields.
struct Recipe {
  std::string name;
  Mix mix;
  double loudness = 0;
  double loop = 0;
  double overlap = 0;
};

/// The recipes of all TOML files in a folder. They may use each other's parts.
std::vector<Recipe> readRecipes(const fs::path& folder);

} // namespace rivet::bake
