#pragma once

#include "engine/ui/Fwd.h"
#include "race_ui/RaceResult.h"
#include "race_ui/windows/LevelPostcard.h"

namespace rivet {

class ClipPlayer;
class MapUIView;
class NewPauseController;
class NewResultsController;

/// Carries the windows that open over a race, and binds their buttons to InterfaceModel.
class CanvasWindows final : public Component, public LevelPostcard {
public:
  static constexpr const char* kBoosterClip = "BoosterWindowAnim";

  /// The curtain over the first frames, while the trucks and the camera take their places.
  Handle<Object> DefaultWindow;
  /// The goal step's two ways on, at the foot of the booster offer.
  Handle<Object> ToDoWindow;
  Handle<ui::Button> ToDoLevels, ToDoResume;
  Handle<ui::Label> goalText;
  Handle<NewPauseController> _newPauseController;
  Handle<NewResultsController> _newResultsController;
  /// On the booster offer's root, beside a ui::Group.
  Handle<ClipPlayer> watchAdBoosterAnimator;

  /// Made on first use in each race.
  static CanvasWindows& instance();

  /// Once a race.
  void Init(int currentLoc, SerializableClasses::LevelData::Mission rt);
  /// Opens the booster offer, or on the very first level starts the countdown.
  void ShowToDo() { start(goalStep()); }
  void HideWindows();
  /// After a moment, and leaving the booster offer as it is.
  Routine HideWindowsEnum();
  /// Leaves the postcard with the last location and no mission; in a challenge race, blank.
  void ShowResultBack();
  /// To the map at once, with nothing booked.
  static void OnLevels();

  /// The race starts when the offer has gone.
  void HideBoosterVideoAd();
  void ShowBoosterVideo();
  void AddBoosterInSeconds(bool a);
  void OstrelleVideoIsNotAvailable();

  void ShowPause();
  void ShowResutl(const RaceResult& result);
  /// The result's Next, which the back key takes too: on to the map, and to the next level after a win.
  void next();
  /// Shows coins that have been credited already.
  void AddCoinsForVideo(int countToAdd);
  /// The map's coin and fuel counters, borrowed on first need.
  MapUIView& counters();

private:
  Routine goalStep();
  void hideAllButOffer();
  void openBoosterOffer();
  Action closingTheOffer();
  void showCounters();
  void resume();

  Handle<MapUIView> _mapUI;
};

} // namespace rivet
