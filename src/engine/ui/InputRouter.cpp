/*
 * Turns each pointer update into calls on controls: touches first, then the wheel, then newly
 * pressed keys. A touch that lands on a control becomes a press entry, and later touches of the
 * same finger feed it until it is released or cancelled. When it becomes a drag, the pressed
 * control or one above it may claim it, and the entry moves to that one. An entry with an empty
 * handle is finished, and is dropped once the touches are done.
 */
#include "engine/ui/InputRouter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace rivet::ui {
namespace {

/// A pointer that travels further is dragging, not tapping.
constexpr float kTapRadius = 12;

Control* controlAbove(const Control& control) { return controlAtOrAbove(control.object().parent()); }

bool isReachable(const Control& control) { return control.running() && spotOf(control.object()).takesInput; }

/// Game code runs under these calls. As in a hook, an exception ends that call alone.
void guarded(const Control& control, const Action& call) {
  try {
    call();
  } catch (const std::exception& error) {
    logError("{}: {}", control.describe(), error.what());
  }
}

void turnWheel() {
  const float notches = input().wheel().y - input().wheel().x;
  if (notches == 0)
    return;
  Control* control = controlAt(fromPixel(input().pointer()));
  // A control that returns false passes the wheel on to the next control above it.
  while (control && !control->wheeled(notches))
    control = controlAbove(*control);
}

void pressKey(Key key) {
  // One walk finds the buttons bound to the key and, as `controlAt` would, what is in front at each of their centres.
  std::vector<std::pair<Button*, Vec2>> bound;
  std::vector<std::pair<Widget*, Spot>> pressable;
  forEachShownWidget([&](Widget& widget, const Spot& spot) {
    if (auto* button = dynamic_cast<Button*>(&widget); button && button->key == key && button->interactable())
      bound.emplace_back(button, spot.pose.position);
    if (spot.takesInput && widget.stopsPresses())
      pressable.emplace_back(&widget, spot);
  });
  for (const auto& [button, centre] : bound) {
    // The widgets were gathered from back to front, so the reverse search meets the front one
    // first.
    const auto front = std::ranges::find_if(pressable.rbegin(), pressable.rend(),
                                            [at = centre](const auto& each) { return each.second.contains(at); });
    // `takePress` is tested last, so a covered button does not use up the key. Returning at once
    // also leaves the gathered pointers unused after game code has run.
    if (front != pressable.rend() && controlAtOrAbove(&front->first->object()) == button && input().takePress(key))
      return guarded(*button, std::bind_front(&Button::click, button));
  }
}

} // namespace

InputRouter::InputRouter() { world().system(System::Pointer).add(this, &InputRouter::update); }

void InputRouter::update() {
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::Began)
      begin(touch);
    else
      for (Press& press : presses_)
        if (press.control && press.pointer.id == touch.finger)
          follow(press, touch);
  }
  // `end` just empties the handle, because erasing there would break the loop over the list that
  // called it.
  std::erase_if(presses_, [](const Press& press) { return !press.control; });

  turnWheel();
  for (int key = 0; key < kKeyCount; ++key)
    if (input().pressed(Key(key)))
      pressKey(Key(key));
}

void InputRouter::begin(const Touch& touch) {
  const Vec2 point = fromPixel(touch.position);
  Control* control = controlAt(point);
  if (!control)
    return;
  // A list still in flight takes the press from the item under it, so that item does not hear it.
  if (auto* list = control->object().findInParents<ScrollView>(); list && list->flying())
    control = list;
  const Press& press = presses_.emplace_back(Press{{touch.finger, point, point}, control, control->interactable()});
  if (press.announced)
    guarded(*control, [&] { control->pressed(press.pointer); });
}

void InputRouter::follow(Press& press, const Touch& touch) {
  if (touch.phase == TouchPhase::Cancelled || !isReachable(*press.control))
    return end(press, true);
  Pointer& pointer = press.pointer;
  const Vec2 point = fromPixel(touch.position);
  pointer.delta = point - std::exchange(pointer.position, point);
  if (pointer.delta != Vec2{}) {
    // Once set it stays set: coming back within the radius does not make a tap of the drag.
    pointer.dragging = pointer.dragging || glm::distance(point, pointer.pressPosition) > kTapRadius;
    if (pointer.dragging && !press.claimed)
      offerDrag(press);
    if (press.announced)
      guarded(*press.control, [&] { press.control->dragged(pointer); });
  }
  if (touch.over())
    end(press, false);
}

void InputRouter::offerDrag(Press& press) {
  const Vec2 travel = press.pointer.position - press.pointer.pressPosition;
  Control* taker = press.control;
  while (taker && !(taker->interactable() && taker->claimsDrag(travel)))
    taker = controlAbove(*taker);
  if (!taker)
    return;
  if (taker != press.control) {
    // `end` empties `press.control`, so the taker is stored after it. The old control hears its
    // release before the taker hears its press.
    end(press, true);
    press.control = taker;
    press.announced = true;
    guarded(*taker, [&] { taker->pressed(press.pointer); });
  }
  press.claimed = true;
}

void InputRouter::end(Press& press, bool cancelled) {
  Control& control = *std::exchange(press.control, {});
  // The flag goes on a copy, since `offerDrag` still hands `press.pointer` to the taker, whose
  // press is not cancelled.
  Pointer last = press.pointer;
  last.cancelled = cancelled;
  if (press.announced)
    guarded(control, [&] { control.released(last); });
}

} // namespace rivet::ui
