#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// The aim marker, which wobbles over the truck that the next rocket will go for.
class Target final : public Component {
public:
  /// (0, 0) stands for no target.
  void TargetDirect(Vec2 pixel);

private:
  void onStart() override;
  void onUpdate() override;
  void Anim();

  Handle<ui::Image> sprit;
  Vec2 buf{};
  float offsetX = 0;
  float offsetY = 0;
  /// Added to the two offsets each frame.
  float d = 0.0012f;
  float r = 0.0016f;
  bool reported_ = false;
};

} // namespace rivet
