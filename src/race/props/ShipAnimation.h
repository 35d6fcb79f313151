#pragma once

#include "race/props/TruckTrigger.h"

namespace rivet {

class Car2DController;
class ClipPlayer;

/// The tournament's ships. One flies in during the countdown and drops the player's truck, which only then is set up;
/// the other takes it away at the finish. A ClipPlayer below it holds "ShipAnim" and "leave", or "finish".
class ShipAnimation : public TruckTrigger {
public:
  /// Where the finish ship carries the truck.
  Handle<Object> spawnloc;
  bool isStart = true;
  bool isFinished = false;

  ClipPlayer& Anim();

private:
  void onEnable() override;
  void onTruckEnter() override;
  Routine waitForStart();
  Routine waitForFinish();

  Handle<Car2DController> car;
  Handle<ClipPlayer> _anim;
  bool dropped_ = false;
};

} // namespace rivet
