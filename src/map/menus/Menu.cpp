/*
 * Puts the game in its Menu state, ties the play button to loading the map and, when a daily bonus
 * is available, opens its window half a second of real time later.
 */
#include "map/menus/Menu.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/SceneNames.h"
#include "engine/ui/Button.h"
#include "rewards/DailyBonus.h"
#include "rewards/DailyBonusCanvasModel.h"

namespace rivet {
namespace {

constexpr double kDailyBonusDelay = 0.5;

} // namespace

void MenuModel::onStart() {
  GameManager::instance().OnStateChange(GameManager::gameState::Menu);
  view->btnPlay->setOnClick(this, OnPlayClick);
  if (DailyBonus::isAvailable())
    after(waitRealSeconds(kDailyBonusDelay), DailyBonusCanvasModel::Show);
}

void MenuModel::OnPlayClick() {
  Audio::PlayAsync("btn_push");
  GameManager::instance().LoadLevel(kMapScene, true);
}

} // namespace rivet
