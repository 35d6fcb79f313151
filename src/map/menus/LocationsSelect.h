#pragma once

#include "engine/core/Component.h"
#include "map/NewLocationController.h"

namespace rivet {

class ClipPlayer;

class LocationsSelectView final : public Component {
public:
  /// Location n is entry n - 1 of both.
  std::vector<NewLocationController::LocationView> cards;
  std::vector<Handle<ClipPlayer>> completions;
  Event<int> picked;

  void show(int location, const NewLocationController::LocationInfo& info);
  void celebrate(int location);
};

/// A screen of its own for choosing the location at which the map opens.
class LocationsSelectLogic final : public Component {
public:
  Handle<LocationsSelectView> view;

  void pick(int location);

private:
  void onStart() override;
};

} // namespace rivet
