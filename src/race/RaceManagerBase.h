#pragma once

#include "engine/core/Object.h"

#include <span>

namespace rivet {

/// Keeps the clock and the ranking of a race between any objects, from left to right.
class RaceManagerBase : public Component {
public:
  /// The furthest right first.
  struct PositionComparer {
    bool operator()(const Handle<Object>& a, const Handle<Object>& b) const {
      return a->position().x > b->position().x;
    }
  };

  bool isStarted = false;
  bool isStartedRevive = false;
  /// Game seconds since the start.
  float timeElapsed = 0;
  /// The player's truck.
  Handle<Object> car;
  /// The trucks and the finish marker, as last ranked. The marker makes a truck's index its place until it is past.
  std::vector<Handle<Object>> carTransforms;
  Handle<Object> finish;
  /// Trucks lying in wait, unseen: they rank behind the player until they show themselves.
  std::vector<Handle<Object>> lyingInWait;
  /// The player's place, from 1.
  int position = 0;
  /// How many started.
  int totalCars = 0;
  PositionComparer posComparer;

  void Init(Object& tCar, Object& tFinish, std::span<Object* const> tCars);
  /// Its index in `carTransforms`, or -1.
  int checkPosition(const Object* carses) const;
  /// Its place from 1 as last ranked, or -1 for one that is not in the race. Those past the line lead, in their order.
  int placeOf(const Object* truck) const;

protected:
  virtual void StartRace() { isStarted = true; }
  void onUpdate() override;
  virtual void OnPositionChanged() {}
  virtual void OnLose() { isStarted = false; }
  virtual void OnFinish() { isStarted = false; }

private:
  void checkPosition();
};

} // namespace rivet
