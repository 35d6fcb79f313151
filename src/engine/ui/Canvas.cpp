/*
 * Turns the object tree into spots (pose, size, tint and clip, in layout units) and visits them
 * from back to front. Drawing and the search for a pressed widget share that one walk, so what is
 * drawn last is pressed first. The walk goes down from each running canvas, while spotOf() climbs
 * from one object to its outermost canvas and places each level on the way back. Both use place()
 * for every step, and no spot is kept between calls, so a change to the tree shows in the next
 * one.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentCasts.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Layout.h"

namespace rivet::ui {
namespace {

using Visit = std::function<void(Object&, const Spot&)>;

constexpr int kOverlayOrder = 0;
/// Outlines and shadows reach this far beyond a rectangle.
constexpr float kCullingMargin = 16;

void drawAll(Batcher& batcher) {
  Rect clip;
  // Pushed again so that each change of clip below can pop one and push one; the last pop then
  // leaves the batcher's stack as it was.
  batcher.pushClip(batcher.clip());
  forEachShownWidget([&](const Widget& widget, const Spot& spot) {
    const Rect bounds = spot.bounds();
    if (!spot.clip.overlaps(bounds.grown(kCullingMargin)))
      return;
    if (std::exchange(clip, spot.clip) != spot.clip) {
      batcher.popClip();
      batcher.pushClip(toPixels(clip));
    }
    widget.draw(batcher, spot);
  });
  batcher.popClip();
}

/// The running canvases, oldest first. A service, whose making sets up the drawing and the input of them all.
struct Canvases : Tracked {
  Canvases() {
    addOverlay(this, kOverlayOrder, drawAll);
    service<InputRouter>();
  }

  std::vector<Canvas*> running;
};

template <class Action> void forEachWidget(const Object& object, Action action) {
  CastCache<Widget>& widgets = service<CastCache<Widget>>();
  for (const auto& component : object.components())
    if (Widget* widget = widgets.of(*component); widget && widget->enabled())
      action(*widget);
}

Spot screenSpot() {
  Spot spot;
  spot.size = screenSize();
  spot.clip = Rect::around({}, spot.size);
  return spot;
}

/// `rect` is measured from the parent's centre.
Spot place(const Object& object, const Rect& rect, const Spot& parent) {
  const Box* box = getExact<Box>(object);
  // From the rectangle's centre to the pivot, about which the object turns and scales: a pivot of
  // (0, 0.5) on a width of 100 gives (-50, 0). The position is first set to the pivot, and goes
  // back to the centre once angle and scale are final.
  const Vec2 toPivot = box ? (box->place.pivot - 0.5f) * rect.size() : Vec2{};
  Spot spot = parent;
  spot.size = rect.size();
  spot.pose.position = parent.pose.toWorld(rect.centre() + toPivot + object.localPosition());
  spot.pose.scale *= object.localScale();
  if (object.localAngle() != 0) {
    spot.pose.angle += object.localAngle() * parent.pose.handedness();
    spot.pose.right = direction(spot.pose.angle);
  }
  spot.pose.position = spot.pose.toWorld(-toPivot);
  // Comes last, on the finished pose. Children are placed from the changed spot, so they inherit
  // what a widget does to it, such as a button's shift and tint.
  forEachWidget(object, [&spot](const Widget& widget) { widget.modify(spot); });
  return spot;
}

/// Empty when the children place themselves.
std::vector<Rect> arrangedChildren(const Object& parent, Vec2 size) {
  const Layout* layout = getExact<Layout>(parent);
  return layout && layout->enabled() ? layout->arrange(size) : std::vector<Rect>();
}

// A parent is visited before its children, and these in their order, so later siblings cover
// earlier ones. A spot with no alpha ends its whole branch, which is then neither drawn nor
// pressed.
void walk(Object& object, const Spot& spot, const Visit& visit) {
  if (spot.tint.a <= 0)
    return;
  visit(object, spot);
  if (object.children().empty())
    return;
  // When not empty it is indexed as children() is, so a child that is skipped below still takes up
  // an index.
  const std::vector<Rect> arranged = arrangedChildren(object, spot.size);
  // A nested canvas is left out because forEachShown() starts a walk of its own at each running
  // canvas; following it here too would draw it twice.
  for (std::size_t i = 0; i < object.children().size(); ++i)
    if (Object& child = *object.children()[i]; child.live() && !getExact<Canvas>(child))
      walk(child, place(child, arranged.empty() ? restingRect(child, spot.size) : arranged[i], spot), visit);
}

/// Null for the top of an interface tree.
const Object* parentInCanvas(const Object& object) {
  for (const Object* above = object.parent(); above; above = above->parent())
    if (getExact<Canvas>(*above))
      return object.parent();
  return nullptr;
}

/// Where the object is, given where its parent is.
Spot spotIn(const Object& object, const Spot& frame) {
  const Object& parent = *object.parent();
  const std::vector<Rect> arranged = arrangedChildren(parent, frame.size);
  // An inactive object is placed by its resting rectangle, as if its parent had no layout.
  for (std::size_t i = 0; i < arranged.size(); ++i)
    if (parent.children()[i].get() == &object && object.active())
      return place(object, arranged[i], frame);
  return place(object, restingRect(object, frame.size), frame);
}

// `top` must be the object itself or one of its ancestors, since the climb ends only there. It is
// placed straight on the screen, whatever lies above it.
Spot spotWithin(const Object& object, const Object& top) {
  if (&object == &top)
    return place(object, restingRect(object, screenSize()), screenSpot());
  return spotIn(object, spotWithin(*object.parent(), top));
}

} // namespace

// A canvas that is enabled again goes to the end of the list, and so in front of others of the
// same order.
void Canvas::onEnable() { service<Canvases>().running.push_back(this); }

void Canvas::onDisable() { std::erase(service<Canvases>().running, this); }

// The smaller zoom wins, so the whole design size fits and the other direction gets units to
// spare: zooms of 2 and 1.5 give 1.5 pixels per unit. A screen side of 0 counts as 1, which keeps
// divisions by the result from dividing by zero.
float pixelsPerUnit() {
  const Vec2 zoom = Vec2(glm::max(world().screenSize, 1)) / kDesignSize;
  return std::min(zoom.x, zoom.y);
}

Vec2 screenSize() { return Vec2(world().screenSize) / pixelsPerUnit(); }

// On a screen of 800 by 600 at 2 pixels per unit, (10, 20) becomes (400 + 20, 300 - 40) = (420,
// 260).
Vec2 toPixel(Vec2 point) { return Vec2(world().screenSize) / 2.0f + point * Vec2{1, -1} * pixelsPerUnit(); }

// Turning y over swaps top and bottom, so the corners are paired anew to keep `min` the lesser
// one.
Rect toPixels(const Rect& rect) { return {toPixel({rect.min.x, rect.max.y}), toPixel({rect.max.x, rect.min.y})}; }

Vec2 fromPixel(Vec2 pixel) { return (pixel - Vec2(world().screenSize) / 2.0f) * Vec2{1, -1} / pixelsPerUnit(); }

Spot spotOf(const Object& object) {
  // A template may be built before it is put on a canvas: its own top then stands in for one.
  const Object* top = &object;
  const Object* outermostCanvas = nullptr;
  // Goes on past the first canvas it meets, because a nested canvas is itself placed by what is
  // above it.
  for (const Object* above = &object; above; above = above->parent()) {
    top = above;
    if (getExact<Canvas>(*above))
      outermostCanvas = above;
  }
  return spotWithin(object, outermostCanvas ? *outermostCanvas : *top);
}

void setScreenPosition(Object& object, Vec2 point) {
  moveOnScreen(object, [point](Vec2) { return point; });
}

void moveOnScreen(Object& object, const std::function<Vec2(Vec2)>& to) {
  const Object* parent = parentInCanvas(object);
  if (!parent) {
    const Vec2 now = screenPosition(object);
    object.setLocalPosition(object.localPosition() + to(now) - now);
    return;
  }
  // The parent's spot serves for the object's own too, which saves walking up to the canvas twice.
  const Spot frame = spotOf(*parent);
  const Vec2 now = spotIn(object, frame).pose.position;
  // Only the difference is added, because the resting rectangle and the pivot also go into the
  // centre. Both points pass through toLocal(), so the shift is right under a turned or scaled
  // parent.
  object.setLocalPosition(object.localPosition() + frame.pose.toLocal(to(now)) - frame.pose.toLocal(now));
}

void forEachShown(const Visit& visit) {
  // Sorting a copy leaves the service's list in the order of enabling, which the stable sort keeps
  // among equal orders.
  std::vector<Canvas*> canvases = service<Canvases>().running;
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  for (const Canvas* canvas : canvases)
    walk(canvas->object(), spotOf(canvas->object()), visit);
}

void forEachShownWidget(const std::function<void(Widget&, const Spot&)>& visit) {
  forEachShown([&visit](const Object& object, const Spot& spot) {
    forEachWidget(object, [&](Widget& widget) { visit(widget, spot); });
  });
}

Widget* widgetAt(Vec2 point) {
  Widget* front = nullptr;
  // The walk runs from back to front, so each match replaces the one behind it and the last one
  // stands.
  forEachShownWidget([&](Widget& widget, const Spot& spot) {
    if (spot.takesInput && widget.stopsPresses() && spot.contains(point))
      front = &widget;
  });
  return front;
}

Control* controlAtOrAbove(const Object* object) {
  // A control that is not running is passed over, and the search goes on above it.
  for (; object; object = object->parent())
    if (Control* control = object->get<Control>(); control && control->running())
      return control;
  return nullptr;
}

Control* controlAt(Vec2 point) {
  // The frontmost widget decides alone: if no control is at or above it, the press goes to none,
  // even with a control behind it.
  const Widget* widget = widgetAt(point);
  return widget ? controlAtOrAbove(&widget->object()) : nullptr;
}

} // namespace rivet::ui
