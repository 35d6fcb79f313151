#pragma once

#include "race/RaceManagerBase.h"

namespace rivet {

/// Tries the ranking out on plain objects.
class RaceManagerExample : public RaceManagerBase {
public:
  Handle<Object> obj_Start;
  Handle<Object> obj_Finish;
  Handle<Object> obj_Car;
  std::vector<Handle<Object>> obj_enemies;

private:
  void onStart() override;
  void onUpdate() override;
  void showPage();
  void OnPositionChanged() override;
  void OnLose() override;
  void OnFinish() override;
};

} // namespace rivet
