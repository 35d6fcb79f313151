/*
 * Moves a component through its life and guards its hooks. Object state, the enabled flag and
 * pending destruction meet in updateRunning, which calls onEnable or onDisable only when the
 * outcome changes.
 */
#include "engine/core/Component.h"

#include "engine/core/HookLists.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cstdlib>

namespace rivet {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame until the wait is
// over.
Routine waitThenRun(Wait wait, Action action) {
  co_await wait;
  action();
}

} // namespace

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateRunning();
}

RunningRoutine Component::start(Routine routine) {
  if (!object_->live() || dying_)
    return {};
  hasRoutines_ = true;
  return world().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines() {
  if (std::exchange(hasRoutines_, false))
    world().scheduler().stopAll(*this);
}

RunningRoutine Component::after(Wait wait, Action action) { return start(waitThenRun(wait, std::move(action))); }

void Component::destroy() { scenes().queueDestruction(*this); }

std::string Component::describe() const {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> type(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  return fmt::format("{} on {}", type ? type.get() : "component", object_->path());
}

void Component::watchMoves() {
  watchesMoves_ = true;
  object_->markMoveWatcher();
}

void Component::call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    logError("{}: {}", describe(), error.what());
  }
}

void Component::createIfLive() {
  // The flag is set before the hook runs, so a nested call cannot create the component twice.
  if (object_->live() && !std::exchange(created_, true))
    call(&Component::onCreate);
}

void Component::updateRunning() {
  const bool shouldRun = created_ && enabled_ && !dying_ && object_->live();
  if (shouldRun == running_)
    return;
  // Set before the hook, so that an onEnable which disables its own component finds it running and
  // gets its onDisable.
  running_ = shouldRun;
  if (running_)
    world().hooks().enlist(*this);
  call(running_ ? &Component::onEnable : &Component::onDisable);
}

} // namespace rivet
