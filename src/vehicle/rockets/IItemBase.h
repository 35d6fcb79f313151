#pragma once

#include "engine/core/Math.h"

namespace rivet {

class Object;

/// What a launcher holds and fires. It is ready while its object is switched off.
class IItemBase {
public:
  float FlyTime = 0;
  /// How fast it turns to its target.
  float AngularSpeed = 0;
  float Speed = 0;
  float _damage = 0;

  virtual ~IItemBase() = default;

  virtual Object& transform() const = 0;
  /// Shows it at `pos` and sends it after `dir`, which may be null.
  virtual void Go(Vec2 pos, Object* dir, bool isAI) = 0;
};

} // namespace rivet
