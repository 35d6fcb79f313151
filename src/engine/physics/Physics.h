#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>

namespace rivet {

class Collider;
class Object;

/// Which layers meet, in contacts and in triggers alike. At first all do.
class LayerTable {
public:
  /// Two layers meet when each admits the other.
  bool meets(Layer a, Layer b) const { return admits(a, b) && admits(b, a); }
  void meetOnly(Layer layer, LayerMask others) { refused_[std::size_t(layer.index())] = ~others; }

private:
  bool admits(Layer layer, Layer other) const { return !refused_[std::size_t(layer.index())].has(other); }

  std::array<LayerMask, 32> refused_{};
};

struct PhysicsRules {
  Vec2 gravity{0, -20};
  LayerTable layers;
};

/// The game has one of these at file scope. Every world's physics then starts with the rules that it makes.
struct PhysicsRulesRegistration {
  explicit PhysicsRulesRegistration(PhysicsRules (*make)());
};

/// Those of this world. Change the layer table only before colliders exist.
PhysicsRules& physicsRules();

/// Puts an object, but not its children, on another layer while its colliders are live.
void changeLayer(Object& object, Layer layer);

struct RayHit {
  Collider* collider;
  Vec2 point;
  Vec2 normal;
  float distance;
};

/// The nearest collider on one of the layers. Triggers are skipped, and so is a collider that holds `origin`.
std::optional<RayHit> castRay(Vec2 origin, Vec2 direction, float length, LayerMask layers = LayerMask::all());

} // namespace rivet
