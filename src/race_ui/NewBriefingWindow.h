#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/ui/Fwd.h"
#include "garage/rules/TruckCarousel.h"
#include "race_ui/RacePictures.h"

#include <optional>

namespace rivet {

class Animator;
class MapUIView;
class interfacesLocalizator;

/// Between the map and a race: the level's goals, the choice of truck, the way to the garage, and the start.
class NewBriefingWindow final : public Component {
public:
  using LevelData = SerializableClasses::LevelData;

  Handle<Animator> _animGlobal;
  /// The tournament is paid for with a video, every other race with fuel.
  Handle<ui::Button> _btnRace, _btnRaceADS;
  Handle<ui::Button> _btnGarage, _btnLeft, _btnRight;
  Handle<ui::Label> _txtCupText, _txtStarText, locationName, truckName;
  /// Ticks beside the goals that the player has met before.
  Handle<Object> cupWon, starWon;
  /// The badge for an upgrade that the player can afford.
  Handle<Object> _objNotifi;
  std::vector<Handle<Object>> _listLocationImages;
  RaceMissionImages _missionImages1_4, _missionImages5_5;
  Handle<interfacesLocalizator> _localizator;
  Handle<MapUIView> _mapUI;

  /// The record is that of the active level.
  void ShowToDo(const LevelData& lData);
  void SetLocationImage(int CurrentLocation);
  void SetMissionImage(int CurrentLocation, LevelData::Mission CurrentRaceTipe);
  void SetToDoTexts(bool isCup, bool isStar, LevelData::Mission CurrentRaceTipe, int target);
  void LeftRightBtn(int direction);
  void ToDoLoadLevel();
  void openGarage();

private:
  void bindButtons();
  void offerTrucks();
  void showTruck();

  std::optional<LevelData> leveData;
  TruckCarousel carousel_;
};

} // namespace rivet
