#include "services/cloud/GameCenterWrapper.h"

#include "app/ProgressManager.h"
#include "engine/core/Log.h"

namespace rivet {

namespace {

struct GameServiceEvents {
  Event<> saveFound;
};

} // namespace

void GameCenterWrapper::Init() {}
void GameCenterWrapper::SignIn(std::function<void(bool)> onAnswer) { onAnswer(false); }

Routine GameCenterWrapper::WaitForGameCenter() {
  logInfo("WAITING FOR GAME_CENTER");
  while (!progress().game().LoginToGP)
    co_await nextFrame();
  logInfo("WAITING FOR GAME_CENTER_COMPLETED");
}

Event<>& GameCenterWrapper::OnAvailableSaveFound() { return service<GameServiceEvents>().saveFound; }
void GameCenterWrapper::ShowCloudProgress() {}
void GameCenterWrapper::SaveGameSave() {}

void GameCenterWrapper::AchievementUpdate(AchievementType, int) {}
void GameCenterWrapper::LeaderboardHighscoreSubmit(int) {}
void GameCenterWrapper::LeaderboardKillsSubmit(int) {}

} // namespace rivet
