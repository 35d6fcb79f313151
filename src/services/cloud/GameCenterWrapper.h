#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/GameService.h"

#include <span>

namespace rivet {

struct CloudProgress;

/// Achievements, leaderboards, and the cloud copy of the progress.
class GameCenterWrapper {
public:
  using CloudProgress = rivet::CloudProgress;
  using DelAvailableSaveFound = Event<>;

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

  struct Achievement {
    AchievementType Type;
    const char* Id;
    /// The threshold.
    int Value;
  };

  static constexpr const char* LEADERBOARD_HIGHSCORE = "RivetmawRacing0190";
  static constexpr const char* LEADERBOARD_KILLS = "RivetmawRacing0191";

  static std::span<const Achievement> achievements();

  static void Init();
  static bool isInited();
  static void SignIn(std::function<void(bool)> onAnswer);
  /// Always false, and the setter keeps nothing: the answer to the sign-in is `Game::LoginToGP`.
  static bool isLoggedIn() { return _isLoggedIn; }
  static void SetisLoggedIn(bool) {}
  /// For services that find saved games by themselves.
  static DelAvailableSaveFound& OnAvailableSaveFound();

  /// Reports the achievement as won when `currentValue` has reached its threshold.
  static void AchievementUpdate(AchievementType type, int currentValue);
  static void LeaderboardHighscoreSubmit(int newValue);
  static void LeaderboardKillsSubmit(int newValue);
  static void AchievementsShow();
  static void LeaderboardUIShow();
  // The service does not let a game do these.
  static void ShowGAmeSavesUI() {}
  static void LeaderboardsReset() {}
  static void AchievementsReset() {}

  /// Waits for the sign-in, then calls `LoadGameSaves`.
  static Routine WaitForGameCenter();
  /// Reads the cloud copy and, once in a progress store's life, offers it if it is ahead and not this store's own.
  static void LoadGameSaves();
  static void OpenSavedGame(const std::string& filename);
  static void LoadGameData(const platform::SavedGame& game);
  static void ShowCloudProgress();
  /// Also reloads the scene. Nothing happens unless a copy was read.
  static void ReplaceLocalSaveFromCloud();
  /// Writes nothing before the cloud copy has been read, nor while the player is still to say whether to restore it.
  static void SaveGameSave();
  /// The next write carries what is on the screen now, in place of what will be then.
  static void keepScreenAsCover();
  static void DeleteGameData(const std::string& filename);

private:
  static constexpr bool _isLoggedIn = false;
};

} // namespace rivet
