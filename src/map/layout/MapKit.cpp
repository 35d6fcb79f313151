/*
 * Builds the pieces that the map's scenes share: windows, pop-ups, the live picture of the
 * showroom's truck and a few sprite helpers. Each function adds objects under the parent it is
 * given and returns what the caller must still wire up. The windows start from the kit's window()
 * and differ in where they sit and in what their tint does.
 */
#include "map/layout/MapKit.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Rays.h"
#include "map/MapPanel.h"
#include "map/Showroom.h"
#include "map/widgets/ControllerHideForTint.h"

namespace rivet {
namespace {

/// The showroom may be built after the panel that shows it.
class ShowroomLink final : public Component {
  // Looks the showroom up at each enabling, so a view enabled too early gets its camera the next
  // time. It writes to the CameraView beside it, which showroomView therefore adds first.
  void onEnable() override {
    if (const Showroom* showroom = current<Showroom>())
      object().get<ui::CameraView>()->setCamera(*showroom->camera);
  }
};

} // namespace

using namespace ui;

Window mapWindow(Object& root, Vec2 size) {
  const Window frame = window(root, size);
  // Half the bar's height downwards, 40, centres the window in what the bar leaves free.
  frame.panel.get<Box>()->place = centre({0, -kTopBarHeight / 2}, size);
  frame.tint.object().add<ControllerHideForTint>();
  root.add<MapPanel>(frame.animator);
  return frame;
}

Object& showroomView(Object& parent, std::string name, Place place) {
  Object& view = box(parent, std::move(name), place);
  view.add<CameraView>();
  view.add<ShowroomLink>();
  return view;
}

PopUp popUp(Object& root, Vec2 size, const Words& title, std::string closeName) {
  const Window frame = window(root, size, title);
  Button& close = closeButton(frame.panel, std::move(closeName));
  close.key = Key::Escape;
  // Calls click() instead of copying the action, so an action that a caller assigns later serves
  // the tint too.
  frame.tint.action = [&close] { close.click(); };
  return {frame, close};
}

Image& standing(Object& parent, std::string name, const std::string& sprite, Vec2 offset) {
  // An unknown sprite name gives an empty area, hence an image of no size.
  const Sprite* picture = spriteNamed(sprite);
  const Rect area = picture ? picture->area() : Rect{};
  // Adding the area's centre puts the pivot on `offset`: if the area reaches from 0 to 100 right
  // of the pivot, the image's centre goes 50 to the right.
  return image(parent, std::move(name), centre(offset + area.centre(), area.size()), sprite);
}

Object& showcase(Object& parent, Place place, const std::string& sprite, Color rays) {
  Object& card = panel(parent, "showcase", place, "ui_panel_inset");
  Object& inside = box(card, "inside", stretch(5));
  inside.add<Mask>();
  const Vec2 room = spotOf(inside).size;
  rays.a = 0.45f;
  // A square based on the longer side: a 384 x 216 place leaves 374 x 206 inside, so the rays get
  // 411.4 each way and the mask cuts off the surplus.
  addRays(inside, sized(Vec2(1.1f * std::max(room.x, room.y))), rays);
  image(card, "prize", stretch(12), sprite);
  return card;
}

void pulse(Object& object, float scale, float seconds) {
  // Starts and ends at 1, so the loop has no jump.
  animate(object, Clip().scale(object, {{0, 1}, {seconds / 2, scale}, {seconds, 1}}).looping());
}

} // namespace rivet
