/*
 * Drives the race's menus through the states of GameManager: start, pause and resume check the
 * current state, move it on and then tell the view. The two common buttons dispatch by state to
 * the handlers of the single commands. A race is left either for the map or by a restart, and
 * leaving_ latches whichever is taken first, since both go through a delay or a reload during
 * which other buttons can still be clicked. onStart ties the events of RaceManager to this model
 * and its view.
 */
#include "race_ui/InterfaceModel.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "map/MapUIView.h"
#include "race/LevelBooster.h"
#include "race/RaceManager.h"
#include "race_ui/InterfaceView.h"
#include "race_ui/display/NumberCarPosition.h"
#include "race_ui/windows/CanvasWindows.h"
#include "race_ui/windows/ReviveControllerForUI.h"
#include "services/AnalyticsManager.h"

namespace rivet {
namespace {

using enum GameManager::gameState;

constexpr double kSecondsToMap = 0.5;
/// Long enough to see the fuel go.
constexpr double kSecondsToRestart = 1;

GameManager::gameState state() { return GameManager::instance().currentState; }

void giveUpLevel() {
  LevelBooster::LevelLose(progress().levels().active_pack, progress().levels().active_level);
  // StopAll has to come first, or it would cut off the sound started next.
  Audio::StopAll();
  Audio::Play("car_gas");
}

void reloadScene() { GameManager::instance().LoadLevel(scenes().mainName(), true); }

} // namespace

InterfaceModel* InterfaceModel::instance() { return current<InterfaceModel>(); }

bool InterfaceModel::holdsTimeStopped() {
  const InterfaceModel* model = instance();
  // The Finish state alone is not enough: until resultStandsStill is set, the race does not hold
  // time under the result.
  return model && (state() == Pause || (state() == Finish && model->raceManager().resultStandsStill));
}

void InterfaceModel::releaseTime() {
  if (!holdsTimeStopped())
    world().time.scale = 1;
}
RaceManager& InterfaceModel::raceManager() const { return *current<RaceManager>(); }
void InterfaceModel::onEnable() { current<InterfaceModel>() = this; }

void InterfaceModel::onStart() {
  RaceManager& race = raceManager();
  race.onShowToDoList.add(this, &InterfaceModel::ShowToDoList);
  race.onShowResult.add(this, &InterfaceModel::ShowResultView);
  race.OnMissionProgressUpdate.add(this, &InterfaceModel::SetMissionProgressBar);
  race.OnPositionProgressUpdate.add(this, &InterfaceModel::SetPositionProgressBar);
  race.UpdateCoinLAbelEvent.add(view.get(), &InterfaceView::SetCoin);
  race.OnShowBonusMessage.add(view.get(), &InterfaceView::SetBonusMessage);
  world().focusChanged.add(this, &InterfaceModel::pauseOnReturn);

  CanvasWindows::instance().Init(progress().levels().active_pack, race.levelData.mission);
  ShowToDoList();
  setUpLabels();
}

/// Adverts and the no-video popup let game time and the music run when they are done, which a paused race, or a
/// result that has come to a standstill, must not follow.
void InterfaceModel::onLateUpdate() {
  if (!holdsTimeStopped())
    return;
  GameManager::TogglePause(true);
  // Only a pause silences the music; under a result it may play on.
  if (state() == Pause && Audio::isBackgroundMusicPlaying())
    Audio::PauseBackgroundMusic();
}

/// On the result, the key closes the shop first, does not cut a paid restart short, and otherwise is the window's Next.
bool InterfaceModel::takeBackKey() {
  // The exchange clears OpenWindow, and a flag that was set uses up the key press by itself. While
  // leaving, the key is reported as taken but does nothing.
  if (std::exchange(progress().settings().OpenWindow, false) || leaving_)
    return true;
  if (state() != Finish)
    return false;
  CanvasWindows::instance().next();
  return true;
}

void InterfaceModel::ShowToDoList() {
  GameManager::instance().OnStateChange(ToDoList);
  view->InitToDoList();
}

void InterfaceModel::OnButtonStartClick() {
  // Half a second passes between the click for the map and the departure, and the countdown must
  // not begin in it.
  if (leaving_ || state() != ToDoList)
    return;
  GameManager::instance().OnStateChange(StartCounting);
  Audio::Play("car_gas");
  view->HideToDoList();
  view->ShowInterfaceBtns();
  start(view->StartCounting());
}

void InterfaceModel::OnButtonPauseClick() {
  // The last hint is still up, with game time stopped, when the race ceases to be the tutorial.
  const bool running = (state() == Race || state() == StartCounting) && world().time.scale > 0;
  if (isTutorialRace() || !running)
    return;
  GameManager::instance().OnStateChange(Pause);
  view->Pause();
}

void InterfaceModel::pauseOnReturn(bool focused) {
  // Acts when focus comes back, not when it is lost. OnButtonPauseClick still applies its own
  // checks, so a return during the goal window or the result changes nothing.
  if (focused && raceManager().isStarted && !raceManager().isStartedRevive)
    OnButtonPauseClick();
}

void InterfaceModel::OnButtonResumeClick() {
  if (leaving_ || state() != Pause)
    return;
  Audio::Play("btn_push");
  // The pause may have interrupted the countdown rather than the race, so the state before it is
  // restored. This must happen as well as the release of time below: in the Pause state
  // onLateUpdate would stop the clock again.
  GameManager::instance().OnStateChange(GameManager::instance().previousState());
  GameManager::TogglePause(false);
  view->Resume();
  Audio::Resume();
}

void InterfaceModel::OnClickButtonCommonLeft() {
  Audio::Play("btn_push");
  if (state() == ToDoList || state() == Pause)
    OnButtonLevelsClick();
  else if (state() == Finish)
    OnButtonRestartClick();
}

void InterfaceModel::OnClickButtonCommonRight() {
  Audio::Play("btn_push");
  if (state() == ToDoList)
    OnButtonStartClick();
  else if (state() == Pause)
    OnButtonResumeClick();
  else if (state() == Finish)
    OnButtonLevelsClick();
}

void InterfaceModel::OnButtonLevelsClick() {
  // The exchange sets the latch and reads its old value in one step, so a second click schedules
  // no second departure. The wait is in real seconds because a pause holds game time stopped.
  if (!std::exchange(leaving_, true))
    after(waitRealSeconds(kSecondsToMap), [this] { leaveForMap(); });
}

void InterfaceModel::leaveForMap() {
  progress().game().activeLevelSelected = false;
  // Either the cup or the mission moves the player on, but T_death overrides both. All three are
  // clear until the race has ended, so leaving from the goal or a pause keeps the current level.
  if ((T_first || T_missionWin) && !T_death)
    progress().SetNextLevelAsCurrent();
  Audio::StopAll();
  progress().game().useBoosterVideo = false;
  CanvasWindows::OnLevels();
}

void InterfaceModel::OnButtonRestartClick() {
  if (leaving_)
    return;
  // Tournament and challenge races are restarted for a video, the others for fuel. The callback
  // holds a Handle and tests it, as this model may be gone by the time the video closes.
  if (progress().levels().active_pack == kTournamentLocation || progress().settings().chalengesStart)
    GameManager::ShowOstrelleVideo("restart_nemesis", false, [model = Handle(this)](bool watched) {
      if (model)
        model->restartAfterVideo(watched);
    });
  else if (GameEnergyLogic::instance().isEnoughForRace())
    restartForFuel();
  else
    CanvasWindows::instance().counters().PremiumShow(true);
}

void InterfaceModel::restartAfterVideo(bool watched) {
  // The order of the tests matters: an unwatched video returns before the exchange, so leaving_
  // stays clear and the buttons go on working.
  if (!watched || std::exchange(leaving_, true))
    return;
  giveUpLevel();
  ProgressManager::Settings& settings = progress().settings();
  settings.FixMoreScene = false;
  AnalyticsManager::LogEvent("video", "ads_watched",
                             settings.chalengesStart ? "restart_daily_mission" : "restart_nemesis");
  reloadScene();
}

void InterfaceModel::restartForFuel() {
  // Set before the fuel is taken, so that another click during the wait for the reload cannot pay
  // a second time.
  leaving_ = true;
  GameEnergyLogic::instance().GetFuelForRace();
  giveUpLevel();
  CanvasWindows::instance().counters().showFuelSpent();
  after(waitRealSeconds(kSecondsToRestart), reloadScene);
}

void InterfaceModel::addPlaceLabel(Object& truck) {
  spawnRequired("NumberCarPosition", view->FORNUMBER).get<NumberCarPosition>()->target = truck;
}

void InterfaceModel::offerRevive() { view->ReviveForUi->StartWindow(); }

} // namespace rivet
