#pragma once

#include "playtest/Session.h"

namespace rivet::playtest {

/// Finds a player's way through the game's screens, by taps and drags alone. It throws Failure when it is lost.
class Navigator {
public:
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

private:
  void play(const std::string& script);
  bool isOnBareMap() const;
  void dismissSomething();
  void scrollTo(const std::string& cell);

  Session& session_;
};

} // namespace rivet::playtest
