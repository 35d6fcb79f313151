#pragma once

#include "vehicle/modules/ModuleInterfaces.h"

#include <optional>

namespace rivet {

/// What both kinds of ghost module share: the record of a run, and how it is written, stored and played.
///
/// A level has one record, in the preferences under "location_level_truck". It holds eight fields about the truck's
/// upgrades and then "x y angle|" for each frame: `3 2 1 1 0 1031 2 -1 10.50 2.25 0|11.75 2.30 359|`.
class GhostTape : public IGhostModule {
public:
  Objects Wheels;
  std::string _recordName;
  /// Recording, or else playing.
  bool isWrite = false;
  Handle<Object> Body;

  static std::string recordName(int location, int level, int truck);

  void Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo, int body, int wheels,
            int AbsorsType, std::span<const int> TuningType, int PaintType, int color) override;
  /// Replaces the level's record, whichever truck made it. It reaches the disk with the next save.
  void SaveRecord() override;
  /// The level has a stored run, by whichever truck.
  bool hasRecord() const { return !keysOfLevel().empty(); }

protected:
  /// The fields that a record begins with.
  struct Header {
    int engine = 0, turbo = 0, body = 0, wheels = 0, absorbers = 0;
    std::vector<int> rams;
    /// One more than the decal's number.
    int paint = 0;
    int color = 0;
  };

  /// Reads the level's record, whichever truck made it. False when there is none, or it is empty.
  bool loadRecord();
  /// Of the loaded record; nothing when it is damaged.
  std::optional<Header> header() const;
  /// Records or plays one frame. False when the record turns out to be damaged.
  bool advance();

private:
  static constexpr char _separator = ' ';
  static constexpr char _separatorS = '|';
  /// How far the wheels turn in each frame played.
  static constexpr float rotZ = -10;

  std::vector<std::string> keysOfLevel() const;
  void recordFrame();
  bool playFrame();

  /// The record's header, and its frames so far.
  std::string tempShadowCar;
  std::vector<std::string> shadowList;
  /// The entries being played, and the next of them.
  std::vector<std::string> _lineReaded;
  std::size_t i = 0;
};

} // namespace rivet
