/*
 * Hands the truck's bodies and wheels to the three modules at one shared difficulty, and enables
 * them only once all of them have been initialised.
 */
#include "vehicle/examples/AIControllerExample.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/TruckAnatomy.h"

namespace rivet {

void AIControllerExample::onStart() {
  constexpr int kDifficulty = 1;
  const Bodies wheels = wheelBodiesOf(object());
  EngineModule.InitAI(wheels, kDifficulty);
  SuspensionModule.InitAI(*object().get<PhysicsBody>(), wheels, kDifficulty);
  TurboModule.InitAI(bodiesOf(object()), kDifficulty);
  EngineModule.Enabled = SuspensionModule.Enabled = TurboModule.Enabled = true;
}

} // namespace rivet
