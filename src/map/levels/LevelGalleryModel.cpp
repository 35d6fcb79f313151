/*
 * Controls the level map from entry to briefing. On entry it loads the landscape and the windows,
 * hands itself to the view as controller, scrolls to the active level and pushes the state of each
 * level from progress into the view. That same pass announces the tournament and grants its prize
 * truck when they have been earned. A tap comes back through the view to GoToLevel, which picks
 * the truck and then opens either the briefing or the offer to buy levels; a completed purchase
 * runs the pass again.
 */
#include "map/levels/LevelGalleryModel.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "app/config/PriceConfig.h"
#include "engine/animation/Clip.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "map/MapPopUps.h"
#include "map/MapUIView.h"
#include "map/Trophies.h"
#include "map/levels/GalleryCanvasView.h"
#include "map/offers/NewBuyLevels.h"
#include "race_ui/NewBriefingWindow.h"
#include "rewards/DailyBonus.h"
#include "rewards/DailyBonusCanvasModel.h"
#include "services/cloud/GameCenterWrapper.h"

namespace rivet {
namespace {

constexpr float kFadeSeconds = 1;
/// Winning this level opens the tournament.
constexpr int kInvitingLocation = 2;
constexpr int kInvitingLevel = 3;

Object* popUp(std::string_view templateName) {
  const MapUIView* frame = MapUIView::instance();
  return spawn(templateName, frame ? frame->_objParrentOverlay : nullptr);
}

/// A notice of what the last race won, when the map's windows come to it.
void noticeInTurn(std::string templateName) {
  MapPopUps::request(MapPopUps::Turn::Notice, [templateName] { return Handle(popUp(templateName)); });
}

} // namespace

void LevelGalleryModel::onEnable() {
  input().multiTouch = false;
  // The exchange reads the flag and sets it in one step, so the landscape is loaded once until
  // onDisable clears the flag.
  if (!std::exchange(progress().settings().FixMoreScene, true))
    scenes().load(kViewScene, LoadMode::Additive);
}

void LevelGalleryModel::onDisable() {
  input().multiTouch = true;
  // However the map is left, the next visit needs its landscape.
  progress().settings().FixMoreScene = false;
}

Routine LevelGalleryModel::enterMap() {
  auto& levels = progress().levels();
  GameManager::instance().OnStateChange(GameManager::gameState::Levels);
  levels.Pack(1).Level(1).isOpen = true;
  scenes().load(kWindowsScene, LoadMode::Additive);
  // Gives the additively loaded scenes a frame to come up, since the view found next is used
  // without a check.
  co_await nextFrame();

  view = findComponent<GalleryCanvasView>();
  view->model = this;
  view->Init(*this);
  // Scrolls before the refresh, because the refresh may open the tournament and scroll there; in
  // the other order that scroll would be computed from the old level.
  view->AutoScroll(levels.active_pack, levels.active_level);
  RefreshLevelsIcon();

  if (DailyBonus::isAvailable())
    MapPopUps::request(MapPopUps::Turn::DailyBonus, [] {
      DailyBonusCanvasModel::Show();
      const DailyBonusCanvasModel* window = DailyBonusCanvasModel::instance();
      return window ? window->canvas : Handle<Object>();
    });
  start(tween(kFadeSeconds, Ease::Linear, Clock::Real, [this](float t) { alpha->color.a = 1 - t; }));
}

bool LevelGalleryModel::opensTournament(int pack, int level, bool isComplete) {
  return pack == kInvitingLocation && level == kInvitingLevel && isComplete && !progress().game().TurnireShowed;
}

void LevelGalleryModel::RefreshLevelsIcon() {
  for (int pack = 1; pack <= kLocationCount; ++pack)
    for (int level = 1; level <= kLevelsPerLocation; ++level) {
      const ProgressManager::LevelInfo info = progress().levels().Pack(pack).Level(level);
      // Has to come before SetLevelState, which opens the tournament and sets TurnireShowed; after
      // that this test would fail and the notice would be lost.
      if (opensTournament(pack, level, info.isComplete))
        noticeInTurn("pane_unlock_nemesis");
      if (pack == kTournamentLocation && level == kBossLevel && info.isComplete && !progress().game().BonusCarAdded)
        giveDefender();
      // The star stands for a won mission and the cup for a first place.
      view->SetLevelState(pack, level, !info.isOpen, info.isComplete, info.isMissionWin, info.isFirstPlace);
      if (info.isOpen && !info.isComplete)
        view->SetActiveLevel(pack, level);
    }
}

// BonusCarAdded keeps the grant from being repeated on later refreshes, so it is set before the
// save, together with the truck itself.
void LevelGalleryModel::giveDefender() {
  noticeInTurn("pane_unlock_defender");
  progress().game().boughtCars[kTournamentTruck] = true;
  progress().game().BonusCarAdded = true;
  GameCenterWrapper::AchievementUpdate(GameCenterWrapper::AchievementType::CHAMPION, 1);
  ProgressManager::SaveAll();
  view->showDefenderUnlocked(true);
}

// A player in truck 3 who taps an open tournament level gets the tournament truck while 3 is kept
// in RealActiveCar. On a tap elsewhere the tournament truck is not taken for the player's choice,
// so 3 stays kept and becomes active again.
void LevelGalleryModel::chooseTruckFor(int pack, int level) {
  auto& game = progress().game();
  auto& levels = progress().levels();
  if (game.activeCar != kTournamentTruck)
    game.RealActiveCar = game.activeCar;
  levels.isTurnire =
      pack == kTournamentLocation && levels.Pack(pack).Level(level).isOpen && !game.boughtCars[kTournamentTruck];
  game.activeCar = levels.isTurnire ? kTournamentTruck : game.RealActiveCar;
}

void LevelGalleryModel::GoToLevel(int pack, int level) {
  auto& levels = progress().levels();
  MapUIView* frame = MapUIView::instance();
  chooseTruckFor(pack, level);
  if (frame)
    frame->showActiveTruck();
  // A closed level leads to the purchase offer and leaves the saved active level as it was,
  // although the truck has already been chosen.
  if (!levels.Pack(pack).Level(level).isOpen)
    return offerLevels(pack);

  Audio::PlayAsync("btn_push");
  levels.active_pack = pack;
  levels.active_level = level;
  progress().SaveLevels();
  // The choice of level is saved even without a frame to show the briefing.
  if (!frame)
    return;
  frame->_newBriefing->ShowToDo(Config::level(pack, level));
  frame->ShowBriefingAdd(activeLevelLabel());
}

void LevelGalleryModel::offerLevels(int pack) {
  Audio::Play("access_denied");
  // The panel is spawned at the first refusal and reused while the handle still holds it.
  if (!_newBuyLevels)
    _newBuyLevels = popUp("pane_buy_levels")->get<NewBuyLevels>();
  _newBuyLevels->Show(pack);
}

void LevelGalleryModel::ForNemezis() { view->OnLevelClick(kTournamentLocation, 1); }

void LevelGalleryModel::OnBackClick() { Audio::PlayAsync("btn_push"); }

void LevelGalleryModel::OnPurchaseClick() {
  Audio::PlayAsync("btn_push");
  InAppManager::instance().Purchase(InAppSettings::Purchases::OpenAllLevelsAnd, [this] { OpenAll(); });
}

void LevelGalleryModel::OpenAll() {
  progress().OpenAllLevels();
  finishLevelPurchase();
  popUp("pane_congratulations_buy_levels");
}

void LevelGalleryModel::OpenLocation(int loc) {
  progress().OpenLevelsLoc(loc);
  finishLevelPurchase();
}

// Both grants change progress first and then end here, so the refresh draws the newly opened
// levels.
void LevelGalleryModel::finishLevelPurchase() {
  settlePurchase();
  reportPurchase("levels");
  RefreshLevelsIcon();
}

int LevelGalleryModel::needCupsWithBoss(int pack) {
  const auto& gallery = PriceConfig::instance().levelsGallery;
  const std::array cups{gallery.location1BossCups, gallery.location2BossCups, gallery.location3BossCups,
                        gallery.location4BossCups};
  // Pack 3 reads the third price, while a pack outside 1 to 4 needs no cups and gives 0.
  return pack >= 1 && pack <= std::ssize(cups) ? cups[std::size_t(pack - 1)] : 0;
}

int LevelGalleryModel::totalCups() { return Trophies::total().cups; }
int LevelGalleryModel::totalStars() { return Trophies::total().stars; }

} // namespace rivet
