/*
 * Runs one daily mission row, from setting up its record to paying its reward. Init fills the
 * record, and Setup draws the row from it and saves. A press on start leads through a video to the
 * race, while Take pays a fulfilled mission once and draws the row again.
 */
#include "rewards/missions/NewMissionItem.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/GoalTexts.h"
#include "race_ui/RacePictures.h"
#include "rewards/NewMissionController.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "rewards/missions/NewMissionsConfigs.h"
#include "services/AnalyticsManager.h"

namespace rivet {

void NewMissionItem::onEnable() {
  _btnTake->setOnClick(this, &NewMissionItem::Take);
  _btnStart->setOnClick(this, &NewMissionItem::StartMission);
}

int NewMissionItem::RewardCrystalMissionCondition() const {
  return NewMissionsConfigs::instance().forSlot(IntNumberMission).RewardCrystal;
}

void NewMissionItem::Init(missions::Type type, int location, int slot) {
  // The slot comes first, because record() uses it to find the record.
  IntNumberMission = slot;
  LocatioNumber = location;
  const NewMissionsConfigs::Missions& difficulty = NewMissionsConfigs::instance().forSlot(slot);
  missions::Record& mission = record();
  // The counters and the completed mark are not touched here; clearProgress is what resets those.
  mission.RT = MissionReward;
  mission.MT = type;
  mission.revard = difficulty.RewartdGold;
  mission.kilkist = difficulty.target(type);
  Setup();
}

void NewMissionItem::Setup() {
  for (const Handle<Object>& mark : _listObjCompleate)
    mark->setActive(CompletedMission());
  // At most one of the two buttons shows, and neither does once the mission is completed.
  _btnTake->object().setActive(!CompletedMission() && ConditionIsFulfilledMission());
  _btnStart->object().setActive(!CompletedMission() && !ConditionIsFulfilledMission());
  showLocationPicture(_listLocationBack, LocatioNumber);
  for (int type = 0; const Handle<Object>& picture : _listMissionType)
    picture->setActive(missions::Type(type++) == record().MT);

  _txtCondition->setText(challengeGoalText(record()));
  _sldProgres->fillAmount = missions::share(HaveMissionCondition(), NeedMissionCondition());
  // Capped at the target, so 14 out of 10 is shown as 10.
  _txtProgressHave->setNumber(std::min(HaveMissionCondition(), NeedMissionCondition()));
  _txtProgressNeed->setNumber(NeedMissionCondition());
  _txtRewardCount->setNumber(RewardMissionCondition());
  _txtRewardCrystalCount->setNumber(RewardCrystalMissionCondition());
  ProgressManager::SaveAll();
}

void NewMissionItem::Take() {
  // Guards against paying twice or too early, whatever the button shows.
  if (CompletedMission() || !ConditionIsFulfilledMission())
    return;
  Audio::PlayAsync("btn_push");
  record().Completed = true;
  progress().settings().CrystalCountHave += RewardCrystalMissionCondition();
  payCoins(RewardMissionCondition(), _missionController->_mapUI);
  _missionController->prize->playCoins(RewardMissionCondition());
  // These follow the crystal payment, so that whatever they read of the count is already raised.
  _missionController->refreshsliderWheekly();
  _missionController->showMapBadge();
  Setup();
}

void NewMissionItem::StartMission() {
  // The handle lets the callback notice that the row has gone while the video played.
  GameManager::ShowOstrelleVideo(missions::kStartVideo, false, [row = Handle<NewMissionItem>(this)](bool watched) {
    if (watched && row)
      row->startRace();
  });
}

void NewMissionItem::startRace() {
  AnalyticsManager::LogEvent("video", "ads_watched", "challenges");
  AnalyticsManager::LogEvent("video", "ads_watched", "start_daily_mission");
  const missions::Type type = record().MT;
  // Flips race on track 1, although levelFor still sets their level from 4.
  const int track = type == missions::Type::Flips ? 1 : missions::levelFor(type);
  missions::startRace({missions::Period::Day, IntNumberMission, type, LocatioNumber, track});
}

} // namespace rivet
