#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

/// Records a run frame by frame, or plays a stored one back.
///
/// A level has one record, in the preferences under "location_level_truck". It holds eight fields about the truck's
/// upgrades and then "x y angle|" for each frame: `3 2 1 1 0 1031 2 -1 10.50 2.25 0|11.75 2.30 359|`.
class Car2DGhostModuleBase : public Car2DModuleBase, public IGhostModule {
public:
  Objects Wheels;
  std::string _recordName;
  /// Recording, or else playing.
  bool isWrite = true;
  Handle<Object> Body;
  bool Inited = false;
  bool Enabled = false;

  static std::string recordName(int location, int level, int truck);

  void Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo, int body, int wheels,
            int AbsorsType, std::span<const int> TuningType, int PaintType, int color) override;
  void StartRecording();
  /// Replaces the level's record, whichever truck made it. It reaches the disk with the next save.
  void SaveRecord() override;
  /// After `t` seconds of game time.
  void SaveRecord(float t) { StartCourotine(saveAfter(t)); }
  /// Plays the level's record, whichever truck made it, if there is one.
  void StartPlay();
  void Pause() { Enabled = false; }
  void Resume() { Enabled = true; }

private:
  static constexpr char _separator = ' ';
  static constexpr char _separatorS = '|';
  /// How far the wheels turn in each frame played.
  static constexpr float rotZ = -10;

  std::vector<std::string> keysOfLevel() const;
  Routine saveAfter(float seconds);
  Routine UpdateModule();
  void recordFrame();
  /// False when the entry is damaged.
  bool playFrame();

  /// The record's header, and its frames so far.
  std::string tempShadowCar;
  std::vector<std::string> shadowList;
  /// The entries being played, and the next of them.
  std::vector<std::string> _lineReaded;
  std::size_t i = 0;
};

} // namespace rivet
