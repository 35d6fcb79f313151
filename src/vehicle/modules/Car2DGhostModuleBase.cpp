/*
 * Runs a `GhostTape` from a routine that advances it once a frame, after `Init` has prepared it.
 * Recording and playing share that routine, and `isWrite`, set before it starts, tells them apart.
 */
#include "vehicle/modules/Car2DGhostModuleBase.h"

#include "engine/core/World.h"

namespace rivet {

void Car2DGhostModuleBase::Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo,
                                int body, int wheels, int AbsorsType, std::span<const int> TuningType, int PaintType,
                                int color) {
  GhostTape::Init(std::move(_wheels), _body, std::move(_ghostRecName), engine, turbo, body, wheels, AbsorsType,
                  TuningType, PaintType, color);
  Inited = true;
}

void Car2DGhostModuleBase::StartRecording() {
  Enabled = true;
  // Without a record name no routine starts, although `Enabled` is already set.
  if (_recordName.empty())
    return;
  isWrite = true;
  StartCourotine(UpdateModule());
}

void Car2DGhostModuleBase::StartPlay() {
  Enabled = true;
  if (!loadRecord())
    return;
  isWrite = false;
  StartCourotine(UpdateModule());
}

Routine Car2DGhostModuleBase::saveAfter(float seconds) {
  co_await waitSeconds(seconds);
  SaveRecord();
}

Routine Car2DGhostModuleBase::UpdateModule() {
  while (true) {
    co_await endOfFrame();
    if (!Inited)
      co_return;
    // Frames in which game time stands still are skipped, so a pause adds nothing to the tape.
    if (Enabled && world().time.delta() > 0 && !advance())
      co_return;
  }
}

} // namespace rivet
