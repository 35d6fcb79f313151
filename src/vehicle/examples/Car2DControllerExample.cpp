/*
 * Lets one truck be either driven and recorded or played back as a ghost, which onStart decides
 * from WriteGhost. Only a driven truck goes on to startDriving, which initialises the driving
 * modules before it enables them and starts the recording last.
 */
#include "vehicle/examples/Car2DControllerExample.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/TruckAnatomy.h"

namespace rivet {
namespace {

constexpr float kDeadZone = 0.5f;
constexpr int kBodyType = 3;

/// -1 or 1 while the axis is held, 0 once when it is let go, and then nothing.
std::optional<float> command(float axis, bool& wasHeld) {
  const bool held = std::abs(axis) > kDeadZone;
  // The flag takes the new state while the old one is tested. An axis that reads 0.8, 0 and 0
  // gives 1, then 0, then nothing.
  if (!std::exchange(wasHeld, held) && !held)
    return std::nullopt;
  return held ? glm::sign(axis) : 0;
}

} // namespace

void Car2DControllerExample::Courotine(Routine routine, bool play) {
  if (play)
    started_ = start(std::move(routine));
  else
    started_.stop();
}

void Car2DControllerExample::onStart() {
  SkinerModule.Init(kBodyType, 0, 0, 0, 0, {}, skin::kNoDecal, skin::kNoColor);
  GhostModule.Init(wheelsOf(object()), object(), GhostTape::recordName(1, 0, 0), 1, 1, 1, 1, 0, {}, skin::kNoDecal,
                   skin::kNoColor);
  // The ghost module is needed for recording and for playing, so it is initialised before the two
  // paths part.
  if (WriteGhost)
    return startDriving();
  skin::PlayerRendering::GhostAlpha(&object());
  GhostModule.StartPlay();
  // Without a stored run there is nothing to show, so the whole truck is switched off.
  object().setActive(GhostModule.hasRecord());
}

void Car2DControllerExample::startDriving() {
  EngineModule.Init(wheelBodiesOf(object()), &object());
  SuspensionModule.Init(*object().get<PhysicsBody>(), wheelBodiesOf(object()));
  TurboModule.Init(bodiesOf(object()));
  JumpModule.Init(bodiesOf(object()));
  WeaponModule.Init(object(), skin::Rocket::SetSprite);
  SuspensionModule.Enabled = EngineModule.Enabled = HealthModule.Enabled = true;
  TurboModule.Enabled = WeaponModule.Enabled = true;
  GhostModule.StartRecording();
}

void Car2DControllerExample::onStep() {
  if (const auto turn = command(input().horizontal(), key_h))
    Rotate(-*turn);
  if (const auto pedal = command(input().vertical(), key_v))
    Accelerate(*pedal);
  Turbo(input().held(Key::LeftShift));
  Jump(input().pressed(Key::Space));
  if (input().pressed(Key::X))
    WeaponModule.Fire();
}

} // namespace rivet
