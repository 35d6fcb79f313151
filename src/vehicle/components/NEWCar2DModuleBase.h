#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Barrel;

/// A part of a truck's machinery as a component that does its own work. It is inert until it has been both set up and
/// switched on. The racing trucks use the plain modules of vehicle/modules instead; vehicle/rules serves both sets.
class NEWCar2DModuleBase : public Component {
public:
  bool moduleEnabled() const { return _enabled; }
  void SetModuleEnabled(bool enabled);
  bool moduleInited() const { return _inited; }
  void SetModuleInited(bool inited);

protected:
  bool working() const { return _enabled && _inited; }
  /// Ends what it last started this way, so that a module switched off and on within a frame does not work twice.
  void restart(Routine routine);
  /// Adds a store to the object if `store` is empty.
  Barrel& storeIn(Handle<Barrel>& store);

private:
  /// Each time it is switched on after being off.
  virtual void onModuleEnable() = 0;
  /// When it is first set up.
  virtual void onModuleInited() = 0;

  bool _enabled = false;
  bool _inited = false;
  RunningRoutine work_;
};

} // namespace rivet
