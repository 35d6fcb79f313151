#pragma once

#include "engine/core/Component.h"

namespace rivet {

class DailyBonusCanvasView;

/// The map's daily-bonus window. It presents itself whenever its object is switched on.
class DailyBonusCanvasModel final : public Component {
public:
  static constexpr const char* kTemplate = "pane_dailyBonus";

  Handle<Object> canvas;
  Handle<DailyBonusCanvasView> view;

  /// Null until the window has been shown in this scene.
  static DailyBonusCanvasModel* instance();
  /// Makes the window, in front of the map, if the scene has none.
  static void Show();

  void Collect();
  void Close();

private:
  void onEnable() override;
  void refresh();
  Routine countDown();

  RunningRoutine countdown_;
};

} // namespace rivet
