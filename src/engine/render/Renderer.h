#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Batcher.h"

namespace rivet {

struct Pose;

/// From the back to the front. The ground covers the feet of whatever stands on it.
enum class SortingLayer { Parallax, Decor_Far, Decor_Near, Default, Ground, Particles, Forward };

/// A camera's part of the world, and where it goes on the target.
struct View {
  Rect area;
  Placement toPixels;

  /// For drawing in an object's own coordinates.
  Placement place(const Pose& pose) const;
};

/// A component that cameras draw while it is running: by sorting layer, then order, then age.
class Renderer : public Component {
public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int order = 0;
  Color color = kWhite;
  Blend blend = Blend::Alpha;

  /// The box round what it draws, in the world.
  virtual Rect bounds() const = 0;
  /// The batcher's blend is already set.
  virtual void draw(Batcher& batcher, const View& view) const = 0;

  /// Whether it is running and some camera shows a part of its bounds, whether or not pictures are drawn.
  bool visible() const;

protected:
  /// The box in the world round a rectangle in the object's own coordinates.
  Rect toWorld(const Rect& local) const;

  // A class that overrides these must call them.
  void onEnable() override;
  void onDisable() override;

private:
  friend class Stage;

  std::size_t slot_ = 0;
  std::uint64_t age_ = 0;
};

/// The box round the renderers of an object and its active descendants; a point at the object if there are none.
Rect boundsOfTree(Object& object);

} // namespace rivet
