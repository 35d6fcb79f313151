#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

#include <optional>

namespace rivet {

class Batcher;

/// Shows the renderers round its object's position. It does not turn. Pixels count from the top left, y down.
class Camera : public Component {
public:
  /// Half the height of the view, in units.
  float size = 5;
  LayerMask layers = LayerMask::all();
  /// Cameras are drawn lowest depth first.
  int depth = 0;
  /// Painted under everything. Leave it out when the scene covers the view, or what lies below is to show.
  std::optional<Color> clearColor;
  /// Set for a camera that is not drawn on the screen by itself: whoever shows it calls `draw`, and keeps this at
  /// the shape (width over height) of the rectangle that it uses.
  std::optional<float> insetAspect;
  /// A height in the world below which something opaque covers the whole view. The sorting layers of the far
  /// background are not painted there.
  std::optional<float> coveredBelow;
  /// Moves the picture alone, not the object or `view()`. See CameraShake.
  Vec2 jolt{};
  /// Move and widen the picture, and what `worldToScreen` and `screenToWorld` answer, but not the object or
  /// `view()`, which is what the game's rules look at.
  Vec2 framingShift{};
  float framingWiden = 1;

  /// The running full-screen camera of the lowest depth, or null.
  static Camera* main();

  float aspect() const;
  /// The part of the world that it shows, framing aside.
  Rect view() const;
  /// The part of the world that its picture shows, framing and all.
  Rect shownView() const;
  Vec2 worldToScreen(Vec2 point) const;
  Vec2 screenToWorld(Vec2 pixel) const;

  /// Draws its view into a rectangle, `size` filling half the height.
  void draw(Batcher& batcher, const Rect& pixels) const;

private:
  void onEnable() override;
  void onDisable() override;
};

} // namespace rivet
