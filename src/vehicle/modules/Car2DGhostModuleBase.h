#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/rules/GhostTape.h"

namespace rivet {

/// Records a racing truck's run at the end of every frame, or plays a stored one back.
class Car2DGhostModuleBase : public Car2DModuleBase, public GhostTape {
public:
  bool Inited = false;
  bool Enabled = false;

  void Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo, int body, int wheels,
            int AbsorsType, std::span<const int> TuningType, int PaintType, int color) override;
  void StartRecording();
  using GhostTape::SaveRecord;
  /// After `t` seconds of game time.
  void SaveRecord(float t) { StartCourotine(saveAfter(t)); }
  /// Plays the level's record, whichever truck made it, if there is one.
  void StartPlay();
  void Pause() { Enabled = false; }
  void Resume() { Enabled = true; }

private:
  Routine saveAfter(float seconds);
  Routine UpdateModule();
};

} // namespace rivet
