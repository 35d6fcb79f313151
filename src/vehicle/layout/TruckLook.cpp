/*
 * Reads a truck's TOML file into a `TruckLook` and refuses content that later code could not use.
 * `load` finds the file by template name and hands it to `read`, which fills the shape first, then
 * the sprites, then the parts that only a player's truck has. Each section goes through a small
 * reader, and errors are raised on the node that caused them. The collider is checked whole before
 * it is cut in two, since the cut relies on its being convex.
 */
#include "vehicle/layout/TruckLook.h"

#include "engine/core/DataNode.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr std::string_view kFolder = "config/trucks";
constexpr std::size_t kMaxColliderPoints = 8;

// Matches the node's word exactly against the listed names. There is no value to return after
// `fail`, so this relies on `fail` never returning.
template <class T> T oneOf(const DataNode& node, std::initializer_list<std::pair<std::string_view, T>> choices) {
  const auto word = node.as<std::string>();
  for (const auto& [name, value] : choices)
    if (name == word)
      return value;
  node.fail(fmt::format("unknown value \"{}\"", word));
}

TruckLook::Part readPart(const DataNode& node) {
  node.allowOnly({"sprite", "at"});
  return {readSprite(node["sprite"]), node.get<Vec2>("at")};
}

TruckLook::Wheels readWheels(const DataNode& node) {
  node.allowOnly({"sprite", "radius", "rear", "front"});
  return {readSprite(node["sprite"]), node.get<float>("radius"), node.get<Vec2>("rear"), node.get<Vec2>("front")};
}

TruckLook::Struts readStruts(const DataNode& node) {
  node.allowOnly({"sprite", "length", "rear", "front"});
  return {readSprite(node["sprite"]), node.get<float>("length"), node.get<Vec2>("rear"), node.get<Vec2>("front")};
}

std::vector<Vec2> readCollider(const DataNode& file) {
  auto points = file.list<Vec2>("collider");
  const std::size_t count = points.size();
  if (count < 3 || count > kMaxColliderPoints)
    file["collider"].fail(fmt::format("a collider has 3 to {} points", kMaxColliderPoints));
  // Each pair of neighbouring edges must turn left, which means a positive cross product. For the
  // corners (0,0), (2,0), (2,1) the edges are (2,0) and (0,1), giving 2 * 1 > 0 * 0, which passes.
  // Three points in a line give equal products and are refused, as is a repeated point.
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 in = points[(i + 1) % count] - points[i];
    const Vec2 out = points[(i + 2) % count] - points[(i + 1) % count];
    if (in.x * out.y <= in.y * out.x)
      file["collider"].fail("a collider must be convex and counter-clockwise");
  }
  return points;
}

/// The part of a convex polygon on one side of the upright line at `x`: Sutherland and Hodgman's clip, which keeps the
/// winding.
std::vector<Vec2> sideOf(const std::vector<Vec2>& polygon, float x, bool ahead) {
  // Both sides include the line itself, so a corner exactly on the cut belongs to both halves.
  const auto inside = [x, ahead](Vec2 point) { return ahead ? point.x >= x : point.x <= x; };
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    if (inside(from))
      kept.push_back(from);
    // Adds the point where an edge crosses the cut. For an edge from (0,0) to (2,0) and a cut at x
    // = 1, the mix factor is 0.5 and the point is (1,0). An end that lies on the line is kept as a
    // corner in its own turn, so adding it here would double it. The ends differ in x whenever
    // this runs, so the division is never by zero.
    if (inside(from) != inside(to) && from.x != x && to.x != x)
      kept.push_back(glm::mix(from, to, (x - from.x) / (to.x - from.x)));
  }
  return kept;
}

// Needs `collider` and `front` filled in already. A cut outside the collider leaves one half empty
// and is refused. A cut can also leave too many points: seven of eight corners on one side, plus
// the two crossings, make nine.
void splitCollider(const DataNode& file, TruckLook& look) {
  look.bodyCollider = sideOf(look.collider, look.front.from, false);
  look.frontCollider = sideOf(look.collider, look.front.from, true);
  for (const auto* half : {&look.bodyCollider, &look.frontCollider})
    if (half->size() < 3 || half->size() > kMaxColliderPoints)
      file["front"].fail(fmt::format("the cut at x = {} must leave 3 to {} points of the collider on each side",
                                     look.front.from, kMaxColliderPoints));
}

void readPlayerParts(const DataNode& file, TruckLook& look) {
  look.levels = file.get<int>("levels");
  look.fullyBuilt = file.get("fully_built", false);
  const DataNode& trigger = file["ram_trigger"];
  look.ramTrigger = Rect::around(trigger.get<Vec2>("at"), trigger.get<Vec2>("size"));
  look.engine = readPart(file["engine"]);
  look.turbo = readPart(file["turbo"]);
  look.launcher = readPart(file["launcher"]);
  for (const DataNode& ram : file.items("rams"))
    look.rams.push_back(readSprite(ram));
  // The decal is optional. Without it `decal` stays empty and the rule stays `None`; with it, both
  // the sprite and a known rule are read.
  if (const DataNode* decal = file.find("decal")) {
    look.decal = readSprite((*decal)["sprite"]);
    look.decalRule = oneOf<DecalRule>((*decal)["rule"], {{"grouped", DecalRule::Grouped},
                                                         {"predator", DecalRule::Predator},
                                                         {"defender", DecalRule::Defender},
                                                         {"rhino", DecalRule::Rhino}});
  }
}

} // namespace

TruckLook TruckLook::load(std::string_view templateName) {
  return read(DataNode::load(fmt::format("{}/{}.toml", kFolder, templateName)));
}

TruckLook TruckLook::read(const DataNode& file) {
  file.allowOnly({"skin", "body", "front", "collider", "flame", "pilot", "wheels", "absorber", "link", "levels",
                  "fully_built", "ram_trigger", "engine", "turbo", "launcher", "rams", "decal"});
  TruckLook look;
  look.skin =
      oneOf<Skin>(file["skin"], {{"atlas", Skin::Atlas}, {"renderer", Skin::Renderer}, {"opponent", Skin::Opponent}});
  look.body = readSprite(file["body"]);
  look.collider = readCollider(file);
  const DataNode& front = file["front"];
  front.allowOnly({"sprite", "from"});
  look.front = {front.get<std::string>("sprite"), front.get<float>("from")};
  splitCollider(file, look);
  look.flame = file.get<Vec2>("flame");
  look.pilot = readPart(file["pilot"]);
  look.wheels = readWheels(file["wheels"]);
  look.absorber = readStruts(file["absorber"]);
  look.link = readStruts(file["link"]);
  // The key list above admits the player's keys for every skin, so skipping them here leaves them
  // unread in an opponent's file for `requireAllRead` to find.
  if (look.skin != Skin::Opponent)
    readPlayerParts(file, look);
  file.requireAllRead();
  return look;
}

std::vector<std::string> TruckLook::names() { return listContent(kFolder, ".toml"); }

} // namespace rivet
