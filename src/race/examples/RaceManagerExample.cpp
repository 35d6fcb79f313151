/*
 * Runs the ranking of RaceManagerBase on hand-placed objects, with an immediate-mode page to
 * start, restart and watch the race. The base class updates first, then the enemies move, then the
 * page is drawn.
 */
#include "race/examples/RaceManagerExample.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/immediate/Immediate.h"

namespace rivet {

void RaceManagerExample::onStart() {
  Init(*obj_Car, *obj_Finish, std::vector<Object*>(obj_enemies.begin(), obj_enemies.end()));
}

void RaceManagerExample::onUpdate() {
  RaceManagerBase::onUpdate();
  if (isStarted)
    for (Object* enemy : obj_enemies)
      enemy->setPosition(enemy->position() + Vec2{world().random.between(0.001f, 0.05f), 0});
  // Immediate widgets exist just for the frame that asks for them, so this runs before the start
  // too.
  showPage();
}

void RaceManagerExample::showPage() {
  using namespace immediate;
  if (!isStarted && button(area(10, 10, 150, 50), "Start Race"))
    StartRace();
  if (button(area(170, 10, 150, 50), "Restart"))
    scenes().load(scenes().mainName());
  const int seconds = int(timeElapsed);
  box(area(10, 70, 150, 130));
  // 65 seconds are shown as 1:05.
  label(area(10, 74, 150, 44), fmt::format("{}:{:02}", seconds / 60, seconds % 60), 32);
  label(area(10, 118, 150, 76),
        fmt::format("Place {}\nRacing {}\nStarted {}", position, carTransforms.size() - 1, totalCars));
}

void RaceManagerExample::OnPositionChanged() { logInfo("{}/{}/{}", position, carTransforms.size() - 1, totalCars); }

void RaceManagerExample::OnLose() {
  RaceManagerBase::OnLose();
  logInfo("OnLose");
}

void RaceManagerExample::OnFinish() {
  RaceManagerBase::OnFinish();
  logInfo("OnFinish");
}

} // namespace rivet
