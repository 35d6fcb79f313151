#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace rivet {

/// The game service: achievements, leaderboards and the cloud copy of the progress.
class GameCenterWrapper {
public:
  enum class AchievementType {
    ROCKETEER,
    HUNTER,
    STRONGMAN,
    VALIANT,
    UNSTOPPABLE,
    DECUMAN,
    JUGGERNAUT,
    FLIPPER,
    ACE,
    TRAINE_MECHANIC,
    JUNIOR_MECHANIC,
    SENIOR_MECHANIC,
    CHAMPION,
    MAGNAT,
    ROAD_ROLLER,
    BULLDOZER,
    BERSERKER,
    SURVIVOR,
  };

  static void Init();
  /// Sets the service up with saved games, and asks it to authenticate the player.
  static void SignIn(std::function<void(bool)> onAnswer);
  /// Waits for the sign-in, then opens the saved games.
  static Routine WaitForGameCenter();

  static Event<>& OnAvailableSaveFound();
  static void ShowCloudProgress();
  static void SaveGameSave();

  static void AchievementUpdate(AchievementType type, int currentValue);
  static void LeaderboardHighscoreSubmit(int newValue);
  static void LeaderboardKillsSubmit(int newValue);
};

} // namespace rivet
