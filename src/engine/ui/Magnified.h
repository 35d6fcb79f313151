#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace rivet::ui {

/// Lays out its object's children `scale()` times as large as they are laid out, all over the screen, so that they
/// keep their size on a screen whose layout units are small. Its object needs a Box, and a parent that fills the
/// screen. The scale is asked for in every frame, since the window may be resized.
class Magnified final : public Component {
public:
  explicit Magnified(std::function<float()> by) : scale(std::move(by)) {}
  std::function<float()> scale;

private:
  void onEnable() override { adjust(); }
  void onUpdate() override { adjust(); }
  void adjust();
};

} // namespace rivet::ui
