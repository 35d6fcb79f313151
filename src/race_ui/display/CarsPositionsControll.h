#pragma once

#include "engine/core/Object.h"

namespace rivet {

class Car2DAIController;
namespace ui {
class Slider;
}

/// The two looks of a truck's pin on the progress bar.
class CarsPositionsEnemyHolder final : public Component {
public:
  Handle<Object> ObjAlive, ObjDead;

  void SetDead() { show(false); }
  void SetAlive() { show(true); }

private:
  void show(bool alive);
};

/// The race's progress bar, with a pin for each truck.
class CarsPositionsControll final : public Component {
public:
  struct Car {
    Handle<Object> transform;
    /// Empty for the ghost.
    Handle<Car2DAIController> aicont;
  };

  /// Both can be copied, and carry a CarsPositionsEnemyHolder.
  Handle<ui::Slider> _progressSlider, _enemySlider;
  /// Of the trucks that are still going, in the same order.
  std::vector<Handle<ui::Slider>> ThumbsList;
  std::vector<Car> CarsList;

  void AddGhost(Object& t);
  /// From 0 at the start to 1 at the finish.
  float RawVal(const Object& car) const { return inverseLerp(startPos, endPos, car.position().x); }

private:
  void onUpdate() override;
  bool setUp();
  CarsPositionsEnemyHolder& addThumb(const ui::Slider& model, Car car);

  float startPos = 0;
  float endPos = 1;
  Handle<Object> _car;
};

} // namespace rivet
