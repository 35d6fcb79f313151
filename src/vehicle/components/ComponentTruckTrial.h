#pragma once

#include "engine/core/Component.h"

namespace rivet {

class ComponentTruck;

/// A run of the component truck against a rival and against the ghost of the last run that reached the finish.
/// The truck accelerates by itself and has the race's keys.
class ComponentTruckTrial final : public Component {
public:
  static constexpr const char* kRecordName = "component_trial_0";

  Handle<ComponentTruck> player;
  Handle<ComponentTruck> rival;
  Handle<ComponentTruck> ghost;
  float finishX = 0;

  /// Which of the buttons on the screen are held.
  bool leftHeld = false;
  bool rightHeld = false;
  bool turboHeld = false;

  bool finished() const { return finished_; }

private:
  void onStart() override;
  void onUpdate() override;
  void drive();
  void showStores() const;

  bool finished_ = false;
};

} // namespace rivet
