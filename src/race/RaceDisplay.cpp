#include "race/RaceDisplay.h"

#include "app/ProgressManager.h"
#include "engine/ui/Canvas.h"

namespace rivet {
namespace {

/// Height over width, beyond which the controls grow: 4:3.
constexpr float kTallestLaidOut = 0.75f;
/// The width of the four thumb buttons, the gap between the pairs and the margins, in buttons.
constexpr float kButtonsAcross = 5.2f;

} // namespace

float thumbScale() {
  const Vec2 screen = ui::screenSize();
  const float grown = screen.y / screen.x / kTallestLaidOut;
  return std::clamp(grown, 1.0f, std::max(1.0f, screen.x / (kButtonsAcross * kControlsReach)));
}

bool isTutorialRace() {
  const ProgressManager::Levels& levels = progress().levels();
  return levels.active_pack == 1 && levels.active_level == 1 && progress().tutorial().tutorRace() == 0;
}

} // namespace rivet
