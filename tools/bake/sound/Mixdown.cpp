#include "bake/sound/Mixdown.h"

#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace rivet::bake {
namespace {

/// Long enough to remove a click, short enough to keep an attack.
constexpr double kShortestFadeIn = 0.001;
constexpr double kShortestFadeOut = 0.008;

constexpr double kCeilingDecibels = -1.5;
/// How far peaks may be pushed into the soft clipper. A spikier sound stays quieter than its recipe asks.
constexpr double kMostClippedDecibels = 3;

Samples render(const Mix& mix, const Studio& studio);

/// Gives a failure of one of the studio's programs the place in the recipe that caused it.
template <class Work> Samples blaming(const Location& where, const Work& work) {
  try {
    return work();
  } catch (const Error&) {
    throw;
  } catch (const std::runtime_error& failure) {
    throw Error(where, failure.what());
  }
}

Samples sourceOf(const Layer& layer, const Studio& studio) {
  if (layer.part)
    return render(*layer.part, studio);
  if (layer.abc.empty())
    return studio.synthesise(layer.synth);
  Samples performance = studio.perform(layer.abc, layer.tune);
  performance.trimSilentEnd();
  return performance;
}

Samples voiceOf(const Layer& layer, const Studio& studio) {
  Samples voice = sourceOf(layer, studio);
  if (!layer.speed.empty())
    voice = voice.atSpeed(layer.speed);
  voice = studio.process(std::move(voice), layer.effects);
  if (layer.decay > 0)
    voice.decay(layer.decay);
  voice.fade(kShortestFadeIn, kShortestFadeOut);
  if (voice.peak() == 0)
    throw Error(layer.where, "this layer is silent");
  voice.normalise(1);
  if (layer.loudness)
    voice.amplify(fromDecibels(*layer.loudness - voice.loudness()));
  return voice;
}

void place(const Samples& voice, const Layer& layer, Samples& sum, std::mt19937& random) {
  // The standard fixes the generator's numbers but not those of its distributions.
  const auto uniform = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
  const Scatter& scatter = layer.scatter;
  for (const double start : layer.at) {
    sum.add(voice, start, fromDecibels(layer.gain));
    for (int copy = 1; copy < scatter.count; ++copy) {
      const double progress = (copy + uniform()) / scatter.count;
      const double speed = std::exp2((uniform() - 0.5) * scatter.octaves);
      const double level = layer.gain - scatter.fall * progress - 5 * uniform();
      sum.add(voice.atSpeed({speed}), start + scatter.seconds * std::pow(progress, 1.5), fromDecibels(level));
    }
  }
}

Samples render(const Mix& mix, const Studio& studio) {
  Samples sum{studio.channels(), {}};
  std::mt19937 random(static_cast<unsigned>(std::stoul(mix.key.substr(0, 8), nullptr, 16)));
  for (const Layer& layer : mix.layers)
    place(blaming(layer.where, [&] { return voiceOf(layer, studio); }), layer, sum, random);
  return blaming(mix.where, [&] { return studio.process(std::move(sum), mix.effects); });
}

} // namespace

Samples mixDown(const Recipe& recipe, const Studio& studio) {
  // What lies below 30 Hz is never heard and only takes up headroom.
  Samples sound = studio.process(render(recipe.mix, studio), "highpass 30");
  if (sound.peak() == 0)
    throw Error(recipe.mix.where, "this sound is silent");
  if (recipe.loop > 0) {
    sound.foldIntoLoop(recipe.loop);
  } else {
    sound.trimSilentEnd();
    sound.fade(std::max(recipe.overlap, kShortestFadeIn), std::max(recipe.overlap, kShortestFadeOut));
  }
  sound.normalise(fromDecibels(kCeilingDecibels + kMostClippedDecibels));
  sound.amplify(std::min(1.0, fromDecibels(recipe.loudness - sound.loudness())));
  sound.softClip(fromDecibels(kCeilingDecibels));
  return sound;
}

} // namespace rivet::bake
