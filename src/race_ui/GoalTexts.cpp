/*
 * Builds goal and title texts from translated templates. Missions and challenges each find a key
 * and pass it with their target number to translateCount, while levelTitle fills its template
 * through filledIn. The two challenge tables are indexed by the value of MissionType, so their
 * order must follow that enum.
 */
#include "race_ui/GoalTexts.h"

#include "app/LevelNames.h"
#include "app/language/interfacesLocalizator.h"
#include "engine/text/CountedText.h"

namespace rivet {
namespace {

using Mission = SerializableClasses::LevelData::Mission;
using ChallengeType = ProgressManager::ForChalenges::MissionType;

const char* goalKey(Mission mission) {
  switch (mission) {
  case Mission::Coins:
    return interfacesLocalizator::CoinsMission;
  case Mission::Kills:
    return interfacesLocalizator::KillsMission;
  case Mission::Flips:
    return interfacesLocalizator::FlipsMission;
  case Mission::Time:
    return interfacesLocalizator::TimeMission;
  case Mission::KillBoss:
    return interfacesLocalizator::KillBossMission;
  case Mission::Place:
    return interfacesLocalizator::PlaceMission;
  case Mission::Ram:
    return interfacesLocalizator::RamMission;
  case Mission::Obstacles:
    return interfacesLocalizator::ObstaclesMission;
  // Leaves the switch for the literal key below.
  case Mission::Demolisher:
    break;
  }
  return "DemolisherMission";
}

} // namespace

std::string filledIn(std::string text, std::string_view mark, std::string_view value) {
  // The search resumes behind the inserted value, so a value that contains the mark is not
  // replaced again. The mark must not be empty, since an empty one is found at every position.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}

std::string levelTitle(int location, int level) {
  // The double star has to be filled first, because a search for "*" would also match both halves
  // of "**".
  const std::string numbered = filledIn(translate(interfacesLocalizator::LevelNum), "**", levelLabel(location, level));
  return filledIn(numbered, "*", translate(locationNameKey(location)));
}

std::string missionGoalText(Mission mission, int target) { return translateCount(goalKey(mission), target); }

std::string challengeGoalText(const ProgressManager::ForChalenges& challenge) {
  constexpr std::array kKeys{"COLLECT * COINS", "PERFORM * FLIP(S)", "WIN THE RACE * TIMES", "KILL * ENEMIES"};
  // A kind beyond the four keys makes at() throw std::out_of_range, so a new kind needs an entry
  // here and in missionLike.
  return translateCount(kKeys.at(std::size_t(challenge.MT)), challenge.kilkist);
}

Mission missionLike(ChallengeType type) {
  constexpr std::array kMissions{Mission::Coins, Mission::Flips, Mission::Place, Mission::Kills};
  return kMissions.at(std::size_t(type));
}

std::string runningChallengeTitle() {
  const ProgressManager::Settings& settings = progress().settings();
  // With several flags set, the longest period gives the title.
  if (settings.StartMonth)
    return translate("MONTHLY CHALLENGE");
  if (settings.StartWeek)
    return translate("WEEKLY CHALLENGE");
  return settings.StartDailt ? translate("DAILY CHALLENGE") : "";
}

} // namespace rivet
