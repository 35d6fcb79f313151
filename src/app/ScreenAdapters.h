#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

struct ThisPlatform {
  /// Whether the screen has a notch.
  static constexpr bool IsIphoneX = false;
};

/// Lays out its object's children in units of their own: `targetHeight` fills a wide screen, and on a narrower one
/// the width is kept instead. Its object needs a ui::Box, and a parent that fills the screen.
class UIRootAdjustment final : public Component {
public:
  int targetHeight = 800;
  float widthRatio = 3;
  float heightRatio = 4.5f;

  /// The screen's height in those units.
  int manualHeight() const;

private:
  void onEnable() override { adjust(); }
  void onUpdate() override { adjust(); }
  void adjust();
};

/// Moves an element clear of the notch, on a phone that has one.
class ScalerForIPhoneX final : public Component {
public:
  Vec2 position{};
  /// Its own object when empty.
  Handle<Object> ObjectForChangePosition;

private:
  void onStart() override;
};

} // namespace rivet
