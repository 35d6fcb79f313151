#pragma once

#include "vehicle/components/NEWCar2DModuleBase.h"
#include "vehicle/rules/GhostTape.h"

namespace rivet {

/// The ghost recorder as a component. It records or plays a frame in every physics step.
class NEWCar2DGhostModuleBase : public NEWCar2DModuleBase, public GhostTape {
public:
  /// Body, wheels, turbo, engine, absorbers, ram parts, paint (the decal's number plus one) and colour.
  using GhostSkin = Event<int, int, int, int, int, std::span<const int>, int, int>;

  /// Raised when a record of truck 0 begins to play.
  GhostSkin GhostSkinEvent;

  void Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo, int body, int wheels,
            int AbsorsType, std::span<const int> TuningType, int PaintType, int color) override;
  void StartRecording();
  /// Plays the level's record, whichever truck made it, if there is one.
  void StartPlay();
  void Pause() { SetModuleEnabled(false); }
  void Resume() { SetModuleEnabled(true); }
  using GhostTape::SaveRecord;
  /// After `t` seconds of game time.
  void SaveRecord(float t);

private:
  void onModuleEnable() override {}
  void onModuleInited() override {}
  void announceLooks() const;
  Routine UpdateModule();
};

} // namespace rivet
