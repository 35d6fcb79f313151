#pragma once

#include "engine/core/Math.h"
#include "vehicle/skin/DecalRule.h"

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

class DataNode;
class Object;

/// One vehicle's file in config/trucks: its shape, and the sprites it starts with.
/// Points are in game units from the body's origin. Vehicles face right.
struct TruckLook {
  enum class Skin { Atlas, Renderer, Opponent };

  struct Part {
    std::string sprite;
    Vec2 at{};
  };

  struct Wheels {
    std::string sprite;
    float radius = 0;
    Vec2 rear{}, front{};
  };

  /// A pair of bars from the body to the hubs. The sprite points right from its pivot and is `length` long.
  struct Struts {
    std::string sprite;
    float length = 0;
    Vec2 rear{}, front{};
  };

  /// Damageable part 1, the nose: its own sprite, drawn over the body's from the cut at x = `from`.
  struct Front {
    std::string sprite;
    float from = 0;
  };

  Skin skin = Skin::Opponent;
  /// Damageable part 0: everything behind the front.
  std::string body;
  Front front;
  /// Convex and counter-clockwise, of at most eight points.
  std::vector<Vec2> collider;
  /// The collider cut in two at the front's `from`, each convex and counter-clockwise.
  std::vector<Vec2> bodyCollider, frontCollider;
  Vec2 flame{};
  Part pilot;
  Wheels wheels;
  Struts absorber, link;

  // Only the player's trucks have the rest.

  /// How many levels of each upgrade are drawn, counting level 0.
  int levels = 1;
  /// It starts at its top level, with every ram part showing.
  bool fullyBuilt = false;
  Rect ramTrigger;
  Part engine, turbo, launcher;
  std::vector<std::string> rams;
  std::string decal;
  DecalRule decalRule = DecalRule::None;

  /// By template name, such as "Car_Player_0" or "Car_Enemy_1_A". Throws ContentError.
  static TruckLook load(std::string_view templateName);
  static TruckLook read(const DataNode& file);
  /// The template names that have a file.
  static std::vector<std::string> names();
};

} // namespace rivet
