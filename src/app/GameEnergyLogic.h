#pragma once

#include "app/cBarrel.h"
#include "engine/core/Component.h"
#include "engine/core/WallClock.h"

#include <optional>

namespace rivet {

/// The fuel that races cost. It comes back by the wall clock, also while the game is closed, and every change is
/// saved in the game record. After changing that record's fuel from outside, call `Reset`.
class GameEnergyLogic final : public Component {
public:
  struct GameEnergy {
    int maximum = 50;
    int eachStart = 5;
    int restoreTime = 3; ///< Minutes a unit.
    std::vector<int> values;
    std::vector<int> prices;
  };

  /// "mm:ss" to the next unit. It keeps its last value while the tank is full.
  std::string FuelTimer;
  /// Races cost nothing.
  bool isDebug = false;
  /// Seconds a unit.
  float restoreTime = 10;

  static GameEnergyLogic& instance();
  bool Init() const { return true; }
  /// Replaces the store with one that reads its settings and its amount anew.
  static void Reset();

  /// Bought fuel can take it above the maximum.
  int Energy() const { return int(barrel.Volume()); }
  bool isEnoughForRace() const;
  /// False, with nothing taken, when there is too little.
  bool GetFuelForRace();
  /// Returns the new amount, which stops at the most that the tank holds whole.
  int AddFuel(int amount);

  /// The sizes and coin prices of the four packs.
  const std::vector<int>& Values() const { return energyConfig.values; }
  const std::vector<int>& Prices() const { return energyConfig.prices; }
  int GetEachStart() const { return energyConfig.eachStart; }
  int GetMaximum() const { return energyConfig.maximum; }
  float GetRestoreTime() const { return restoreTime; }
  /// Seconds that the next unit has been under way.
  double GetTotalTime() const { return timeSpan; }

  /// When the next unit began. The first time ever, asking fills the tank.
  DateTime lastAddedDate();
  DateTime nextFullBarrel();
  void AddNotificationOfFullBarrel(bool changed);

private:
  void onCreate() override;
  void onUpdate() override;
  bool isFull() const { return barrel.Volume() >= barrel.maxVolume; }
  void SetLastAddedDate(DateTime date);
  void saveEnergy() const;
  void cancelNotification();
  Routine wait();

  Car2DCompomentsNamespace::cBarrel barrel;
  GameEnergy energyConfig;
  double timeSpan = 0;
  std::optional<DateTime> p_lastDate;
  RunningRoutine scheduling_;
};

} // namespace rivet
