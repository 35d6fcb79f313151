#pragma once

#include "app/BackKey.h"
#include "engine/core/Component.h"
#include "race/RaceDisplay.h"
#include "race_ui/RaceResult.h"

namespace rivet {

class InterfaceView;
class RaceManager;

/// Turns the player's commands in a race into game states, from the goal to the way out, and books the result.
/// The booking is in InterfaceModelResult.cpp, and the labels that it keeps up are in InterfaceModelLabels.cpp.
class InterfaceModel final : public Component, public RaceDisplay, public BackKeyRace, public BackKeyPanel {
public:
  enum class VideoAdType { Default, Booster, Percents };

  Handle<InterfaceView> view;
  /// The rewarded video that was asked for and has not paid yet.
  VideoAdType pVideoAd = VideoAdType::Default;

  // The result, all clear until the race has ended.
  bool T_first = false;
  bool T_missionWin = false;
  bool T_death = false;
  int T_firstPlaceCoins = 0;
  int T_missionCoins = 0;
  int T_collCoins = 0;
  int T_enemiesCoins = 0;
  int T_total = 0;

  /// Null outside a race.
  static InterfaceModel* instance();
  /// A paused race, or a result that has come to a standstill, keeps game time stopped under every window.
  static bool holdsTimeStopped();
  /// What a window does with game time when it opens or goes: runs it again, unless the race holds it stopped.
  static void releaseTime();
  RaceManager& raceManager() const;
  /// A restart or the way to the map is under way, and no other command is taken.
  bool isLeaving() const { return leaving_; }

  void ShowToDoList();
  void OnButtonStartClick() override;
  void OnButtonPauseClick() override;
  void OnButtonResumeClick();
  /// To the map; on the result, restart.
  void OnClickButtonCommonLeft();
  /// Start or resume; on the result, to the map.
  void OnClickButtonCommonRight();
  void OnButtonLevelsClick();
  void OnButtonRestartClick();

  void addPlaceLabel(Object& truck) override;
  void offerRevive() override;

  /// Credits the race and saves it.
  void CalculateResult() override;
  static void CheckDeathmatches();
  void ShowResultView();
  /// What the result window's video would add.
  int videoCoins() const;
  void ShowVideoForCoins();
  void OnRewardedVideoClosed(bool success);
  /// An interstitial may stand in for the result's video; otherwise the no-video popup opens.
  void OstrelleVideoIsNotAvailable();

  void SetPositionProgressBar();
  void SetMissionProgressBar();
  /// The running challenge's "count/goal", this race included. Empty when it counts nothing.
  std::string challengeProgressText() const;
  /// "mm:ss".
  static std::string FormatedTimeString(int seconds);
  static int GetMinutes(float seconds) { return int(seconds) / 60; }
  static int GetSeconds(float seconds) { return int(seconds) % 60; }

private:
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  Rank backKeyRank() const override { return Rank::Screen; }
  bool takeBackKey() override;

  void pauseOnReturn(bool focused);
  void leaveForMap();
  void restartAfterVideo(bool watched);
  void restartForFuel();

  RaceTally tally() const;
  /// All of it, for the result window, which tells this race apart from the level's earlier ones.
  RaceResult result_;
  void storeGhost();

  void setUpLabels();
  float timeLeft() const;
  Routine timeCheck();

  bool leaving_ = false;
};

} // namespace rivet
