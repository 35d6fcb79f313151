/*
 * Keeps the numbers on the race screen in step with RaceManager. setUpLabels chooses once between
 * a challenge and a normal race. After that the position and mission bars are redrawn on the
 * race's events, while the clock and the challenge count are written at each update. In a
 * challenge both bars return at once, so those events change nothing there.
 */
#include "race_ui/InterfaceModel.h"

#include "app/ProgressManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "race/RaceManager.h"
#include "race_ui/InterfaceView.h"

#include <fmt/format.h>

namespace rivet {
namespace {

using Mission = SerializableClasses::LevelData::Mission;
using ChallengeType = ProgressManager::ForChalenges::MissionType;

bool inChallenge() { return progress().settings().chalengesStart; }

/// A win counts only at the finish.
int countedSoFar(const RaceManager& race, ChallengeType type) {
  switch (type) {
  case ChallengeType::Coins:
    return race.coins;
  case ChallengeType::Flips:
    return race.flipsCount;
  case ChallengeType::Kills:
    return race.enemiesKilled;
  case ChallengeType::Cubki:
    break;
  }
  return 0;
}

} // namespace

void InterfaceModel::setUpLabels() {
  const Mission mission = raceManager().levelData.mission;
  if (inChallenge()) {
    view->showChallenge();
  } else {
    SetPositionProgressBar();
    SetMissionProgressBar();
    view->SetMissionIcon(mission);
  }
  view->CheckControlls();
  // Switches the label's parent, so that whatever surrounds the number appears and goes with it.
  view->timeLabel->object().parent()->setActive(mission == Mission::Time && !inChallenge());
  if (mission == Mission::Time)
    start(timeCheck());
}

void InterfaceModel::onUpdate() {
  const RaceManager& race = raceManager();
  if (race.levelData.mission == Mission::Time)
    view->timeLabel->setNumber(int(timeLeft()));
  // An ended race has added its counts to the challenge's own.
  if (inChallenge() && !race.isFinished && !T_death)
    if (std::string text = challengeProgressText(); !text.empty())
      view->Coin->setText(std::move(text));
}

std::string InterfaceModel::challengeProgressText() const {
  ProgressManager::Settings& settings = progress().settings();
  const std::optional<ChallengeType> type = settings.runningChallengeType();
  // The empty text tells onUpdate to leave the Coin label as it is.
  if (!type)
    return {};
  ProgressManager::ForChalenges& challenge = settings.runningChallenge();
  // With 12 stored from earlier races, 5 counted in this one and a goal of 40 this reads "17/40".
  return fmt::format("{}/{}", challenge.counter(*type) + countedSoFar(raceManager(), *type), challenge.kilkist);
}

void InterfaceModel::SetPositionProgressBar() {
  if (inChallenge())
    return;
  const RaceManager& race = raceManager();
  view->positionLable->setText(fmt::format("{0}/{1}", race.position, race.totalCars));
  view->positionLable->setColor(race.position == 1 ? ui::kGreen : kWhite);
}

void InterfaceModel::SetMissionProgressBar() {
  if (inChallenge())
    return;
  const RaceTally race = tally();
  if (race.mission == Mission::Demolisher) {
    view->SetMissionLabelText({});
  } else if (race.mission == Mission::Time) {
    // Clamped because timeElapsed can run past totalTime, which would put a minus sign in the
    // text.
    view->SetMissionLabelText(FormatedTimeString(std::max(0, int(timeLeft()))));
    // The text drops fractions but the colour does not: with 0.4 seconds left it reads "00:00" and
    // is still white.
    view->MissionProgressLabel->setColor(timeLeft() > 0 ? kWhite : ui::kRed);
  } else {
    view->SetMissionLabelText(fmt::format("{}/{}", race.missionCount(), int(race.target)));
    view->MissionProgressLabel->setColor(race.missionMet() ? ui::kGreen : kWhite);
  }
}

float InterfaceModel::timeLeft() const { return raceManager().totalTime - raceManager().timeElapsed; }

Routine InterfaceModel::timeCheck() {
  SetMissionProgressBar();
  while (timeLeft() > 0) {
    // On the race's own second, so that the two clocks on the screen agree.
    const float second = std::floor(timeLeft());
    // From 42.7 seconds left this waits for the first frame below 42 and then redraws, as "00:41"
    // at 41.98. The last round ends only once the time left is below zero, so the final redraw is
    // the red one.
    while (std::floor(timeLeft()) == second)
      co_await nextFrame();
    SetMissionProgressBar();
  }
}

std::string InterfaceModel::FormatedTimeString(int seconds) {
  // 125 seconds give "02:05". Hours are not split off, so 3725 give "62:05".
  return fmt::format("{:02}:{:02}", GetMinutes(float(seconds)), GetSeconds(float(seconds)));
}

} // namespace rivet
