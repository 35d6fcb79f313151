#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Place.h"

namespace rivet {
class Batcher;
struct Placement;
} // namespace rivet

namespace rivet::ui {

/// Where and how an object shows now, in layout units from the centre of the screen. It is worked out from the tree
/// whenever it is needed, so it is never stale and costs nothing otherwise.
struct Spot {
  /// Of the rectangle's centre.
  Pose pose;
  Vec2 size{};
  Color tint;
  Rect clip;
  bool takesInput = true;

  /// Upright, around the rectangle however it is turned.
  Rect bounds() const;
  bool contains(Vec2 point, float margin = 0) const;
  /// For drawing in the rectangle's own units, round its centre.
  Placement placement() const;
};

/// A finger or the mouse, from its press to its release.
struct Pointer {
  int id = 0;
  /// In layout units from the centre of the screen.
  Vec2 position{};
  Vec2 pressPosition{};
  /// Since the last event.
  Vec2 delta{};
  /// It has travelled too far to be a tap.
  bool dragging = false;
  /// Set on a release that the player did not mean: a scroll view took over, or the widget was shut away.
  bool cancelled = false;
};

/// Base of all interface components. Parents are drawn before their children, and those in order.
class Widget : public Component {
public:
  /// Changes how this object and all below it show.
  virtual void modify(Spot&) const {}
  virtual void draw(Batcher&, const Spot&) const {}
  /// Whether a press on its rectangle stops here. It then goes to the nearest Control at or above the object.
  virtual bool stopsPresses() const { return false; }
};

/// A widget that answers the pointer. Every press is followed by one release.
class Control : public Widget {
public:
  bool stopsPresses() const override { return true; }
  /// One that is not interactable swallows presses.
  virtual bool interactable() const { return true; }
  /// Asked of the pressed control and then of those above it once the pointer is dragging. The first
  /// that agrees has the pointer from then on.
  virtual bool claimsDrag(Vec2 /*travel*/) const { return false; }

  virtual void pressed(const Pointer&) {}
  virtual void dragged(const Pointer&) {}
  virtual void released(const Pointer&) {}
  /// Notches of the mouse wheel, positive away from the player. False passes them on upwards.
  virtual bool wheeled(float /*notches*/) { return false; }
};

/// Gives an object its rectangle; without one it fills its parent's. The object's local position, scale and angle
/// act on top of it, and are what code and clips should move. Its world position means nothing: see `spotOf`.
class Box final : public Component {
public:
  explicit Box(Place initial = {}) : place(initial) {}
  Place place;
};

/// Fades or locks an object and all below it. What is faded out altogether takes no input.
class Group final : public Widget {
public:
  float alpha = 1;
  /// When false, presses go through to what lies behind.
  bool takesInput = true;

  void modify(Spot& spot) const override;
};

/// Cuts off what reaches beyond the object's rectangle.
class Mask final : public Widget {
public:
  void modify(Spot& spot) const override;
};

} // namespace rivet::ui
