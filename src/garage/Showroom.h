#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Place.h"

#include <vector>

namespace rivet {

class Camera;
class Car2DController;
class Particles;

/// A floor far off in the world, on which one of the player's trucks at a time stands on its springs.
/// The interface shows it through `addView`.
class Showroom final : public Component {
public:
  /// A holder for each truck, which stays empty until that truck is first shown.
  std::vector<Handle<Object>> Cars;
  std::vector<Handle<Car2DController>> CarsController;
  Handle<Camera> camera;
  /// Starts switched off.
  Handle<Particles> sparkles;

  /// The one of this scene, made on first use.
  static Showroom& instance();

  /// Adds a picture of it to an interface. The floor lies `kFloorShare` of the height above the bottom edge.
  static Object& addView(Object& parent, std::string name, ui::Place place);
  static constexpr float kFloorShare = 0.06f;

  /// Puts the others away, and dresses this one from its record.
  Car2DController& show(int truck);
  /// Kicks the truck on show into the air.
  void hop();
  void sparkle();

private:
  int shown_ = 0;
};

} // namespace rivet
