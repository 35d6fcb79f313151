/*
 * Holds the daily mission settings in three difficulties, which read fills and forSlot picks from.
 */
#pragma once

#include "rewards/missions/MissionRules.h"

namespace rivet {

class DataNode;

/// The targets and rewards of the daily missions.
struct NewMissionsConfigs {
  static constexpr std::string_view kAssetName = "MissionsConfig";

  struct Missions {
    int RewardCrystal = 0;
    int RewartdGold = 0;
    int CountFlip = 0;
    int CountCup = 0;
    int CountCoins = 0;
    int CountDestroyEnemy = 0;

    int target(missions::Type type) const;
  };

  int CountCrystalToWeeklyMission = 0;
  int RewardGoldWeeklyMissionAfterRhino = 0;
  Missions EasyMission, MediumMission, HardMission;

  static NewMissionsConfigs& instance();
  void read(const DataNode& file);
  // Slot 0 is easy and 1 is medium. Any other number gives the hard one, so no slot is out of
  // range.
  const Missions& forSlot(int slot) const { return slot == 0 ? EasyMission : slot == 1 ? MediumMission : HardMission; }
};

} // namespace rivet
