#pragma once

#include "race/effects/PoolBase.h"

namespace rivet {

/// The smallest useful pool, as a pattern for new ones. No race uses it.
class ParticlePoolExample : public PoolBase {
public:
  enum class Explosion { exp1, exp2 };
  enum class Scrups { scrup1, scrup2, scrup3, scrup4, scrup5, scrup6, scrup7 };

  static ParticlePoolExample& instance();
  static void Init();
  static Object* Animate(Explosion kind, Vec2 position);
  static Object* Scrup(Scrups kind, Vec2 startPosition, float angle, float force, float lifeTime, bool rotate,
                       float gravity);
};

} // namespace rivet
