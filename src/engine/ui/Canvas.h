#pragma once

#include "engine/ui/Widget.h"

namespace rivet::ui {

/// The top of an interface tree; it fills the screen. Higher orders are drawn later and are pressed first, and of
/// equals the one enabled last. Inside another canvas it keeps its place there and only takes an order of its own.
class Canvas final : public Widget {
public:
  explicit Canvas(int initialOrder = 0) : order(initialOrder) {}
  int order;

private:
  void onEnable() override;
  void onDisable() override;
};

/// In layout units.
Vec2 screenSize();
float pixelsPerUnit();
/// Between layout units (from the centre, y up) and pixels (from the top left, y down).
Vec2 toPixel(Vec2 point);
Rect toPixels(const Rect& rect);
Vec2 fromPixel(Vec2 pixel);

/// Of any object, shown or not.
Spot spotOf(const Object& object);
/// The object's centre, in layout units from the centre of the screen.
inline Vec2 screenPosition(const Object& object) { return spotOf(object).pose.position; }
/// Sets the local position so that the centre lies there.
void setScreenPosition(Object& object, Vec2 point);
/// The same, with the point worked out from where the centre is now.
void moveOnScreen(Object& object, const std::function<Vec2(Vec2)>& to);

/// Every active object of every canvas that is not faded out, from back to front. `visit` must not change the tree.
void forEachShown(const std::function<void(Object&, const Spot&)>& visit);
/// The enabled widgets of the same.
void forEachShownWidget(const std::function<void(Widget&, const Spot&)>& visit);
/// The frontmost widget that stops a press at the point, or null.
Widget* widgetAt(Vec2 point);
/// The nearest running control at or above the object, or null.
Control* controlAtOrAbove(const Object* object);
/// The control that a press at the point goes to, or null.
Control* controlAt(Vec2 point);

} // namespace rivet::ui
