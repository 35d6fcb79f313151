/*
 * Moves the tape on by one frame in each physics step, with recording and playing sharing one
 * routine slot, so starting one ends the other.
 */
#include "vehicle/components/NEWCar2DGhostModuleBase.h"

namespace rivet {

void NEWCar2DGhostModuleBase::Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo,
                                   int body, int wheels, int AbsorsType, std::span<const int> TuningType, int PaintType,
                                   int color) {
  GhostTape::Init(std::move(_wheels), _body, std::move(_ghostRecName), engine, turbo, body, wheels, AbsorsType,
                  TuningType, PaintType, color);
  SetModuleInited(true);
}

void NEWCar2DGhostModuleBase::StartRecording() {
  Resume();
  if (_recordName.empty())
    return;
  isWrite = true;
  restart(UpdateModule());
}

void NEWCar2DGhostModuleBase::StartPlay() {
  Resume();
  if (!loadRecord())
    return;
  // The name component_trial_0 ends in 0 and announces its looks; a name ending in 1 plays without
  // doing so.
  if (_recordName.ends_with('0'))
    announceLooks();
  isWrite = false;
  restart(UpdateModule());
}

void NEWCar2DGhostModuleBase::SaveRecord(float t) {
  // Nothing here stops the routine meanwhile, so the frames of these t seconds are recorded too.
  after(waitSeconds(t), [this] { SaveRecord(); });
}

void NEWCar2DGhostModuleBase::announceLooks() const {
  if (const auto looks = header())
    GhostSkinEvent(looks->body, looks->wheels, looks->turbo, looks->engine, looks->absorbers, looks->rams, looks->paint,
                   looks->color);
}

Routine NEWCar2DGhostModuleBase::UpdateModule() {
  while (moduleInited()) {
    // While paused the loop waits without advancing, so Resume goes on from the same frame.
    if (moduleEnabled() && !advance())
      co_return;
    co_await nextStep();
  }
}

} // namespace rivet
