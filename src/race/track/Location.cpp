/*
 * Reads a location's file into a Location. `load` finds the file by number and `read` fills the
 * fields, with helpers that resolve sprites and check prop names as they go. What is optional has
 * a fallback here: the gates, the scenery's tint, and the scale and drift of a sky piece.
 */
#include "race/track/Location.h"

#include "engine/core/DataNode.h"
#include "engine/render/Sprite.h"
#include "race/track/Props.h"

#include <fmt/core.h>

namespace rivet {

namespace {

// Keeps the file's order and its duplicates. A name listed twice goes twice into the scatterer's
// bag, and so turns up more often.
std::vector<std::string> sprites(const DataNode& table, std::string_view key) {
  std::vector<std::string> names;
  for (const DataNode& item : table.items(key))
    names.push_back(readSprite(item));
  return names;
}

std::vector<std::string> props(const DataNode& table, std::string_view key) {
  std::vector<std::string> names;
  for (const DataNode& item : table.items(key)) {
    // Checked while the file is read, so that a misspelt name is reported at its own entry and not
    // when a track is being furnished.
    if (!findProp(item.as<std::string>()))
      item.failHere(fmt::format("no prop '{}'", item.as<std::string>()));
    names.push_back(item.as<std::string>());
  }
  return names;
}

// A missing key is no mistake and gives an empty name.
std::string gate(const DataNode& end) {
  const DataNode* sprite = end.find("gate");
  return sprite ? readSprite(*sprite) : std::string();
}

} // namespace

Location Location::load(int number) {
  return read(DataNode::load(fmt::format("config/locations/{}.toml", number)), number);
}

Location Location::read(const DataNode& file, int number) {
  const DataNode& ground = file["ground"];
  const DataNode& scenery = file["scenery"];
  Location location{.number = number,
                    .fill = readSprite(ground["fill"]),
                    .crust = readSprite(ground["crust"]),
                    .deepTint = ground.get<Color>("deep_tint"),
                    .friction = ground.get<float>("friction"),
                    .pitFloor = readSprite(ground["pit_floor"]),
                    .startGate = gate(file["start"]),
                    .finishGate = gate(file["finish"]),
                    .startProps = props(file["start"], "props"),
                    .finishProps = props(file["finish"], "props"),
                    .decorations = sprites(scenery, "decorations"),
                    .details = sprites(scenery, "details"),
                    .decorationTint = scenery.get("tint", Color::hex(0xffffff)),
                    .plain = scenery.get<Color>("plain"),
                    .waterSurface = file["water"].get<Color>("surface"),
                    .waterDeep = file["water"].get<Color>("deep"),
                    .dust = ground.get<Color>("dust")};
  for (const DataNode& piece : scenery.items("sky"))
    location.sky.push_back(
        {readSprite(piece["sprite"]), piece.get<Vec2>("place"), piece.get("scale", 1.0f), piece.get("drift", 0.0f)});
  // Must stay behind the last read, that of the sky included: a key that nobody has read by now
  // counts as unknown.
  file.requireAllRead();
  return location;
}

std::string Location::sprite(std::string_view name) const { return fmt::format("w{}_{}", number, name); }

} // namespace rivet
