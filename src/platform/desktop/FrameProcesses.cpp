/*
 * Hooks the collecting of ended programs into the world's own systems.
 */
#include "engine/core/World.h"
#include "platform/desktop/Processes.h"

namespace rivet::platform {

FrameProcesses::FrameProcesses() { world().system(System::Programs).add(this, &FrameProcesses::collect); }

} // namespace rivet::platform
