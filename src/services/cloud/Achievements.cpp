/*
 * Ties each achievement to its identifier at the game service and to the value that earns it.
 * AchievementUpdate() looks the type up in one constant table, which achievements() also hands
 * out, while the leaderboard methods and the two that open the service's screens pass straight
 * through. Nothing is remembered here about what has already been reported.
 */
#include "services/cloud/GameCenterWrapper.h"

#include <algorithm>

namespace rivet {
namespace {

// Issued by the game service.
constexpr const char* ACH_ROCKETEER = "RivetmawRacing0100";
constexpr const char* ACH_HUNTER = "RivetmawRacing0101";
constexpr const char* ACH_STRONGMAN = "RivetmawRacing0102";
constexpr const char* ACH_VALIANT = "RivetmawRacing0103";
constexpr const char* ACH_UNSTOPPABLE = "RivetmawRacing0104";
constexpr const char* ACH_DECUMAN = "RivetmawRacing0105";
constexpr const char* ACH_JUGGERNAUT = "RivetmawRacing0106";
constexpr const char* ACH_FLIPPER = "RivetmawRacing0107";
constexpr const char* ACH_ACE = "RivetmawRacing0108";
constexpr const char* ACH_TRAINE_MECHANIC = "RivetmawRacing0109";
constexpr const char* ACH_JUNIOR_MECHANIC = "RivetmawRacing0110";
constexpr const char* ACH_SENIOR_MECHANIC = "RivetmawRacing0111";
constexpr const char* ACH_CHAMPION = "RivetmawRacing0112";
constexpr const char* ACH_MAGNAT = "RivetmawRacing0113";
constexpr const char* ACH_ROAD_ROLLER = "RivetmawRacing0114";
constexpr const char* ACH_BULLDOZER = "RivetmawRacing0115";
constexpr const char* ACH_BERSERKER = "RivetmawRacing0116";
constexpr const char* ACH_SURVIVOR = "RivetmawRacing0117";

using enum GameCenterWrapper::AchievementType;

// Each row holds the type, its identifier and the value that earns it. The lookup stops at the
// first row of a type, so a second one for the same type would have no effect there.
constexpr GameCenterWrapper::Achievement kAchievements[] = {
    {ROCKETEER, ACH_ROCKETEER, 100},
    {HUNTER, ACH_HUNTER, 1000},
    {STRONGMAN, ACH_STRONGMAN, 1},
    {VALIANT, ACH_VALIANT, 1},
    {UNSTOPPABLE, ACH_UNSTOPPABLE, 1},
    {DECUMAN, ACH_DECUMAN, 1},
    {JUGGERNAUT, ACH_JUGGERNAUT, 1},
    {FLIPPER, ACH_FLIPPER, 5},
    {ACE, ACH_ACE, 50},
    {TRAINE_MECHANIC, ACH_TRAINE_MECHANIC, 10},
    {JUNIOR_MECHANIC, ACH_JUNIOR_MECHANIC, 34},
    {SENIOR_MECHANIC, ACH_SENIOR_MECHANIC, 72},
    {CHAMPION, ACH_CHAMPION, 1},
    {MAGNAT, ACH_MAGNAT, 10000},
    {ROAD_ROLLER, ACH_ROAD_ROLLER, 10},
    {BULLDOZER, ACH_BULLDOZER, 100},
    {BERSERKER, ACH_BERSERKER, 9},
    {SURVIVOR, ACH_SURVIVOR, 15},
};

constexpr int kWholeProgress = 100;

} // namespace

// The span points at a constant table with static storage, so it stays valid for the whole run.
std::span<const GameCenterWrapper::Achievement> GameCenterWrapper::achievements() { return kAchievements; }

// Expects the total so far, not the increase. For HUNTER 999 reports nothing, while 1000 and each
// later call above it report full progress again. A type without a row is ignored.
void GameCenterWrapper::AchievementUpdate(AchievementType type, int currentValue) {
  // With no match this is the end of the table, which must not be read, so that test comes first
  // below.
  const Achievement* row = std::ranges::find(kAchievements, type, &Achievement::Type);
  if (row != std::end(kAchievements) && currentValue >= row->Value)
    platform::gameService().reportProgress(row->Id, kWholeProgress);
}

// The value is sent as given, without comparing it with an earlier score.
void GameCenterWrapper::LeaderboardHighscoreSubmit(int newValue) {
  platform::gameService().reportScore(LEADERBOARD_HIGHSCORE, newValue);
}

void GameCenterWrapper::LeaderboardKillsSubmit(int newValue) {
  platform::gameService().reportScore(LEADERBOARD_KILLS, newValue);
}

void GameCenterWrapper::AchievementsShow() { platform::gameService().showAchievements(); }

void GameCenterWrapper::LeaderboardUIShow() { platform::gameService().showLeaderboards(); }

} // namespace rivet
