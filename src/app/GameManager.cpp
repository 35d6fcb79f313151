#include "app/GameManager.h"

#include "app/Audio.h"
#include "app/EscQuitGame.h"
#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/Singleton.h"
#include "app/Utilities.h"
#include "app/config/PriceConfig.h"
#include "engine/core/Log.h"
#include "race_ui/NoVideoAvailable.h"
#include "services/NotificationsWrapper.h"
#include "services/adverts/AdvertWrapper.h"
#include "services/cloud/GameCenterWrapper.h"
#include "services/social/FBManager.h"

namespace rivet {
namespace {

constexpr float kAudioPauseDelay = 1;

bool endsInCloudSave(GameManager::gameState state) {
  return state == GameManager::gameState::Finish || state == GameManager::gameState::Shop;
}

} // namespace

GameManager& GameManager::instance() { return lastingInstance<GameManager>("_gameManager"); }

void GameManager::onCreate() {
  GameManagerBase::onCreate();
  SetPreloaderSceneName(kLoadingScene);
  // Only the return to the foreground counts; the focus coming and going does not.
  world().shownChanged.add(this, [](bool shown) {
    if (shown)
      NotificationsWrapper::ClearAll();
  });
}

void GameManager::onStart() {
  object().add<EscQuitGame>();
  FBManager::OnLogged().add(this, &GameManager::OnFBLogginIn);
  GameCenterWrapper::Init();
  after(nextFrame(), [this] {
    if (progress().game().foundProgress)
      GameCenterWrapper::OnAvailableSaveFound().add(this, &GameManager::OnAvailableSaveFound);
  });
}

void GameManager::OnStateChange(gameState gs) {
  previousState_ = std::exchange(currentState, gs);
  logInfo("state {}", stateName(gs));
  applyState();
  ProgressManager::SaveAll();
  if (endsInCloudSave(previousState_))
    GameCenterWrapper::SaveGameSave();
}

void GameManager::LoadLevel(const std::string& _nextLevel, bool showPreloader) {
  // The next scene is still faded to black when it enters its state.
  if (endsInCloudSave(currentState))
    GameCenterWrapper::keepScreenAsCover();
  GameManagerBase::LoadLevel(_nextLevel, showPreloader);
}

void GameManager::applyState() {
  using enum gameState;
  switch (currentState) {
  case Menu:
  case Levels:
  case Shop:
    if (!Audio::isBackgroundMusicPlaying())
      Audio::PlayBackgroundMusic("music_interface");
    break;
  case CarSelect:
    break;
  case ToDoList:
    Audio::StopBackgroundMusic();
    break;
  case Pause:
    Audio::PauseBackgroundMusic();
    Audio::Pause();
    TogglePause(true);
    break;
  case Race:
    TogglePause(false);
    if (previousState_ == Pause) {
      Audio::ResumeBackgroundMusic();
      Audio::Resume();
    } else {
      Audio::PlayBackgroundMusic("music_gameplay");
    }
    break;
  case StartCounting:
    TogglePause(false);
    break;
  case Finish:
    Audio::StopBackgroundMusic();
    Audio::StopAll();
    Audio::Play("game_finish_intro");
    break;
  case PrevState:
    if (previousState_ != PrevState)
      OnStateChange(previousState_);
    break;
  default:
    logInfo(R"(wtf??!)");
  }
}

void GameManager::ShowOstrelleVideo(const std::string& location, bool showNoVideo,
                                    std::function<void(bool)> onVideoSucses, Action onVideoNoVideo) {
  Action noVideo = [onVideoSucses, onClosed = std::move(onVideoNoVideo)] {
    NoVideoAvailable::Show(onClosed);
    if (onVideoSucses)
      onVideoSucses(false);
  };
  AdvertWrapper::instance().ShowOstrelleVideo(showNoVideo, location, std::move(onVideoSucses), std::move(noVideo));
}

void GameManager::PauseAudio() {
  GameManager& manager = instance();
  if (manager.audioPause_.running())
    return;
  manager.audioPause_ = manager.start(waitAndCall(kAudioPauseDelay, [] {
    Audio::PauseBackgroundMusic();
    Audio::Pause();
  }));
}

void GameManager::ResumeAudio() {
  instance().audioPause_.stop();
  Audio::ResumeBackgroundMusic();
  Audio::Resume();
}

Routine GameManager::waitAndCall(float seconds, Action action) {
  co_await Utilities::WaitForRealSeconds(seconds);
  action();
}

void GameManager::OnAvailableSaveFound() { start(offerCloudSaveOnMap()); }

Routine GameManager::offerCloudSaveOnMap() {
  while (currentState != gameState::Levels)
    co_await nextFrame();
  GameCenterWrapper::ShowCloudProgress();
}

void GameManager::OnFBLogginIn(bool isLogged) {
  ProgressManager::Facebook& facebook = progress().facebook();
  if (!isLogged || !facebook.fb_id().empty())
    return;
  facebook.p_fb_id = FBManager::UserId();
  facebook.p_fb_freeSpin = 1;
  GameEnergyLogic::Reset();
  progress().game().currency += PriceConfig::instance().facebook.FirstLoginReward;
}

std::string_view stateName(GameManager::gameState state) {
  constexpr std::array kNames{"None",     "MainPreloader", "Menu", "Levels",        "CarSelect", "Shop",
                              "ToDoList", "Pause",         "Race", "StartCounting", "Finish",    "PrevState"};
  return kNames.at(std::size_t(state));
}

} // namespace rivet
