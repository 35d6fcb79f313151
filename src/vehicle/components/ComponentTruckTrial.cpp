/*
 * Starts the three trucks, then drives the player's frame by frame until it passes finishX, when
 * it is parked and its record is saved. The rival drives itself and is parked when it passes the
 * line. The gauges are refreshed only when a store reports a change.
 */
#include "vehicle/components/ComponentTruckTrial.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "race_ui/LablesControll.h"
#include "vehicle/components/ComponentTruck.h"

namespace rivet {
namespace {

constexpr int kRivalDifficulty = 1;
/// The record goes on this long after the finish, so that the ghost crosses the line too.
constexpr float kRunOutSeconds = 1.5f;

float fullness(const Barrel& store) { return inverseLerp(0, store.MaxValue, store.Value()); }

} // namespace

void ComponentTruckTrial::onStart() {
  ghost->startAsGhost(kRecordName);
  rival->startAsRival(kRivalDifficulty);
  // Added before startAsPlayer, whose first filling of the health store already raises the event.
  player->storesChanged.add(this, [this] { showStores(); });
  player->startAsPlayer(kRecordName);
  player->launcher->AddTarget(&rival->object());
}

void ComponentTruckTrial::onUpdate() {
  if (rival->object().position().x > finishX)
    rival->park();
  // A paused frame is skipped, or Move would pile up torque for the next step.
  if (finished_ || !player->running() || world().time.delta() == 0)
    return;
  finished_ = player->object().position().x > finishX;
  if (!finished_)
    return drive();
  player->park();
  // park() leaves the ghost module on, so recording goes on until the save.
  player->ghost->SaveRecord(kRunOutSeconds);
}

void ComponentTruckTrial::drive() {
  player->engine->Move(1);
  // Left counts as 1 and right as -1; a button and the axis together give 2, which sign() turns
  // back into 1.
  player->suspension->Rotate(glm::sign(float(leftHeld) - float(rightHeld) - input().horizontal()));
  player->turbo->UsePower(turboHeld || input().held(Key::LeftShift));
  if (input().pressed(Key::Space))
    player->fire();
}

void ComponentTruckTrial::showStores() const {
  LablesControll* gauges = LablesControll::instance();
  if (!gauges)
    return;
  gauges->ChangeHealthLable(fullness(player->health->_Barrel()));
  gauges->ChangeHTurboLable(fullness(player->turbo->_Barrel()));
  gauges->ChangeRocketsLable(player->launcher->_Barrel().Value());
}

} // namespace rivet
