/*
 * Fills a card for each location and turns a tap into the map's active location and level. The
 * view only passes taps on through its picked event; the logic subscribes to it before showing the
 * cards, refuses a closed location with a sound, and otherwise sets the level data and loads the
 * map scene.
 */
#include "map/menus/LocationsSelect.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"

namespace rivet {

void LocationsSelectView::show(int location, const NewLocationController::LocationInfo& info) {
  const auto& card = cards.at(std::size_t(location - 1));
  card.show(location, info);
  card._btn->setOnClick(this, [this, location] { picked(location); });
}

void LocationsSelectView::celebrate(int location) { completions.at(std::size_t(location - 1))->play(); }

void LocationsSelectLogic::onStart() {
  constexpr int kComplete = 100;
  view->picked.add(this, &LocationsSelectLogic::pick);
  for (int location = 1; location <= kLocationCount; ++location) {
    const auto info = NewLocationController::LocationInfo::of(location);
    view->show(location, info);
    // The exchange runs only at full progress, so a location's flag is set when it celebrates, and
    // the save after the loop records that.
    if (info.progress == kComplete && !std::exchange(progress().levels().Pack(location).packAnimed, true))
      view->celebrate(location);
  }
  progress().SaveLevels();
}

void LocationsSelectLogic::pick(int location) {
  auto& levels = progress().levels();
  if (!levels.Pack(location).isOpen) {
    Audio::Play("access_denied");
    return;
  }
  Audio::PlayAsync("btn_push");
  levels.active_pack = location;
  levels.active_level = std::max(1, levels.GetLastAvailableLevelInPack(location));
  GameManager::instance().LoadLevel(kMapScene, true);
}

} // namespace rivet
