#include "services/cloud/CloudGameSave.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Kit.h"
#include "map/MapPopUps.h"
#include "services/cloud/GameCenterWrapper.h"

namespace rivet {

CloudGameSave* CloudGameSave::instance() { return current<CloudGameSave>(); }

void CloudGameSave::ShowWithText(int level, int coins) {
  if (instance())
    instance()->CloseWindow();
  progress().settings().OpenWindow = false;
  Object* window = spawn("pane_cloud_progress", &scenes().lasting());
  CloudGameSave& prompt = *window->get<CloudGameSave>();
  current<CloudGameSave>() = prompt;
  prompt.Temp = window;
  prompt.Temp_level = level;
  prompt.Temp_coins = coins;
  prompt.start(prompt.ask());
}

Routine CloudGameSave::ask() {
  // It takes its turn with the map's other windows. A map left before the turn came takes the request with it, so
  // the next map is asked again.
  const auto onTheMap = [] { return GameManager::instance().currentState == GameManager::gameState::Levels; };
  while (!turnCame_) {
    while (!onTheMap())
      co_await nextFrame();
    const Handle<MapPopUps> queue(MapPopUps::instance());
    MapPopUps::request(MapPopUps::Turn::Cloud, [prompt = Handle(this)]() -> Handle<Object> {
      if (!prompt)
        return {};
      prompt->turnCame_ = true;
      return prompt->Temp;
    });
    while (!turnCame_ && queue)
      co_await nextFrame();
    while (!turnCame_ && onTheMap() && !MapPopUps::instance())
      co_await nextFrame();
  }
  levelNum = std::to_string(Temp_level);
  txtLevel->setText(levelNum);
  txtCoins->setNumber(Temp_coins);
  yes->setOnClick(this, &CloudGameSave::OnConfirmYesClick);
  no->setOnClick(this, &CloudGameSave::OnConfirmNoClick);
  co_await nextFrame();
  goPanel1->setActive(true);
  goPanel1->get<Animator>()->setFlag(ui::kOnFlag, true);
  // Either answer gives up one of the two saves, so the back key is not one.
  input().captureKeys(this);
}

void CloudGameSave::OnConfirmYesClick() {
  progress().settings().FixMoreScene = false;
  Audio::Play("btn_push");
  GameCenterWrapper::ReplaceLocalSaveFromCloud();
  progress().game().gameCenterCheckedCloudSave = true;
  CloseWindow();
}

void CloudGameSave::OnConfirmNoClick() {
  // Asked once it is answered, not once it shows: a game closed under the question asks it again at the next start.
  progress().game().gameCenterCheckedCloudSave = true;
  ProgressManager::SaveAll();
  CloseWindow();
}

void CloudGameSave::OnNoClick() {
  Audio::Play("btn_push");
  OnConfirmNoClick();
}

void CloudGameSave::CloseWindow() {
  current<CloudGameSave>() = nullptr;
  object().destroy();
}

} // namespace rivet
