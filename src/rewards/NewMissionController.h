#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "rewards/missions/MissionRules.h"

namespace rivet {

class MapPanel;
class MapUIView;
class NewMissionItem;
class PrizeShow;

/// The map's missions window: three daily missions, whose crystals fill the bar of a weekly prize.
class NewMissionController final : public Component {
public:
  Handle<MapPanel> panel;
  Handle<NewMissionItem> Day1, Day2, Day3;
  Handle<ui::Image> _imgWeekly, _sldWeeklyProgress;
  std::string _sprRhino, _sprAfterRhino;
  Handle<ui::Label> _txtWeeklyWin, _txtDailyTimer, _txtWeeklyTimer, _txtHaveCrystal, _txtNeedCrystal;
  Handle<ui::Button> _btnTakeWeeklyMission, _btnRefreshDailyMissions;
  Handle<PrizeShow> prize;
  Handle<MapUIView> _mapUI;

  void Show();
  void Hide();

  /// These begin a new set of missions, and a new week, when the time has come.
  void RefreshMisshon();
  void Wekly();
  void refreshsliderWheekly();
  void showMapBadge();

private:
  void onCreate() override;
  void onUpdate() override;
  void TimerDaily();
  void TimerWheekly();
  /// The row's location is drawn anew each time.
  void InitItems(NewMissionItem& row, missions::Type type, int slot);
  static missions::Type randomsM() { return missions::randomType(); }
  void showWeeklyPrize();
  void refreshForVideo();
  void takeWeeklyPrize();

  std::vector<int> OpensPack;
};

} // namespace rivet
