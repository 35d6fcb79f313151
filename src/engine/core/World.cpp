/*
 * Sets up the one world, runs its frames and takes it down. A frame advances the clock, then runs
 * the systems phase by phase, with component hooks and waiting routines in between. Destruction
 * and scene loads come last, when no hook or routine of the frame is under way. A std::exception
 * from a system, the drawing or a load is logged and the frame goes on.
 */
#include "engine/core/World.h"

#include "engine/core/HookLists.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeHold.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace rivet {
namespace {

template <class Work> void logFailureOf(const Work& work) {
  try {
    work();
  } catch (const std::exception& error) {
    logError("{}", error.what());
  }
}

struct FrameStep {
  Phase phase;
  System system;
};

/// The frame, in order. The phases run at their points of `World::frame`, and in each its systems run as listed.
constexpr FrameStep kFrame[] = {
    {Phase::Input, System::Input},        {Phase::Input, System::Network},      {Phase::Input, System::Reminders},
    {Phase::Input, System::Programs},     {Phase::Pointer, System::Pointer},    {Phase::Physics, System::Physics},
    {Phase::Present, System::DebugPages}, {Phase::Present, System::Visibility}, {Phase::Present, System::Glyphs},
    {Phase::Present, System::Drawing},
};
// Stops the build when a system is added without a row in the table.
static_assert(std::size(kFrame) == kSystemCount);

std::array<void (*)(World&), kStartServiceCount>& startServiceMakers() {
  // Local to the function, so it is ready even for a registration that runs before main.
  static std::array<void (*)(World&), kStartServiceCount> makers{};
  return makers;
}

} // namespace

void registerStartService(StartService place, void (*make)(World&)) { startServiceMakers()[std::size_t(place)] = make; }

// The system must have a row in kFrame, as the result is used unchecked.
Phase phaseOf(System system) { return std::ranges::find(kFrame, system, &FrameStep::system)->phase; }

World* World::current_ = nullptr;

World::World(WorldOptions worldOptions)
    : options(std::move(worldOptions)), random(options.seed), hooks_(std::make_unique<HookLists>()),
      scheduler_(std::make_unique<Scheduler>(time)), scenes_(std::make_unique<Scenes>()) {
  if (current_)
    throw std::logic_error("there is a world already");
  current_ = this;
}

// Objects go first, since their onDestroy hooks may still ask for services. The pointer to the
// world is cleared last, so that both can reach it.
World::~World() {
  scenes_->destroyEverything();
  destroyServices();
  current_ = nullptr;
}

void World::makeStartServices() {
  for (const auto make : startServiceMakers())
    if (make)
      make(*this);
}

void World::destroyServices() {
  closing_ = true;
  while (!services_.empty()) {
    // Takes the newest first, so a service can still use those made before it. `last` keeps it
    // alive until its entry in the index is null, and lets go at the end of the round.
    const auto last = std::move(services_.back());
    services_.pop_back();
    std::ranges::replace(serviceByIndex_, last.get(), nullptr);
  }
}

void World::frame(const Action& draw) {
  // A hold puts the scale at 0 for advance() alone. With a scale of 2 the frame lasts 0 game
  // seconds, yet hooks read 2 and may set it.
  const float scale = time.scale;
  if (isGameTimeHeld())
    time.scale = 0;
  time.advance();
  time.scale = scale;
  run(Phase::Input);
  run(Phase::Pointer);
  // In a paused frame, step hooks, physics and routines waiting for a step stand still, while the
  // updates below go on.
  if (time.delta() > 0) {
    hooks_->step();
    run(Phase::Physics);
    scheduler_->resumeAfterStep();
  }
  hooks_->update();
  scheduler_->resumeAfterUpdate();
  // After the routines, so that it sees what they and the updates have changed.
  hooks_->lateUpdate();
  run(Phase::Present);
  if (draw)
    logFailureOf(draw);
  scheduler_->resumeAtEndOfFrame();
  // Before the loads, so that what was doomed this frame is gone when a new scene is built.
  scenes_->carryOutDestructions();
  logFailureOf([this] { scenes_->carryOutLoads(); });
}

void World::run(Phase which) {
  // Each system is caught by itself, so one that throws does not keep the next from running.
  for (const FrameStep& step : kFrame)
    if (step.phase == which)
      logFailureOf(system(step.system));
}

void World::quit() {
  // The flag is set before the event is raised, so a listener that calls quit again does not raise
  // it twice.
  if (!std::exchange(hasQuit_, true))
    logFailureOf(quitting);
}

std::size_t World::newServiceIndex() {
  static std::size_t count = 0;
  return count++;
}

std::string World::typeName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence `free`, and gives null when it fails.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

void World::reportLateService(const std::type_info& type) {
  logError("{} was first asked for while the world was closing", typeName(type));
}

void World::refuseMissingService(const std::type_info& type) {
  throw std::logic_error(typeName(type) + " is made as the world starts, and this world has none");
}

void World::addService(std::size_t index, std::shared_ptr<void> service) {
  // Indexes may arrive in any order: 5 in an empty table makes six entries, the first five null.
  // The table never shrinks.
  serviceByIndex_.resize(std::max(serviceByIndex_.size(), index + 1));
  serviceByIndex_[index] = service.get();
  services_.push_back(std::move(service));
}

Scenes& scenes() { return world().scenes(); }

} // namespace rivet
