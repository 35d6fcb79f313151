#include "race/examples/RaceManagerExample.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Kit.h"

namespace rivet {

void RaceManagerExample::onStart() {
  Init(*obj_Car, *obj_Finish, std::vector<Object*>(obj_enemies.begin(), obj_enemies.end()));
  startButton->onClick.add(this, [this] { StartRace(); });
  restartButton->onClick.add([] { scenes().load(scenes().mainName()); });
}

void RaceManagerExample::onUpdate() {
  RaceManagerBase::onUpdate();
  if (isStarted)
    for (Object* enemy : obj_enemies)
      enemy->setPosition(enemy->position() + Vec2{world().random.between(0.001f, 0.05f), 0});

  startButton->object().setActive(!isStarted);
  const int seconds = int(timeElapsed);
  readout->setText(
      fmt::format("{}:{:02}\n{}\n{}\n{}", seconds / 60, seconds % 60, position, carTransforms.size() - 1, totalCars));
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
