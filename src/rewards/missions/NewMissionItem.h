#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "rewards/missions/MissionRules.h"

namespace rivet {

class NewMissionController;

/// One daily mission in the missions window. Its progress lives in the slot's record alone.
class NewMissionItem final : public Component {
public:
  Handle<ui::Button> _btnTake, _btnStart;
  /// Location n is entry n - 1.
  std::vector<Handle<Object>> _listLocationBack;
  /// In the order of the mission types.
  std::vector<Handle<Object>> _listMissionType;
  std::vector<Handle<Object>> _listObjCompleate;
  Handle<ui::Image> _sldProgres;
  Handle<ui::Label> _txtCondition, _txtProgressHave, _txtProgressNeed, _txtRewardCount, _txtRewardCrystalCount;
  Handle<NewMissionController> _missionController;

  /// Gives the slot's record this type, with the target and the reward of the slot's difficulty.
  void Init(missions::Type type, int location, int slot);
  void Take();
  void StartMission();

private:
  void onEnable() override;
  /// Draws the row, and saves.
  void Setup();
  void startRace();
  missions::Record& record() const { return missions::record(missions::Period::Day, IntNumberMission); }
  bool CompletedMission() const { return record().Completed; }
  bool ConditionIsFulfilledMission() const { return missions::isFulfilled(record()); }
  int NeedMissionCondition() const { return record().kilkist; }
  int HaveMissionCondition() const { return record().counter(record().MT); }
  int RewardMissionCondition() const { return record().revard; }
  int RewardCrystalMissionCondition() const;

  static constexpr missions::Reward MissionReward = missions::Reward::Coin;
  int IntNumberMission = 0;
  int LocatioNumber = 1;
};

} // namespace rivet
