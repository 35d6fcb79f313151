#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "rewards/missions/MissionRules.h"

namespace rivet {

class Animator;
class PrizeShow;

/// One row of the challenges screen. Its one button starts the race, and later takes the reward.
class ChallengesItem final : public Component {
public:
  using ChallengsType = missions::Period;
  using RewardType = missions::Reward;
  using MissionType = missions::Type;

  /// The animators' states for a challenge that was completed earlier.
  static constexpr const char* kRowCompleted = "Challenges_completed_effect2";
  static constexpr const char* kButtonCompleted = "challenges_actionBtn_completed_on2";

  ChallengsType CT = ChallengsType::Day;
  int numberMission = 0;

  Handle<ui::Button> Go, Exit;
  Handle<ui::Image> GoBtnImage, Fill;
  Handle<ui::Label> Opis, ChallengsTypes, RewardColl;
  /// Coins, flips, kills, wins.
  std::vector<Handle<Object>> IcoMissions;
  /// Fuel, coins, spins.
  std::vector<Handle<Object>> IcoReward;
  Handle<Animator> ControllerBtn, ControllerGlobal;
  Handle<PrizeShow> prize;

  missions::Record& record() const { return missions::record(CT, numberMission); }
  /// Makes it a new challenge, sized for the current location.
  void renew(RewardType reward, MissionType type);
  void show();
  void GoToLevel();

private:
  bool takeRevards() const { return !record().Completed && missions::isFulfilled(record()); }
  void takeReward();
  void startRace();
};

} // namespace rivet
