#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"
#include "race/RaceDisplay.h"
#include "race/effects/LabelPool.h"
#include "race_ui/RaceResult.h"

namespace rivet {

class interfacesLocalizator;
class ReviveControllerForUI;

/// The head-up display. It shows what the race and InterfaceModel tell it.
class InterfaceView final : public Component {
public:
  using AnimStyle = rivet::AnimStyle;

  /// They share one parent, beside `MissionProgressLabel`.
  struct RaceMissionImages {
    Handle<Object> Coins, Flips, Kills, Place, Time, Ram, Obstacles, WinRaces;
  };

  Handle<interfacesLocalizator> localize;
  Handle<ReviveControllerForUI> ReviveForUi;
  RaceMissionImages MissionProgressIcon;
  Handle<ui::Label> MissionProgressLabel;
  Handle<Object> btnPause;
  /// The gauges, labels and buttons.
  Handle<Object> InterfacePanel;
  /// Each of these is on a plate of its own, with an "icon".
  Handle<ui::Label> Coin, positionLable, timeLabel;
  Handle<Object> StartCountPanel;
  /// 3, 2, 1.
  std::vector<Handle<Object>> CountSprite;
  Handle<ui::Label> GoSprite;
  /// They share one parent.
  Handle<Object> LeftHandControlls, RightHandControlls, ExtraControlls, TiltControlls;
  Handle<Object> massagesParent;
  /// Copied for the languages that get pictures instead of words.
  Handle<Object> MessagesKill, MessagesFlip;
  /// The parent of the trucks' place labels.
  Handle<Object> FORNUMBER;

  void SetCoin(int count);
  /// `bonusText` is a text key.
  void SetBonusMessage(const std::string& bonusText, AnimStyle style);
  void SetMissionLabelText(std::string text);
  void SetMissionIcon(SerializableClasses::LevelData::Mission mission);
  /// The coin label becomes the challenge's counter, and the place and the mission go.
  void showChallenge();
  void CheckControlls();
  void SetControlls(bool _tilt, bool _left, bool _extra);

  /// Ends by entering the state Race.
  Routine StartCounting();
  void InitToDoList();
  void HideToDoList();
  void ShowInterfaceBtns() { InterfacePanel->setActive(true); }
  void HideRaceInterface() { InterfacePanel->setActive(false); }
  void Pause();
  void Resume();
  void ShowResultView(const RaceResult& result);
  void AddCoinsForVideo(int count);

private:
  void onStart() override;
  void onUpdate() override;
  void showIcon(const Object* wanted);
  void showCount(const Object* wanted);
  void showPictureMessage(AnimStyle style);
  Routine showMessage(LabelPool::LabelObject message, std::string text);
  void showOverlays(bool shown);
};

} // namespace rivet
