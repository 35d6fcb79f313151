#pragma once

#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

/// How both kinds of rocket module pick their target.
class Gunsight {
public:
  Handle<Object> Body;
  Objects Targets;
  /// What `Target` last found.
  Handle<Object> newTarget;
  /// An opponent fires when it is behind `MainCar` and no farther from it than this.
  float Radius = 0;
  Handle<Object> MainCar;

  virtual ~Gunsight() = default;

  /// The nearest of `Targets`, or null.
  Object* Target();
  void AddTarget(Object* target);
  void RemoveTarget(Object* target);

protected:
  bool isChasing() const;

private:
  /// What the distances to the targets are measured from; null until there is one.
  virtual const Object* viewpoint() const = 0;
};

} // namespace rivet
