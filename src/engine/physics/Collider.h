#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

#include <optional>

namespace rivet {

class PhysicsBody;
class ShapeMaker;

/// May be shared, and changed at any time: live contacts follow. Two surfaces grip with the geometric mean of their
/// frictions and bounce with the greater bounciness.
struct SurfaceMaterial {
  float friction = 0.6f;
  float bounciness = 0;
  std::string name;
};

/// A shape in its object's frame, scaled with it. It belongs to the nearest running body at or above its object, and
/// stands still where there is none. What it meets is decided by its object's layer.
class Collider : public Component {
public:
  ~Collider() override;

  /// Null stands for a default SurfaceMaterial.
  std::shared_ptr<SurfaceMaterial> material;

  /// A trigger stops nothing: it only reports what overlaps it.
  bool isTrigger() const { return trigger_; }
  Collider& setTrigger(bool trigger = true);

  /// The nearest at or above its object, or null.
  PhysicsBody* body() const;

protected:
  Collider();
  /// The shape is made anew before the next step or ray cast.
  void reshape();

private:
  friend class PhysicsBody;
  friend class Simulation;
  friend class Touches;
  friend void changeLayer(Object&, Layer);
  struct Native;

  virtual void makeShapes(ShapeMaker& maker) const = 0;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onMoved() override;
  void onReparented() override;

  void queue();
  void settle();
  void release();

  std::unique_ptr<Native> native_;
  PhysicsBody* attachedTo_ = nullptr;
  std::uint64_t id_ = 0;
  bool trigger_ = false;
  bool queued_ = false;
  bool shapeStale_ = true;
};

class CircleCollider final : public Collider {
public:
  explicit CircleCollider(float radius, Vec2 centre = {}) : radius_(radius), centre_(centre) {}

  float radius() const { return radius_; }
  Vec2 centre() const { return centre_; }

private:
  void makeShapes(ShapeMaker& maker) const override;

  float radius_;
  Vec2 centre_;
};

class BoxCollider final : public Collider {
public:
  explicit BoxCollider(Vec2 size, Vec2 centre = {}) : size_(size), centre_(centre) {}

  Vec2 size() const { return size_; }
  Vec2 centre() const { return centre_; }

private:
  void makeShapes(ShapeMaker& maker) const override;

  Vec2 size_;
  Vec2 centre_;
};

/// Any outline that does not cross itself, in either direction. A convex one of up to eight corners is the cheapest.
class PolygonCollider final : public Collider {
public:
  explicit PolygonCollider(std::vector<Vec2> corners) : corners_(std::move(corners)) {}

  const std::vector<Vec2>& corners() const { return corners_; }

private:
  void makeShapes(ShapeMaker& maker) const override;

  std::vector<Vec2> corners_;
};

/// A line that is solid from one side only: from above, where its points run from left to right.
class EdgeCollider final : public Collider {
public:
  /// `before` and `after` are the next points of the neighbouring lines. With them nothing catches on the seams.
  explicit EdgeCollider(std::vector<Vec2> points, std::optional<Vec2> before = {}, std::optional<Vec2> after = {})
      : points_(std::move(points)), before_(before), after_(after) {}

  const std::vector<Vec2>& points() const { return points_; }

private:
  void makeShapes(ShapeMaker& maker) const override;

  std::vector<Vec2> points_;
  std::optional<Vec2> before_;
  std::optional<Vec2> after_;
};

} // namespace rivet
