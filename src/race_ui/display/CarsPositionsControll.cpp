/*
 * Moves a pin along the progress bar for the player, each opponent and the ghost. Updates retry
 * `setUp` until the race has its start, finish and player truck; from then on each one turns x
 * positions into slider values. `ThumbsList` and `CarsList` are paired by index, so they must grow
 * and shrink together.
 */
#include "race_ui/display/CarsPositionsControll.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DAIController.h"

namespace rivet {

void CarsPositionsEnemyHolder::show(bool alive) {
  ObjAlive->setActive(alive);
  ObjDead->setActive(!alive);
}

bool CarsPositionsControll::setUp() {
  const RaceManager* rm = RaceManager::instance();
  // Checked before anything is stored or copied, so a failed try can simply be repeated.
  if (!rm || !rm->startPoint || !rm->finish || !rm->car)
    return false;
  startPos = rm->startPoint->position().x;
  endPos = rm->finish->position().x;
  _car = rm->car;
  for (Object* truck : rm->carTransforms) {
    auto* opponent = truck ? truck->get<Car2DAIController>() : nullptr;
    if (!opponent)
      continue;
    const CarsPositionsEnemyHolder& pin = addThumb(*_enemySlider, {truck, opponent});
    if (opponent->isBoss)
      pin.ObjAlive->get<ui::Image>()->setSprite("hud_marker_boss");
  }
  if (rm->ghost)
    AddGhost(*rm->ghost);
  // The model is only a pattern for the copies and represents no truck itself.
  _enemySlider->object().setActive(false);
  return true;
}

/// Behind those that are there, so that the player's stays in front.
CarsPositionsEnemyHolder& CarsPositionsControll::addThumb(const ui::Slider& model, Car car) {
  Object& thumb = model.object().copy(*model.object().parent());
  thumb.setSiblingIndex(0);
  ThumbsList.push_back(thumb.get<ui::Slider>());
  CarsList.push_back(car);
  return *thumb.get<CarsPositionsEnemyHolder>();
}

void CarsPositionsControll::AddGhost(Object& t) {
  // With no controller, the ghost's pin lasts for as long as its object does.
  const CarsPositionsEnemyHolder& pin = addThumb(*_progressSlider, {t, nullptr});
  ui::Image& picture = *pin.ObjAlive->get<ui::Image>();
  picture.setSprite("hud_marker_ghost");
  picture.color = kWhite.withAlpha(0.5f);
  pin.object().child("pbr")->setActive(false);
}

void CarsPositionsControll::onUpdate() {
  if (!_car && !setUp())
    return;
  // With the start at 10 and the finish at 210, a truck at 60 gives 0.25.
  _progressSlider->setValue(RawVal(*_car));
  // Runs backwards, so erasing an entry does not shift those still to be visited.
  for (auto i = std::ssize(CarsList) - 1; i >= 0; --i) {
    const Car& car = CarsList[std::size_t(i)];
    ui::Slider& thumb = *ThumbsList[std::size_t(i)];
    if (car.transform && (!car.aicont || car.aicont->enabled())) {
      thumb.setValue(RawVal(*car.transform));
      continue;
    }
    // The pin stays where it last was with its dead look, and leaving the lists ends its updates.
    thumb.object().get<CarsPositionsEnemyHolder>()->SetDead();
    CarsList.erase(CarsList.begin() + i);
    ThumbsList.erase(ThumbsList.begin() + i);
  }
}

} // namespace rivet
