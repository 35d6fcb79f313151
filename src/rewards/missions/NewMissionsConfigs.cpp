/*
 * Reads the daily mission settings, with the same set of keys for each of the three difficulties,
 * and picks a difficulty's target by mission type.
 */
#include "rewards/missions/NewMissionsConfigs.h"

#include "app/config/SettingsAsset.h"

namespace rivet {
namespace {

void readSection(SettingsSection field, NewMissionsConfigs::Missions& missions) {
  field("RewardCrystal", missions.RewardCrystal);
  field("RewartdGold", missions.RewartdGold);
  field("CountFlip", missions.CountFlip);
  field("CountCup", missions.CountCup);
  field("CountCoins", missions.CountCoins);
  field("CountDestroyEnemy", missions.CountDestroyEnemy);
}

} // namespace

int NewMissionsConfigs::Missions::target(missions::Type type) const {
  // The order must follow the mission types: coins, flips, Cubki, kills. A new type needs an entry
  // here, or its index would run past the end.
  const int byType[] = {CountCoins, CountFlip, CountCup, CountDestroyEnemy};
  return byType[int(type)];
}

NewMissionsConfigs& NewMissionsConfigs::instance() { return settingsAsset<NewMissionsConfigs>(); }

void NewMissionsConfigs::read(const DataNode& file) {
  const SettingsSection field(file);
  field("CountCrystalToWeeklyMission", CountCrystalToWeeklyMission);
  field("RewardGoldWeeklyMissionAfterRhino", RewardGoldWeeklyMissionAfterRhino);
  readSection({file, "EasyMission"}, EasyMission);
  readSection({file, "MediumMission"}, MediumMission);
  readSection({file, "HardMission"}, HardMission);
}

} // namespace rivet
