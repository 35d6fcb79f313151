/*
 * Turns the end of a race into coins, records and achievements. CalculateResult takes a tally,
 * lets RaceResult::of judge it, copies the outcome into the T_ fields and books a win or a loss
 * before saving. The tally has to be taken before bookWin, which overwrites the record that
 * hadFirstPlace and hadMission are read from. Later a video may add coins on top, with pVideoAd
 * telling which offer is open.
 */
#include "race_ui/InterfaceModel.h"

#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/config/PriceConfig.h"
#include "engine/storage/Preferences.h"
#include "race/RaceManager.h"
#include "race_ui/InterfaceView.h"
#include "race_ui/NoVideoAvailable.h"
#include "race_ui/windows/CanvasWindows.h"
#include "rewards/RateUs.h"
#include "services/AnalyticsManager.h"
#include "services/adverts/AdsWrapper.h"
#include "services/cloud/GameCenterWrapper.h"
#include "vehicle/Car2DController.h"

#include <fmt/format.h>

namespace rivet {
namespace {

using Achievement = GameCenterWrapper::AchievementType;

/// The ghost rolls on for this long past the line.
constexpr double kGhostRunOutSeconds = 3;
/// The first win of this level, in any location, makes the rating prompt due.
constexpr int kRatingLevel = 5;

/// Those with both the cup and the star.
int countMastered(int location, int firstLevel, int lastLevel) {
  int count = 0;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    const ProgressManager::LevelInfo& record = progress().levels().Pack(location).Level(level);
    count += record.isFirstPlace && record.isMissionWin;
  }
  return count;
}

void report(const char* outcome, const RaceTally& race) {
  AnalyticsManager::LogEvent("results_level", outcome, fmt::format("{0}_{1}", race.location, race.level));
}

void bookLoss(const RaceTally& race) {
  // A loss on the boss level sets loseBoss and leaves losePodryad alone. A challenge lost on
  // another level changes neither and is only reported.
  if (race.level == kBossLevel)
    progress().game().loseBoss = true;
  else if (!race.challenge)
    ++progress().game().losePodryad;
  report("lose", race);
}

void bookWin(const RaceTally& race, const RaceResult& result) {
  ProgressManager::LevelInfo& record = progress().levels().Pack().Level();
  record.isComplete = true;
  record.isFirstPlace = result.first;
  record.isMissionWin = result.missionWin;
  // Levels 1 to kBossLevel are kBossLevel in number, so equality means that each has both awards.
  // The record is written above first, or the level just won would be missing from the count. The
  // preference is written only while absent, so a value already there is kept.
  if (race.location == kTournamentLocation && countMastered(kTournamentLocation, 1, kBossLevel) == kBossLevel &&
      !preferences().has("TournamentWon"))
    preferences().setInteger("TournamentWon", 1);
  if (race.level == kBossLevel)
    preferences().setInteger("CompleteWorld" + std::to_string(race.location), 1);
  progress().OpenNextLevel();
  report("win", race);
}

} // namespace

RaceTally InterfaceModel::tally() const {
  const RaceManager& race = raceManager();
  ProgressManager::Levels& levels = progress().levels();
  const ProgressManager::LevelInfo& record = levels.Pack().Level();
  // Must stay free of side effects, since SetMissionProgressBar also calls it while the race is
  // running. A negative checkPosition for the player's car counts as not alive.
  return {.location = levels.active_pack,
          .level = levels.active_level,
          .challenge = progress().settings().chalengesStart,
          .hadFirstPlace = record.isFirstPlace,
          .hadMission = record.isMissionWin,
          .mission = race.levelData.mission,
          .target = race.levelData.target,
          .reward = race.levelData.reward,
          .position = race.position,
          .alive = race.checkPosition(race.car) >= 0,
          .coins = race.coins,
          .kills = race.enemiesKilled,
          .rams = race.enemiesRammed,
          .obstacles = race.obstaclesCrashed,
          .flips = race.flipsCount,
          .seconds = race.timeElapsed,
          .timeLimit = race.totalTime};
}

