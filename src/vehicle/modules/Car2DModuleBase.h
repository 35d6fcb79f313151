#pragma once

#include "engine/core/Component.h"
#include "vehicle/rules/StoreLimits.h"

namespace rivet {

/// The scene's host of module routines, which must go on while their truck is switched off.
class _monoBehavior final : public Component {
public:
  /// Made on first use, and lost with the scene.
  static _monoBehavior& instance();
};

/// Runs routines on the host and ends them when it is destroyed, so they may use their owner freely.
class HostedRoutines {
public:
  HostedRoutines() = default;
  HostedRoutines(const HostedRoutines&) = delete;
  HostedRoutines& operator=(const HostedRoutines&) = delete;
  ~HostedRoutines();

  void start(Routine routine);

private:
  std::vector<RunningRoutine> routines_;
};

/// A part of a truck's machinery. A module is a plain member of its controller, not a component.
class Car2DModuleBase {
public:
  /// A store of turbo fuel or of rockets.
  class Barrel : public StoreLimits {
  public:
    using OnValueChanged = Event<>;

    /// Raised by `Use()` and `Increase`, but not by the refill.
    OnValueChanged OnValueChangedEvent;
    /// While set, the store loses `UsageValue` in every frame of game time.
    bool isUse = false;
    float Value = 0;

    /// Begins the draining and refilling. Call it once.
    void Start() { routines_.start(BarrelEnam()); }
    void Use(bool _use) { isUse = _use; }
    void Use();
    /// By a percentage of the capacity.
    void Increase(float Cost) { add(share(Cost)); }
    void add(float amount);

  private:
    Routine BarrelEnam();

    HostedRoutines routines_;
  };

  void StartCourotine(Routine routine) { routines_.start(std::move(routine)); }

  /// Hides the object after `t` seconds of game time.
  static void Disable(Object& go, float t);
  static Object* Instantiate(std::string_view templateName, Object* parent = nullptr);
  /// After `time` seconds; a negative time does nothing.
  static void Destroy(Object& object, int time);
  static float Randomize(float min, float max);

private:
  static Routine DisableI(Handle<Object> go, float t);

  HostedRoutines routines_;
};

} // namespace rivet
