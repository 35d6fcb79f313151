#include "rewards/missions/ChallengesController.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "rewards/missions/ChallengesItem.h"

namespace rivet {
namespace {

using missions::Period;
using missions::Reward;
using enum missions::Record::MissionType;

constexpr int kRewardCount = 3;

/// By the first type and then the second, which is never the same.
constexpr missions::Type kThirdType[missions::kTypeCount][missions::kTypeCount] = {
    {Coins, Kills, Kills, Cubki},
    {Cubki, Flips, Kills, Coins},
    {Flips, Coins, Cubki, Flips},
    {Cubki, Coins, Flips, Kills},
};

void renewLong(ChallengesItem& row, const ChallengesItem& other) {
  // The missions window begins weeks too, without setting a challenge for them.
  if (missions::renewIfDue(row.CT) || row.record().kilkist == 0)
    row.renew(Reward::Coin, missions::randomTypeExcept({other.record().MT}));
}

} // namespace

void ChallengesController::onEnable() {
  if (missions::renewIfDue(Period::Day))
    renewDaily();
  renewLong(*Week1, *Month1);
  renewLong(*Month1, *Week1);
  ProgressManager::SaveAll();
  // The rows' animators begin anew as they are enabled, which is after this.
  after(nextFrame(), [this] { showRows(); });
}

void ChallengesController::renewDaily() {
  const int reward = world().random.integer(0, kRewardCount);
  const int step = world().random.integer(1, kRewardCount);
  const missions::Type first = missions::randomType();
  const missions::Type second = missions::randomTypeExcept({first});
  Day1->renew(Reward(reward), first);
  Day2->renew(Reward((reward + step) % kRewardCount), second);
  Day3->renew(Reward((reward + 2 * step) % kRewardCount), kThirdType[int(first)][int(second)]);
}

void ChallengesController::showRows() {
  for (ChallengesItem* row : {Day1, Day2, Day3, Week1, Month1}) {
    row->show();
    if (row->CT == Period::Day)
      row->GoBtnImage->color = ColorForVideo;
  }
}

} // namespace rivet
