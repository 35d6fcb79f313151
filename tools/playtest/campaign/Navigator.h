#pragma once

#include "playtest/Session.h"

#include <optional>

namespace rivet::playtest {

/// Finds a player's way through the game's screens, by taps and drags alone. It throws Failure when it is lost.
class Navigator {
public:
  /// The waits for fuel so far: each fills the tank.
  struct FuelWaits {
    int count = 0;
    double seconds = 0;
    /// Of play, before the first wait; none before it came.
    std::optional<std::int64_t> firstFrame;
  };

  explicit Navigator(Session& session) : session_(session) {}

  /// From the first scene of a new game to the start of the tutorial race.
  void passOpening();
  /// From the result of the tutorial race through the map's tutorial, which ends by starting level 2.
  void passMapTutorial();

  /// Leaves a result, a panel or a notice, and whatever comes after it.
  void returnToMap();
  /// From the map to the garage with this truck in it, which it buys if need be.
  void openGarage(int truck);
  /// From the map to the level's race. It waits for fuel by moving the clock.
  void startRace(int location, int level);
  /// Waits until the target would take a press, and taps it.
  void press(const std::string& target);

  const FuelWaits& fuelWaits() const { return fuelWaits_; }

private:
  void play(const std::string& script);
  bool isOnBareMap() const;
  void dismissSomething();
  void scrollTo(const std::string& cell);

  Session& session_;
  FuelWaits fuelWaits_;
};

} // namespace rivet::playtest
