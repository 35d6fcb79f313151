#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

/// Keeps a display clear of the race's controls as they grow on a narrow screen (`thumbScale()`): it moves by
/// `shift`, in layout units, for each time over their laid-out size.
class ClearOfThumbs final : public Component {
public:
  explicit ClearOfThumbs(Vec2 by) : shift(by) {}
  Vec2 shift;

private:
  void onEnable() override { adjust(); }
  void onUpdate() override { adjust(); }
  void adjust();
};

} // namespace rivet
