#pragma once

#include "race/props/TruckTrigger.h"

namespace rivet {

/// Sets off the finish line's effects, and keeps them moving after the result has stopped the game.
class TrigerColliderFinisheffect : public TruckTrigger {
public:
  std::vector<Handle<Object>> _arrObj;

private:
  void onTruckEnter() override;
  void onUpdate() override;

  std::vector<Handle<Object>> _list;
};

} // namespace rivet
