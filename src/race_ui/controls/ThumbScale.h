#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

/// Lays out its object's children `thumbScale()` times as large as they are laid out, so that the race's controls
/// keep a size a thumb can hit on a narrow screen. Its object needs a ui::Box, and a parent that fills the screen.
class ThumbScaled final : public Component {
private:
  void onEnable() override { adjust(); }
  void onUpdate() override { adjust(); }
  void adjust();
};

/// Keeps a display clear of the controls as they grow: it moves by `shift`, in layout units, for each time over their
/// laid-out size.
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
