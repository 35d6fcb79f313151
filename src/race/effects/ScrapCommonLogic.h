#pragma once

#include "engine/core/Object.h"

namespace rivet {

/// Flies all the debris of a scene, without physics: the pieces pass through everything.
class ScrapCommonLogic : public Component {
public:
  static ScrapCommonLogic& instance();

  /// Launches a piece that is switched off, at about `angle` + 45 degrees, and switches it off after `lifeTime`.
  /// Its fall steepens with `gravity`.
  virtual Object* animateScrap(Object* piece, Vec2 startPosition, float angle, float force, float lifeTime, bool rotate,
                               float gravity);

private:
  struct ScrapObject {
    Handle<Object> transform;
    float gravity;
    float lifeTime;
    bool rotate;
    float time;
    /// The velocity.
    Vec2 force;
    /// The part of the pull that grows with each step.
    float iter;

    void advance(float seconds);
    bool over() const { return !transform || time >= lifeTime; }
  };

  Routine updateScraps();

  std::vector<ScrapObject> activeScraps;
  bool isUpdate = false;
};

} // namespace rivet
