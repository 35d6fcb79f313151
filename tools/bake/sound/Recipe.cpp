#include "bake/sound/Recipe.h"

#include "bake/Files.h"
#include "bake/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>

namespace rivet::bake {
namespace {

constexpr double kDefaultLoudness = -16;

/// A few notes as a whole ABC tune, in which a plain letter is a sixteenth.
std::string snippet(const Table& layer) {
  const std::string instrument =
      layer.flag("drums") ? "channel 10" : fmt::format("program {}", layer.number("program", 0));
  return fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI beat 110 110 110 1\n{} z16\n",
                     layer.number("tempo", 120), instrument, layer.text("notes"));
}

Scatter readScatter(const Table& table) {
  table.allow({"count", "seconds", "octaves", "fall"});
  return {static_cast<int>(table.number("count", 1)), table.number("seconds", 0), table.number("octaves", 0),
          table.number("fall", 0)};
}

class RecipeReader {
public:
  explicit RecipeReader(const fs::path& folder) {
    for (const auto& file : filesBelow(folder, ".toml")) {
      const Table root(documents_.emplace_back(parseToml(file)));
      root.allow({"part", "sound"});
      const Table parts = root.table("part");
      for (const auto& name : parts.keys())
        if (!parts_.emplace(name, parts.table(name)).second)
          throw Error(parts.where(name), fmt::format("there is already a part '{}'", name));
    }
  }

  std::vector<Recipe> recipes() {
    std::vector<Recipe> result;
    for (const auto& document : documents_) {
      const Table sounds = Table(document).table("sound");
      for (const auto& name : sounds.keys()) {
        const Table sound = sounds.table(name);
        sound.allow({"layers", "effects", "loudness", "loop", "overlap"});
        result.push_back({name, readMix(sound), sound.number("loudness", kDefaultLoudness), sound.number("loop", 0),
                          sound.number("overlap", 0)});
      }
    }
    return result;
  }

private:
  Mix readMix(const Table& table) {
    Mix mix{table.where(), {}, table.text("effects", ""), table.toText()};
    for (const Table& entry : table.tables("layers")) {
      const Layer& layer = mix.layers.emplace_back(readLayer(entry));
      mix.key += layer.part ? layer.part->key : layer.abc;
    }
    mix.key = digest(mix.key);
    return mix;
  }

  Layer readLayer(const Table& entry) {
    entry.allow({"synth", "part", "score", "tune", "notes", "program", "drums", "tempo", "speed", "effects", "decay",
                 "loudness", "gain", "at", "scatter"});
    if (entry.has("synth") + entry.has("part") + entry.has("score") + entry.has("notes") != 1)
      throw Error(entry.where(), "a layer needs exactly one of 'synth', 'part', 'score' and 'notes'");

    Layer layer;
    layer.where = entry.where();
    layer.synth = entry.text("synth", "");
    if (entry.has("part"))
      layer.part = readPart(entry);
    if (entry.has("score"))
      layer.abc = readFile(layer.where.file.parent_path() / entry.text("score"));
    if (entry.has("notes"))
      layer.abc = snippet(entry);
    layer.tune = static_cast<int>(entry.number("tune", 1));
    layer.speed = entry.numbers("speed");
    layer.effects = entry.text("effects", "");
    layer.decay = entry.number("decay", 0);
    if (entry.has("loudness"))
      layer.loudness = entry.number("loudness", 0);
    layer.gain = entry.number("gain", 0);
    layer.at = entry.has("at") ? entry.numbers("at") : std::vector{0.0};
    layer.scatter = readScatter(entry.table("scatter"));

    if (std::ranges::any_of(layer.speed, [](double speed) { return speed <= 0; }))
      throw Error(layer.where, "a speed must be above 0");
    if (layer.scatter.seconds < 0 || std::ranges::any_of(layer.at, [](double time) { return time < 0; }))
      throw Error(layer.where, "a time must not be negative");
    return layer;
  }

  std::shared_ptr<const Mix> readPart(const Table& layer) {
    const std::string name = layer.text("part");
    const auto found = parts_.find(name);
    if (found == parts_.end())
      throw Error(layer.where(), fmt::format("unknown part '{}'", name));
    if (!openParts_.insert(name).second)
      throw Error(layer.where(), fmt::format("the part '{}' contains itself", name));
    found->second.allow({"layers", "effects"});
    auto part = std::make_shared<Mix>(readMix(found->second));
    openParts_.erase(name);
    return part;
  }

  std::list<toml::table> documents_;
  std::map<std::string, Table> parts_;
  std::set<std::string> openParts_;
};

} // namespace

std::vector<Recipe> readRecipes(const fs::path& folder) { return RecipeReader(folder).recipes(); }

} // namespace rivet::bake
