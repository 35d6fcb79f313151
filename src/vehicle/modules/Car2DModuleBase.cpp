/*
 * Lets modules run routines on one scene-wide host instead of on their truck. `HostedRoutines`
 * ties a routine to its owner's lifetime, while the static helpers start theirs directly on the
 * host, so those outlive the module that asked.
 */
#include "vehicle/modules/Car2DModuleBase.h"

#include "app/Singleton.h"
#include "engine/core/World.h"

namespace rivet {

_monoBehavior& _monoBehavior::instance() { return sceneInstance<_monoBehavior>("_car2dModuleBase"); }

HostedRoutines::~HostedRoutines() {
  // A routine left running would go on using the destroyed owner.
  for (const RunningRoutine& routine : routines_)
    routine.stop();
}

void HostedRoutines::start(Routine routine) {
  const RunningRoutine started = _monoBehavior::instance().start(std::move(routine));
  // Drops finished routines at each start, so the list does not grow with every one ever run.
  std::erase_if(routines_, [](const RunningRoutine& earlier) { return !earlier.running(); });
  routines_.push_back(started);
}

void Car2DModuleBase::Barrel::Use() {
  Value = clamped(Value - UsageValue);
  OnValueChangedEvent();
}

void Car2DModuleBase::Barrel::add(float amount) {
  Value = std::min(MaxValue, Value + amount);
  OnValueChangedEvent();
}

Routine Car2DModuleBase::Barrel::BarrelEnam() {
  while (true) {
    // Nothing drains while the game stands still either, or a turbo held as the pause opens would empty behind it.
    if (const float seconds = world().time.delta(); seconds > 0) {
      // Use takes precedence over refilling: a store in use gains nothing in that frame.
      if (isUse)
        Use();
      else if (Restore)
        Value = refilled(Value, seconds);
    }
    co_await nextFrame();
  }
}

void Car2DModuleBase::Disable(Object& go, float t) { _monoBehavior::instance().start(DisableI(go, t)); }

// The handle lets the object be destroyed during the wait; it is checked again afterwards.
Routine Car2DModuleBase::DisableI(Handle<Object> go, float t) {
  if (t > 0)
    co_await waitSeconds(t);
  if (go)
    go->setActive(false);
}

Object* Car2DModuleBase::Instantiate(std::string_view templateName, Object* parent) {
  return spawn(templateName, parent);
}

void Car2DModuleBase::Destroy(Object& object, int time) {
  if (time == 0)
    object.destroy();
  else if (time > 0)
    _monoBehavior::instance().after(waitSeconds(time), [doomed = Handle(object)] {
      if (doomed)
        doomed->destroy();
    });
}

float Car2DModuleBase::Randomize(float min, float max) { return world().random.between(min, max); }

} // namespace rivet
