/*
 * Leads the player through four lit steps: the level's cell, the garage button, the armor upgrade
 * and the race button. onEnable checks whether the tutorial is due, and begin then pays the gift,
 * makes the level active and binds the buttons. Each button's handler carries out the real action
 * and, up to the last, schedules the next hint through showLater. The chosen level is kept in
 * LevelData, so the briefing and the race get the same one. finish records the tutorial as done
 * and gives input back before it launches the race.
 */
#include "race_ui/NewTutorial.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/NewGarageController.h"
#include "map/MapUIView.h"
#include "map/RaceLauncher.h"
#include "map/levels/CellContainer.h"
#include "map/levels/GalleryCanvasView.h"
#include "race_ui/NewBriefingWindow.h"
#include "race_ui/Spotlight.h"

namespace rivet {
namespace {

constexpr int kGiftCoins = 200;
/// Set with the gift, in the same save: the tutorial begins again at every start until it is finished, the gift once.
constexpr const char* kGiftPaidKey = "tutorShopGift";
constexpr int kLocation = 1;
constexpr int kLevel = 2;
constexpr int kLevelScrolledTo = 5;
constexpr double kStepDelay = 0.5;

// The race tutorial must be done, this one not, and the level must have no success at all: a
// mission won there without first place is already enough to make it false.
bool isDue() {
  auto& tutorial = progress().tutorial();
  const auto& level = progress().levels().Pack(kLocation).Level(kLevel);
  return tutorial.tutorRace() == 1 && tutorial.tutorShop() == 0 && !level.isComplete && !level.isMissionWin &&
         !level.isFirstPlace;
}

Object* partNamed(Object& panel, std::string_view name) {
  return panel.findObject([name](const Object& part) { return part.name == name; });
}

} // namespace

void NewTutorial::onEnable() {
  _objTutorial->setActive(isDue());
  if (_objTutorial->active())
    begin();
}

void NewTutorial::onUpdate() {
  _txtCoin->setNumber(progress().game().currency);
  _txtFuel->setNumber(progress().game().energy);
}

void NewTutorial::begin() {
  for (Object* distraction : _listOff)
    distraction->setActive(false);
  // The back key would close a panel under the pointer.
  input().captureKeys(this);
  // A player who quits halfway comes through here again with the key present, and so gets the 200
  // coins only once.
  if (!preferences().has(kGiftPaidKey)) {
    progress().game().currency += kGiftCoins;
    preferences().setInteger(kGiftPaidKey, 1);
  }
  progress().levels().active_pack = kLocation;
  progress().levels().active_level = kLevel;
  ProgressManager::SaveAll();
  _mapUI->showCoins();
  LevelData = Config::level(kLocation, kLevel);

  _btnLvl->setOnClick(this, &NewTutorial::openBriefing);
  _btnGarage->setOnClick(this, &NewTutorial::openGarage);
  _btnUpArmor->setOnClick(this, &NewTutorial::upgradeArmor);
  _btnRace->setOnClick(this, &NewTutorial::finish);
  OffAllStep();
  start(pointAtLevel());
}

// The map may not exist yet, or may not have built its cells, so this looks again every frame
// until the cell is there. The cell is then hidden, as the step's button takes its place until
// openBriefing switches it back on.
Routine NewTutorial::pointAtLevel() {
  GalleryCanvasView* map = nullptr;
  while (!(map = findComponent<GalleryCanvasView>()) || !map->cell(kLocation, kLevel))
    co_await nextFrame();
  map->AutoScroll(kLocation, kLevelScrolledTo);
  cell_ = map->cell(kLocation, kLevel)->object();
  cell_->setActive(false);
  _objStep1->get<Spotlight>()->shineOn(*cell_, counters());
}

void NewTutorial::OffAllStep() {
  for (Object* step : {_objStep1, _objStep2, _objStep3, _objStep4})
    step->setActive(false);
}

std::vector<Handle<Object>> NewTutorial::counters() const {
  return {_txtCoin->object().parent(), _txtFuel->object().parent()};
}

// Hides the current step at once and lights the next half a second later. The balances are added
// to whatever the caller wants kept clear. Everything is captured by value, since the action runs
// after this method has returned.
void NewTutorial::showLater(Handle<Object> step, Handle<Object> control, std::vector<Handle<Object>> keepClear) {
  OffAllStep();
  std::ranges::copy(counters(), std::back_inserter(keepClear));
  after(waitSeconds(kStepDelay),
        [step, control, keepClear = std::move(keepClear)] { step->get<Spotlight>()->shineOn(*control, keepClear); });
}

void NewTutorial::openBriefing() {
  Audio::PlayAsync("btn_push");
  cell_->setActive(true);
  _mapUI->ShowBriefingAdd(levelLabel(kLocation, kLevel));
  _mapUI->_newBriefing->ShowToDo(LevelData);
  // The hint sends the player away before the race, so the race's goals stay in sight.
  const NewBriefingWindow& briefing = *_mapUI->_newBriefing;
  showLater(_objStep2, briefing._btnGarage->object(),
            {briefing._txtCupText->object().parent(), briefing._txtStarText->object().parent()});
}

void NewTutorial::openGarage() {
  Audio::PlayAsync("btn_push");
  _mapUI->_newBriefing->openGarage();
  // The hint is about the truck and what it can be fitted with, which it must not hide.
  Object& garage = _mapUI->garage().object();
  showLater(_objStep3, partNamed(garage, "_itemArmor"), {partNamed(garage, "truck"), partNamed(garage, "shelves")});
}

// Passes no parts of its own to keep clear, so only the two balances are spared by the last hint.
void NewTutorial::upgradeArmor() {
  showLater(_objStep4, partNamed(_mapUI->garage().object(), "_btnRace"));
  _mapUI->garage().HealthUpgrade();
}

void NewTutorial::finish() {
  // Saved before the launch, so isDue is false from here on even if the race does not start.
  progress().tutorial().p_tutorShop = 1;
  ProgressManager::SaveAll();
  // Without fuel the shop opens, and the player must be able to use it.
  _objTutorial->setActive(false);
  for (Object* distraction : _listOff)
    distraction->setActive(true);
  // The keys were captured in begin; without this release they would stay with the tutorial after
  // its layer is gone.
  input().captureKeys(nullptr);
  ToDoLoadLevel();
}

void NewTutorial::ToDoLoadLevel() {
  Audio::PlayAsync("btn_push");
  RaceLauncher::race(LevelData);
}

} // namespace rivet
