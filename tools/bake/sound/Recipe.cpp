/*
 * Turns a folder's TOML files into recipes. RecipeReader first loads every document and indexes
 * the parts by name, so that a sound can use a part from any file. Then recipes() reads each sound
 * through readMix, readLayer and readPart, which call one another for nested parts. Each mix ends
 * up with a key that covers the parts and scores beneath it.
 */
#include "bake/sound/Recipe.h"

#include "bake/Files.h"
#include "bake/Toml.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>

namespace rivet::bake {
namespace {

constexpr double kDefaultLoudness = -16;

/// A few notes as a whole ABC tune, in which a plain letter is a sixteenth.
std::string snippet(const DataNode& layer) {
  const std::string instrument =
      layer.get("drums", false) ? "channel 10" : fmt::format("program {}", layer.get("program", 0.0));
  return fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI beat 110 110 110 1\n{} z16\n",
                     layer.get("tempo", 120.0), instrument, layer.get<std::string>("notes"));
}

// Without a table the count stays 1, which means the layer itself and no further copies.
Scatter readScatter(const DataNode* table) {
  if (!table)
    return {};
  return {table->get("count", 1), table->get("seconds", 0.0), table->get("octaves", 0.0), table->get("fall", 0.0)};
}

const DataNode* tableAt(const DataNode& node) {
  if (!node.isTable())
    node.fail("expected a table");
  return &node;
}

class RecipeReader {
public:
  explicit RecipeReader(const fs::path& folder) {
    for (const auto& file : filesBelow(folder, ".toml")) {
      const DataNode& root = documents_.emplace_back(readToml(file));
      // Parts of all files share one set of names, so a duplicate is refused even across files.
      for (const DataNode& part : root.items("part"))
        if (!parts_.emplace(part.key(), tableAt(part)).second)
          part.failHere(fmt::format("there is already a part '{}'", part.key()));
    }
  }

  std::vector<Recipe> recipes() {
    std::vector<Recipe> result;
    for (const DataNode& document : documents_) {
      for (const DataNode& sound : document.items("sound")) {
        tableAt(sound);
        result.push_back({sound.key(), readMix(sound), sound.get("loudness", kDefaultLoudness), sound.get("loop", 0.0),
                          sound.get("overlap", 0.0)});
      }
    }
    // A part that no sound uses is still read, so that its faults do not wait for its first use.
    for (const auto& [name, part] : parts_)
      readMix(*part);
    // Has to wait until all sounds and parts are read, because a part may be reached from another
    // document.
    for (const DataNode& document : documents_)
      document.requireAllRead();
    return result;
  }

private:
  Mix readMix(const DataNode& table) {
    Mix mix{whereOf(table), {}, table.get<std::string>("effects", ""), table.toText()};
    for (const DataNode& entry : table.items("layers")) {
      const Layer& layer = mix.layers.emplace_back(readLayer(entry));
      // The table's text only names a part or a score file, so their content is added here. A
      // changed part thus changes the key of every mix that uses it, at any depth. The mixdown
      // also seeds its scatter from this key.
      mix.key += layer.part ? layer.part->key : layer.abc;
    }
    mix.key = digest(mix.key);
    return mix;
  }

  Layer readLayer(const DataNode& entry) {
    tableAt(entry);
    const auto has = [&entry](std::string_view key) { return entry.find(key) != nullptr; };
    if (has("synth") + has("part") + has("score") + has("notes") != 1)
      throw Error(whereOf(entry), "a layer needs exactly one of 'synth', 'part', 'score' and 'notes'");

    Layer layer;
    layer.where = whereOf(entry);
    layer.synth = entry.get<std::string>("synth", "");
    if (has("part"))
      layer.part = readPart(entry);
    // A score's path is relative to the recipe file that names it.
    if (has("score"))
      layer.abc = readFile(layer.where.file.parent_path() / entry.get<std::string>("score"));
    if (has("notes"))
      layer.abc = snippet(entry);
    layer.tune = entry.get("tune", 1);
    layer.speed = numbersOf(entry, "speed");
    layer.effects = entry.get<std::string>("effects", "");
    layer.decay = entry.get("decay", 0.0);
    if (has("loudness"))
      layer.loudness = entry.get<double>("loudness");
    layer.gain = entry.get("gain", 0.0);
    layer.at = has("at") ? numbersOf(entry, "at") : std::vector{0.0};
    layer.scatter = readScatter(entry.find("scatter") ? tableAt(entry["scatter"]) : nullptr);

    // Samples::atSpeed moves on by the speed at each step and would never reach the end at 0.
    if (std::ranges::any_of(layer.speed, [](double speed) { return speed <= 0; }))
      throw Error(layer.where, "a speed must be above 0");
    // Times become unsigned frame counts, in which a negative one would turn huge.
    if (layer.scatter.seconds < 0 || std::ranges::any_of(layer.at, [](double time) { return time < 0; }))
      throw Error(layer.where, "a time must not be negative");
    return layer;
  }

  // openParts_ holds the names on the current path down. If a holds b and b holds a, the second
  // attempt to open a fails instead of recursing forever. The name is released afterwards, so that
  // two layers may use the same part side by side.
  std::shared_ptr<const Mix> readPart(const DataNode& layer) {
    const std::string name = layer.get<std::string>("part");
    const auto found = parts_.find(name);
    if (found == parts_.end())
      throw Error(whereOf(layer), fmt::format("unknown part '{}'", name));
    if (!openParts_.insert(name).second)
      throw Error(whereOf(layer), fmt::format("the part '{}' contains itself", name));
    auto part = std::make_shared<Mix>(readMix(*found->second));
    openParts_.erase(name);
    return part;
  }

  // A list, because parts_ points into the documents and a vector would move them as it grows.
  std::list<DataNode> documents_;
  std::map<std::string, const DataNode*> parts_;
  std::set<std::string> openParts_;
};

} // namespace

std::vector<Recipe> readRecipes(const fs::path& folder) { return RecipeReader(folder).recipes(); }

} // namespace rivet::bake
