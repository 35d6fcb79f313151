/*
 * Turns the `put` and `coins` entries of a track's sections into objects on the ground. `furnish`
 * goes through a section, `put` and `putCoins` work out positions, and everything ends in `build`,
 * which creates the object and runs the prop's builder. Water for a pool is made the same way,
 * from parameters written here. The x of props and water, but not of coins, is collected in
 * `occupied_` for whoever must keep clear of them.
 */
#include "race/track/PropPlacer.h"

#include "app/Layers.h"
#include "engine/physics/Physics.h"
#include "race/ObjectsActivator.h"
#include "race/track/Props.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr float kHoverHeight = 2;
constexpr float kCoinGap = 2.6f;
constexpr float kPropGap = 3;
/// A leaning prop takes the slope within this distance.
constexpr float kFootReach = 0.8f;
/// How far a pool's surface lies under its rim.
constexpr float kFreeboard = 0.35f;

// The keys that are handled here and not by a builder. `build` accepts them for every prop, so a
// new one must be added here or it is reported as unknown.
constexpr std::string_view kPlacementKeys[] = {"at", "up", "count", "every", "stack", "storey", "angle", "only"};

/// A value that may be one entry or a list of them.
std::span<const DataNode> entriesOf(const DataNode& value) {
  // The span points at `value` itself, without a copy, so the node must outlive it.
  return value.isList() ? std::span(value.items()) : std::span(&value, 1);
}

/// A bare number stands for `{ at = number }`.
float xOf(const DataNode& entry, const Track::Section& section) {
  // Counted from the section's start: `at = 5` in a section that begins at x 30 gives 35.
  return section.from.x + (entry.isTable() ? entry.get<float>("at") : entry.as<float>());
}

template <class T> T valueOf(const DataNode& entry, std::string_view key, T fallback) {
  return entry.isTable() ? entry.get(key, fallback) : fallback;
}

const char* tagOf(const DataNode& entry) {
  const std::string only = valueOf<std::string>(entry, "only", "");
  if (!only.empty() && only != "medium" && only != "hard")
    entry.fail("'only' is \"medium\" or \"hard\"");
  return only.empty() ? nullptr : only == "hard" ? tags::kObjectsHard : tags::kObjectsMedium;
}

const Prop& propNamed(const std::string& name, const DataNode& entry) {
  const Prop* prop = findProp(name);
  if (!prop)
    entry.fail(fmt::format("there is no prop '{}'", name));
  return *prop;
}

} // namespace

void PropPlacer::furnish(const Track::Section& section) {
  if (section.hollow == Track::Hollow::Pool)
    fillPool(section);
  for (const DataNode& kind : section.entry.items("put"))
    for (const DataNode& entry : entriesOf(kind))
      put(kind.key(), entry, section);
  if (const DataNode* coins = section.entry.find("coins"))
    for (const DataNode& entry : entriesOf(*coins))
      putCoins(entry, section);
}

void PropPlacer::place(const std::string& name, Vec2 position, const DataNode& parameters) {
  build(name, position, 0, parameters);
  occupied_.push_back(position.x);
}

void PropPlacer::put(const std::string& name, const DataNode& entry, const Track::Section& section) {
  const Stance stance = propNamed(name, entry).stance;
  const float up = valueOf(entry, "up", stance == Stance::Hovering ? kHoverHeight : 0);
  const int storeys = valueOf(entry, "stack", 1);
  // Has no fallback, and is asked for only when there is something to stack.
  const float storey = storeys > 1 ? entry.get<float>("storey") : 0;
  for (int column = 0; column < valueOf(entry, "count", 1); ++column) {
    // With x 35, `count = 3` and `every = 4`, the columns stand at 35, 39 and 43.
    const float x = xOf(entry, section) + float(column) * valueOf(entry, "every", kPropGap);
    const float slope = stance == Stance::Leaning ? ground_.angleBetween(x - kFootReach, x + kFootReach) : 0;
    const float angle = valueOf(entry, "angle", slope);
    // The offset is turned with the prop, so a leaning stack stays one straight column.
    for (int level = 0; level < storeys; ++level)
      build(name, ground_.pointAt(x) + Vec2{0, up} + rotated({0, float(level) * storey}, angle), angle, entry);
    occupied_.push_back(x);
  }
}

void PropPlacer::putCoins(const DataNode& entry, const Track::Section& section) {
  entry.allowOnly({"at", "up", "count", "every", "arc", "speed", "angle"});
  const int count = entry.get<int>("count");
  const float every = entry.get("every", kCoinGap);
  const Vec2 first = ground_.pointAt(xOf(entry, section));
  // A single coin counts as one gap, since a span of 0 would make the arc divide by zero.
  const float span = every * float(std::max(count - 1, 1));
  const auto heightAt = [&](float along) {
    // Takes precedence over `arc`. The coins follow the flight of a body launched at the first
    // one, by default at the slope of the ground 3 to 1 before it.
    if (const DataNode* speed = entry.find("speed")) {
      const float angle = entry.get("angle", ground_.angleBetween(first.x - 3, first.x - 1));
      const Vec2 launch = speed->as<float>() * direction(angle);
      const float seconds = along / launch.x;
      return first.y + launch.y * seconds + PhysicsRules().gravity.y * seconds * seconds / 2;
    }
    if (const DataNode* arc = entry.find("arc")) {
      const float t = along / span;
      // A parabola on the straight line between the ground at both ends. Its middle is `arc` above
      // that line: with 3, 4 * 3 * 0.5 * 0.5 = 3.
      return std::lerp(first.y, ground_.heightAt(first.x + span), t) + 4 * arc->as<float>() * t * (1 - t);
    }
    return ground_.heightAt(first.x + along);
  };

  for (int i = 0; i < count; ++i) {
    const float x = first.x + float(i) * every;
    // Where the path dips into the ground, the coins follow the surface instead.
    const float y = std::max(heightAt(float(i) * every), ground_.heightAt(x));
    // The coin gets an empty node, because the entry's keys describe the row and not the prop.
    build("Coin", {x, y + entry.get("up", kHoverHeight)}, 0, DataNode());
  }
}

void PropPlacer::fillPool(const Track::Section& section) {
  // The builder reads its parameters from a node, so they are written as text and parsed.
  const std::string size = fmt::format("width = {}\ndepth = {}", section.length(), section.depth);
  place("Water", (section.from + section.to) / 2.0f - Vec2{0, kFreeboard}, DataNode::parse(size, "pool"));
}

void PropPlacer::build(const std::string& name, Vec2 position, float angle, const DataNode& entry) {
  const Prop& prop = propNamed(name, entry);
  // The level's difficulty switches a tagged holder off, and the prop keeps whatever tag it needs itself.
  Object* holder = &parent_;
  if (const char* tag = tagOf(entry)) {
    // Each tagged prop has a holder of its own.
    holder = &parent_.addChild(tag);
    holder->tag = tag;
  }
  Object& object = holder->addChild(name, position);
  object.setLocalAngle(angle);
  const PropSite site(ground_, location_, position, entry);
  prop.build(object, site);
  // The builder may have added one already.
  object.getOrAdd<ObjectGroup>();

  // Only possible after the builder has run, since its calls to `get` are what records the keys it
  // knows. A bare number has no keys to check.
  if (entry.isTable())
    for (const DataNode& item : entry.items())
      if (!site.asked(item.key()) && !std::ranges::count(kPlacementKeys, item.key()))
        item.fail(fmt::format("'{}' has no parameter '{}'", name, item.key()));
}

} // namespace rivet
