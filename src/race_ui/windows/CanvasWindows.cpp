/*
 * Runs the windows of a race: the goal and booster offer before the start, the pause window and
 * the result window. Init stores the mission and connects the buttons, most of which lead to the
 * current InterfaceModel, which carries out the change of state. goalStep then either starts the
 * race directly or opens the offer, and closing the offer starts the race. Video and advert
 * answers can arrive late, so their callbacks hold handles and check them before use.
 */
#include "race_ui/windows/CanvasWindows.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/SceneNames.h"
#include "app/TimeStamps.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "map/MapUIView.h"
#include "race/RaceManager.h"
#include "race/camera/CarFollow.h"
#include "race_ui/GoalTexts.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/NoVideoAvailable.h"
#include "race_ui/windows/NewPauseController.h"
#include "race_ui/windows/NewResultsController.h"
#include "rewards/RateUs.h"
#include "services/AnalyticsManager.h"
#include "services/adverts/AdvertWrapper.h"

namespace rivet {
namespace {

constexpr int kSettlingFrames = 4;
constexpr double kLingerSeconds = 1.5;

InterfaceModel& model() { return *current<InterfaceModel>(); }

/// Whether the pending video, which it forgets, was the booster's.
bool takeBoosterRequest() {
  // Reading the request also clears it, so a second call for the same video returns false.
  return std::exchange(model().pVideoAd, InterfaceModel::VideoAdType::Default) == InterfaceModel::VideoAdType::Booster;
}

/// Buyers and those who watched a video in this race are spared, and so is the first result ever.
bool takeInterstitialTurn() {
  // The order of the tests matters. The exchange comes last, so a purchase or a booster video
  // returns before it and leaves the flag alone. Otherwise the first call finds false, sets the
  // flag and shows nothing, and later calls go on. The pause is toggled even if the final test
  // then refuses the advert.
  ProgressManager::Game& game = progress().game();
  if (progress().settings().InterShowAllTime)
    return true;
  if (progress().review().atLeastOnePurchase || game.useBoosterVideo || !std::exchange(game.ShowIterstitial, true))
    return false;
  GameManager::TogglePause(false);
  return !RateUs::previousSuccessLevelAndFirstWin();
}

} // namespace

CanvasWindows& CanvasWindows::instance() {
  // This is a reference to the shared slot, so the spawned object becomes the current one for
  // others too. An empty handle leads to a new spawn.
  Handle<CanvasWindows>& _instance = current<CanvasWindows>();
  if (!_instance)
    _instance = spawnRequired("CanvasWindow").get<CanvasWindows>();
  return *_instance;
}

// The windows must be built and stored in their fields before this, because every button in the
// lists is dereferenced.
void CanvasWindows::Init(int currentLoc, SerializableClasses::LevelData::Mission rt) {
  CurrentLocation = currentLoc;
  CurrentRaceTipe = rt;
  const NewPauseController& pause = *_newPauseController;
  const NewResultsController& result = *_newResultsController;

  for (ui::Button* toMap : {ToDoLevels, pause.PauseLevels})
    toMap->onClick.add(&model(), &InterfaceModel::OnClickButtonCommonLeft);
  for (ui::Button* restart : {pause.PauseRestert, pause.PauseRestertADS, result.ResultRestart, result.ResultRestartADS})
    restart->onClick.add(&model(), &InterfaceModel::OnButtonRestartClick);
  for (ui::Button* toRace : {ToDoResume, pause.Pauseresume})
    toRace->onClick.add(this, &CanvasWindows::resume);
  for (ui::Button* onwards : {result.ResultResume, result.ResultResumeChallengs})
    onwards->onClick.add(this, &CanvasWindows::next);
}

void CanvasWindows::resume() {
  if (model().isLeaving())
    return;
  Audio::Play("screen_off");
  model().OnClickButtonCommonRight();
  // The field is tested directly because counters() would spawn the pane just to hide it.
  if (_mapUI)
    _mapUI->object().setActive(false);
}

void CanvasWindows::next() {
  if (model().isLeaving())
    return;
  Audio::Play("btn_push");
  if (!takeInterstitialTurn())
    return model().OnClickButtonCommonRight();
  // The race goes on when the advert reports back, and by then the model may be gone, hence the
  // handle.
  AdvertWrapper::instance().ShowInterstitial([flow = Handle(model())] {
    if (flow)
      flow->OnClickButtonCommonRight();
  });
}

Routine CanvasWindows::goalStep() {
  for (int frame = 0; frame < kSettlingFrames; ++frame)
    co_await nextFrame();
  // The back key may have started the countdown already.
  if (GameManager::instance().currentState != GameManager::gameState::ToDoList)
    co_return;
  // The offer is normally still inactive here, so the HideBoosterVideoAd inside returns early and
  // doesn't start the race.
  HideWindows();
  SetLocationImage();
  SetMissionImage();
  // The very first level of the first location starts without any offer.
  if (CurrentLocation == 1 && progress().levels().active_level == 1)
    model().OnButtonStartClick();
  else
    openBoosterOffer();
}

void CanvasWindows::openBoosterOffer() {
  ProgressManager::Settings& settings = progress().settings();
  goalText->setText(settings.chalengesStart
                        ? challengeGoalText(settings.runningChallenge())
                        : missionGoalText(CurrentRaceTipe, int(model().raceManager().levelData.target)));
  ToDoWindow->setActive(true);
  // The offer is activated before its clip is played, and the camera is then given the panel that
  // covers part of the view.
  watchAdBoosterAnimator->object().setActive(true);
  watchAdBoosterAnimator->play(kBoosterClip);
  if (CarFollow* camera = CarFollow::instance())
    camera->startCover = watchAdBoosterAnimator->object().child("panel");
}

void CanvasWindows::hideAllButOffer() {
  DefaultWindow->setActive(false);
  ToDoWindow->setActive(false);
  _newPauseController->Anim->setFlag(ui::kOnFlag, false);
  _newResultsController->Anim->setFlag(ui::kOnFlag, false);
}

void CanvasWindows::HideWindows() {
  hideAllButOffer();
  HideBoosterVideoAd();
}

// Waits 1.5 seconds and leaves the booster offer alone, since closing that would start the race.
Routine CanvasWindows::HideWindowsEnum() {
  co_await waitSeconds(kLingerSeconds);
  hideAllButOffer();
}

void CanvasWindows::ShowResultBack() {
  MissionImages.hideAll();
  MissionImagesNEW.hideAll();
  showLocationPicture(LocationsImages, progress().settings().chalengesStart ? 0 : int(LocationsImages.size()));
}

void CanvasWindows::OnLevels() { GameManager::instance().LoadLevel(kMapScene, true); }

void CanvasWindows::HideBoosterVideoAd() {
  Object& offer = watchAdBoosterAnimator->object();
  // Taking the input away doubles as a latch. The close button and a video answer may both ask for
  // closing, but the second call finds input already off and returns, so the race isn't started
  // twice.
  if (!offer.active() || !std::exchange(offer.get<ui::Group>()->takesInput, false))
    return;
  Audio::Play("btn_push");
  watchAdBoosterAnimator->play(kBoosterClip, Direction::Backwards, [&offer] {
    offer.setActive(false);
    model().OnButtonStartClick();
  });
}

void CanvasWindows::ShowBoosterVideo() {
  if (model().isLeaving())
    return;
  // The request is noted before the video is asked for, because both the reward and the "no video"
  // answer look at it.
  model().pVideoAd = InterfaceModel::VideoAdType::Booster;
  const auto answer = [host = Handle(this)](bool watched) {
    if (host)
      host->AddBoosterInSeconds(watched);
  };
  GameManager::ShowOstrelleVideo("bonus_rockets", false, answer, closingTheOffer());
}

Action CanvasWindows::closingTheOffer() {
  return [host = Handle(this)] {
    if (host)
      host->HideBoosterVideoAd();
  };
}

void CanvasWindows::OstrelleVideoIsNotAvailable() {
  if (takeBoosterRequest())
    NoVideoAvailable::Show(closingTheOffer());
}

// An unwatched video changes nothing, so the offer stays open. After a watched one the rockets
// depend on the pending request, which is used up, so a repeated answer gives no second load.
// useBoosterVideo also spares the player the advert in takeInterstitialTurn.
void CanvasWindows::AddBoosterInSeconds(bool a) {
  if (!a)
    return;
  HideBoosterVideoAd();
  RaceManager& race = model().raceManager();
  if (takeBoosterRequest())
    race.giveVideoRockets();
  AnalyticsManager::LogEvent("video", "ads_watched", "booster_rocket");
  race.addRoketVideoForNEmesis = true;
  progress().game().useBoosterVideo = true;
}

// The pane is spawned on first use as a child of this object and then reused, so races that never
// need the counters don't build them.
MapUIView& CanvasWindows::counters() {
  if (!_mapUI)
    _mapUI = spawnRequired("pane_topFunctional", &object()).get<MapUIView>();
  return *_mapUI;
}

void CanvasWindows::showCounters() {
  counters().object().setActive(true);
  counters().Show2d();
}

void CanvasWindows::ShowPause() {
  showCounters();
  _newPauseController->ShowPause(CurrentLocation, CurrentRaceTipe);
}

void CanvasWindows::ShowResutl(const RaceResult& result) {
  showCounters();
  _newResultsController->ShowResutl(result, CurrentLocation);
}

void CanvasWindows::AddCoinsForVideo(int countToAdd) {
  stampNow("resultLastVideoAd");
  Audio::Play("fortune_win");
  // The count runs on as a routine of its own, so the offer is hidden and the coin counter shown
  // without waiting for it to end.
  start(_newResultsController->ICoinsAddVideo(countToAdd));
  _newResultsController->hideOffer();
  counters().showCoins();
}

} // namespace rivet
