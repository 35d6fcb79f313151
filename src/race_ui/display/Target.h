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
  Vec2 offset_{};
  /// Added to the offset each frame.
  Vec2 drift_{0.0012f, 0.0016f};
  bool reported_ = false;
};

} // namespace rivet
