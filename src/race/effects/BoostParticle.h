#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

class SpriteRenderer;

/// A pickup's flash: the sprites on its children fade in and out, and then it switches itself off.
class BoostParticle : public Component {
public:
  using Sprites = std::vector<Handle<SpriteRenderer>>;

  /// Stay where they are.
  Sprites Effect_1;
  /// Rise from a random spot.
  Sprites Effect_2;
  /// Rise and sink from the middle.
  Sprites Effect_3_1;
  Sprites Effect_3_2;

private:
  void onEnable() override;
  Routine fade(Handle<SpriteRenderer> sprite);
  Routine drift(Handle<Object> sprite, Vec2 from, float step);
  Routine watch();
};

} // namespace rivet
