#pragma once

#include "app/ProgressManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "race/RaceManager.h"
#include "support/WorldTest.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

namespace rivet {

/// Trucks on a bare test track. There is a race manager for them to report to, but it runs no race.
class TruckTest : public WorldTest {
protected:
  using Profile = std::function<float(float x)>;

  /// Clears the scene and lays ground from x = -100 on.
  void layTrack(const Profile& height = [](float) { return 0.0f; });
  /// Buys every line up to that level, and all ram parts unless it is 0.
  static void upgrade(int truck, int level);
  /// Set up, settled on its wheels and released.
  Car2DController& startPlayer(int truck = 0, Vec2 position = {0, 3});
  Car2DAIController& addOpponent(const std::string& kind, float x);

  /// The seconds that it took, or nothing when `limit` passed first.
  std::optional<float> runUntil(const std::function<bool()>& done, float limit = 20);
  static void setKey(Key key, bool down) { input().post(KeyEvent{key, down}); }
  void tapKey(Key key);

  static RaceManager& race() { return *RaceManager::instance(); }
  static PhysicsBody& bodyOf(const Truck& truck) { return *truck.object().get<PhysicsBody>(); }
  static float xOf(const Truck& truck) { return truck.object().position().x; }
};

} // namespace rivet
