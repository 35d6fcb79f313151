#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>

namespace rivet {

class Collider;
class Object;

/// Which layers meet. At first all do, and the triggers of a layer meet what its solid colliders do.
class LayerTable {
public:
  /// Two layers meet when each admits the other.
  bool meets(Layer a, Layer b) const { return admits(a, b) && admits(b, a); }
  void meetOnly(Layer layer, LayerMask others) { refused_[std::size_t(layer.index())] = ~others; }

  /// Two colliders meet when their layers do and each trigger among them admits the other's layer.
  bool meets(Layer a, bool aIsTrigger, Layer b, bool bIsTrigger) const {
    return meets(a, b) && (!aIsTrigger || triggerAdmits(a, b)) && (!bIsTrigger || triggerAdmits(b, a));
  }
  /// Narrows what the triggers on a layer meet; its solid colliders keep what `meetOnly` gives them. Meant for a
  /// trigger that only listeners on `others` react to: any other pair would be tested in every sub-step for nothing.
  /// A pair left out this way is not there either when a body moved by code wakes its neighbours.
  void triggersMeetOnly(Layer layer, LayerMask others) { triggerRefused_[std::size_t(layer.index())] = ~others; }

private:
  bool admits(Layer layer, Layer other) const { return !refused_[std::size_t(layer.index())].has(other); }
  bool triggerAdmits(Layer trigger, Layer other) const {
    return !triggerRefused_[std::size_t(trigger.index())].has(other);
  }

  std::array<LayerMask, 32> refused_{};
  std::array<LayerMask, 32> triggerRefused_{};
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
