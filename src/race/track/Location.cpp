#include "race/track/Location.h"

#include "engine/core/DataNode.h"

#include <fmt/core.h>

namespace rivet {

Location Location::load(int number) {
  const DataNode file = DataNode::load(fmt::format("config/locations/{}.toml", number));
  file.allowOnly({"ground", "start", "finish", "scenery", "water"});
  const DataNode& ground = file["ground"];
  const DataNode& scenery = file["scenery"];
  Location location{.number = number,
                    .fill = ground.get<std::string>("fill"),
                    .crust = ground.get<std::string>("crust"),
                    .deepTint = ground.get<Color>("deep_tint"),
                    .friction = ground.get<float>("friction"),
                    .pitFloor = ground.get<std::string>("pit_floor"),
                    .startGate = file["start"].get<std::string>("gate", {}),
                    .finishGate = file["finish"].get<std::string>("gate", {}),
                    .startProps = file["start"].list<std::string>("props"),
                    .finishProps = file["finish"].list<std::string>("props"),
                    .decorations = scenery.list<std::string>("decorations"),
                    .details = scenery.list<std::string>("details"),
                    .decorationTint = scenery.get("tint", Color::hex(0xffffff)),
                    .plain = scenery.get<Color>("plain"),
                    .waterSurface = file["water"].get<Color>("surface"),
                    .waterDeep = file["water"].get<Color>("deep"),
                    .dust = ground.get<Color>("dust")};
  for (const DataNode& piece : scenery.items("sky")) {
    piece.allowOnly({"sprite", "place", "scale", "drift"});
    location.sky.push_back({piece.get<std::string>("sprite"), piece.get<Vec2>("place"), piece.get("scale", 1.0f),
                            piece.get("drift", 0.0f)});
  }
  return location;
}

std::string Location::sprite(std::string_view name) const { return fmt::format("w{}_{}", number, name); }

} // namespace rivet
