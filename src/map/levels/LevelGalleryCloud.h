#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

/// A layer that moves with the map, at a rate of its own.
class LevelGalleryCloud final : public Component {
public:
  Vec2 dxyMovement{1, 1};
  Handle<Object> scrollContent;

private:
  void onStart() override;
  void onLateUpdate() override;

  Vec2 prevContentPosition{};
};

} // namespace rivet
