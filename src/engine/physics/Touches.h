#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/Native.h"

#include <map>

namespace rivet {

/// Gathers Box2D's contacts, which come by the edge and by the sub-step, into one notice a step for each pair of
/// colliders.
class Touches final : public b2ContactListener {
public:
  /// In the order the colliders were enabled, so that a run repeats.
  void sendNotices();

private:
  struct Touch {
    std::array<Handle<Collider>, 2> colliders;
    bool trigger = false;
    int shapePairs = 0;
    bool announced = false;
    bool measured = false;
    // As the first collider sees it.
    Vec2 relativeVelocity{};
    Vec2 normal{};
    std::array<Vec2, b2_maxManifoldPoints> points{};
    std::size_t pointCount = 0;
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  static Key keyOf(b2Contact& contact);
  static void measure(Touch& touch, b2Contact& contact);
  static void notify(const Touch& touch, std::size_t side);

  std::map<Key, Touch> touches_;
  std::vector<Touch> due_;
};

} // namespace rivet
