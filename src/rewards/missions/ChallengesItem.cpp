/*
 * Runs one challenge row over its saved record. The record alone decides what the row does: show
 * draws it, and GoToLevel either takes a fulfilled reward or starts a race. Taking the reward
 * marks the record completed, and the row then ignores presses until renew clears it.
 */
#include "rewards/missions/ChallengesItem.h"

#include "app/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/GoalTexts.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "rewards/missions/ChallengesConfig.h"
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

namespace rivet {
namespace {

constexpr double kExitLockSeconds = 3;
/// The counters of a completed challenge, which no target reaches.
constexpr int kCountedOut = 1000000;

// An index outside the list hides all the icons.
void showOnly(const std::vector<Handle<Object>>& icons, int shown) {
  for (int index = 0; const Handle<Object>& icon : icons)
    icon->setActive(index++ == shown);
}

} // namespace

// Old progress is cleared, or its counts could fulfil the new target at once. The target and
// reward are stored, so a later change of location leaves them as they are. Saving is left to the
// caller.
void ChallengesItem::renew(RewardType reward, MissionType type) {
  const int location = progress().levels().active_pack;
  missions::Record& challenge = record();
  missions::clearProgress(challenge);
  challenge.RT = reward;
  challenge.MT = type;
  challenge.revard = ChallengesConfig::instance().rewardFor(reward, CT, location);
  challenge.kilkist = ChallengesConfig::instance().targetFor(type, CT, location);
}

void ChallengesItem::show() {
  constexpr const char* kCaptions[] = {"DAILY CHALLENGE", "WEEKLY CHALLENGE", "MONTHLY CHALLENGE"};
  // Maps the type to its place in IcoMissions, where kills come before wins: type 2 shows icon 3,
  // and type 3 shows icon 2.
  constexpr int kMissionIcons[] = {0, 1, 3, 2};
  constexpr int kRewardIcons[] = {1, 0, 2};

  missions::Record& challenge = record();
  ChallengsTypes->setKey(kCaptions[int(CT)]);
  showOnly(IcoMissions, kMissionIcons[int(challenge.MT)]);
  showOnly(IcoReward, kRewardIcons[int(challenge.RT)]);
  RewardColl->setNumber(challenge.revard);
  Opis->setText(challengeGoalText(challenge));
  Fill->fillAmount = missions::share(challenge.counter(challenge.MT), challenge.kilkist);

  if (challenge.Completed) {
    ControllerGlobal->play(kRowCompleted);
    ControllerBtn->play(kButtonCompleted);
  } else if (takeRevards()) {
    ControllerBtn->fire("reward_on");
  }
}

void ChallengesItem::GoToLevel() {
  if (record().Completed)
    return;
  if (takeRevards())
    return takeReward();
  // Weekly and monthly races start at once; only the daily ones ask for a video first.
  if (CT != ChallengsType::Day)
    return startRace();
  // The row may be gone when the video ends, so the callback holds a handle and tests it before
  // use.
  GameManager::ShowOstrelleVideo(missions::kStartVideo, false, [row = Handle<ChallengesItem>(this)](bool watched) {
    if (!watched || !row)
      return;
    AnalyticsManager::LogEvent("video", "ads_watched", "challenges");
    row->startRace();
  });
}

void ChallengesItem::startRace() {
  const MissionType type = record().MT;
  missions::startRace({CT, numberMission, type, progress().levels().active_pack, missions::levelFor(type)});
}

void ChallengesItem::takeReward() {
  Exit->setInteractable(false);
  after(waitSeconds(kExitLockSeconds), [this] { Exit->setInteractable(true); });

  missions::Record& challenge = record();
  switch (challenge.RT) {
  case RewardType::Coin:
    payCoins(challenge.revard, nullptr);
    prize->playCoins(challenge.revard);
    break;
  case RewardType::Fuel:
    payFuel(challenge.revard, nullptr);
    prize->playFuel(challenge.revard);
    break;
  case RewardType::Spin:
    // Spins are added straight to the saved count, while coins and fuel go through their pay
    // functions.
    progress().game().freespins += challenge.revard;
    prize->play("fortune_disc", fmt::format("+{}", challenge.revard));
    break;
  }
  ControllerGlobal->fire("get_reward");
  ControllerBtn->fire("completed_on");
  challenge.Completed = true;
  // All four counters are raised, so the bar stays full whatever the type. The save comes last, so
  // it holds the reward and the completed mark together.
  challenge.killEnemy = challenge.makeFlip = challenge.collectedCoins = challenge.collectedCup = kCountedOut;
  ProgressManager::SaveAll();
}

} // namespace rivet