void InterfaceModel::CalculateResult() {
  const RaceTally race = tally();
  // Kept in result_ as well, because ShowResultView passes that to the window; this has to run
  // before the result is shown.
  const RaceResult result = result_ = RaceResult::of(race);
  T_first = result.first;
  T_missionWin = result.missionWin;
  T_death = result.death;
  T_firstPlaceCoins = result.firstPlaceCoins;
  T_missionCoins = result.missionCoins;
  T_collCoins = result.collectedCoins;
  T_enemiesCoins = result.killCoins;
  T_total = result.total();

  // The coins come first, so that no save holds the win without its one-time rewards.
  ProgressManager::Game& game = progress().game();
  game.currency += T_total;
  // The balance grows by the whole total, but the statistic only by the coins collected in the
  // race, and in a challenge not at all.
  if (!race.challenge)
    game.statistics.coinsEarned += race.coins;

  // A challenge that is won takes neither branch: it stores no ghost, leaves the level's record as
  // it was and opens no next level.
  if (!result.levelWon()) {
    bookLoss(race);
  } else if (!race.challenge) {
    // A wreck's path ends in the crash, which would make a ghost that never reaches the finish.
    if (race.alive)
      storeGhost();
    bookWin(race, result);
  }
  ProgressManager::SaveAll();

  GameCenterWrapper::AchievementUpdate(Achievement::MAGNAT, game.statistics.coinsEarned);
  GameCenterWrapper::LeaderboardHighscoreSubmit(game.statistics.coinsEarned);
  CheckDeathmatches();
  // The two flags date from before bookWin, so winning the level again after an earlier cup or
  // star does not make the prompt due.
  if (race.level == kRatingLevel && result.levelWon() && !race.hadFirstPlace && !race.hadMission)
    RateUs::SetPreviousSuccessLevelAndFirstWin(true);
}

/// At once, for a player who leaves straight away, and again with the run-out.
void InterfaceModel::storeGhost() {
  const Action store = [this] { raceManager().carController->GhostModule.SaveRecord(); };
  store();
  // Real time, because the result may bring game time to a standstill before the run-out is over.
  after(waitRealSeconds(kGhostRunOutSeconds), store);
}

void InterfaceModel::CheckDeathmatches() {
  int arenas = 0;
  // Only the levels above the boss count. The sum is taken afresh from the stored records rather
  // than incremented, so a replayed arena is not counted twice.
  for (int location = 1; location <= kLocationCount; ++location)
    arenas += countMastered(location, kBossLevel + 1, kLevelsPerLocation);
  GameCenterWrapper::AchievementUpdate(Achievement::BERSERKER, arenas);
  GameCenterWrapper::AchievementUpdate(Achievement::SURVIVOR, arenas);
}

void InterfaceModel::ShowResultView() { view->ShowResultView(result_); }

int InterfaceModel::videoCoins() const {
  // Based on T_total, so it means something only after CalculateResult.
  return extraCoins(T_total, PriceConfig::instance().timers.resultBonusPercents);
}

void InterfaceModel::ShowVideoForCoins() {
  if (leaving_)
    return;
  // Names the offer before the video starts, since OnRewardedVideoClosed pays the percentage only
  // while this value stands.
  pVideoAd = VideoAdType::Percents;
  GameManager::ShowOstrelleVideo("double_coin_finish", false, [model = Handle(this)](bool success) {
    if (model)
      model->OnRewardedVideoClosed(success);
  });
}

void InterfaceModel::OnRewardedVideoClosed(bool success) {
  if (success && pVideoAd == VideoAdType::Booster)
    CanvasWindows::instance().AddBoosterInSeconds(true);
  // A video that failed leaves pVideoAd as it is, so the offer remains open.
  if (!success || pVideoAd != VideoAdType::Percents)
    return;
  // Cleared before the coins are added: a second callback then finds no open offer and pays
  // nothing.
  pVideoAd = VideoAdType::Default;
  const int extra = videoCoins();
  ProgressManager::Game& game = progress().game();
  game.currency += extra;
  game.statistics.coinsEarned += extra;
  // Stays set until leaveForMap clears it.
  game.useBoosterVideo = true;
  AnalyticsManager::LogEvent("video", "ads_watched", "50%");
  view->AddCoinsForVideo(extra);
  // CalculateResult saved before these coins existed, so they need a save of their own.
  ProgressManager::SaveAll();
}

void InterfaceModel::OstrelleVideoIsNotAvailable() {
  const std::string slot = T_missionWin ? "Level Win" : "Level Lose";
  if (AdsWrapper::instance().ChartboostHasCachedInterstitial(slot)) {
    // Closing the interstitial is treated as a watched video and pays whatever offer pVideoAd
    // still holds, which is why that is not reset on this path.
    AdsWrapper::instance().ChartboostShowInterstitial(slot, GameManager::PauseAudio, [model = Handle(this)] {
      // Outside the check on the model, or the sound would stay paused when the race has gone in
      // the meantime.
      GameManager::ResumeAudio();
      if (model)
        model->OnRewardedVideoClosed(true);
    });
    return;
  }
  // Nothing can stand in for the video, so the offer is withdrawn and a late success would pay
  // nothing.
  pVideoAd = VideoAdType::Default;
  NoVideoAvailable::Show();
}

} // namespace rivet
