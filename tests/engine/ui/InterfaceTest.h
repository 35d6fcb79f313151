/*
 * Turns touches given in layout units into posted pixel events and runs frames after each one, so
 * a test can check the result on its next line.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Kit.h"
#include "support/WorldTest.h"

namespace rivet::ui {

/// A world with one canvas, and fingers that take layout units.
class InterfaceTest : public WorldTest {
protected:
  void touch(TouchPhase phase, Vec2 point, int finger = 0) {
    input().post(TouchEvent{finger, phase, toPixel(point)});
    runFrames();
  }

  void tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
  }

  /// Leaves the finger down.
  void drag(Vec2 from, Vec2 to) {
    touch(TouchPhase::Began, from);
    // Ten moves, each followed by its own frames, give the controls a steady motion rather than
    // one jump.
    for (int step = 1; step <= 10; ++step)
      touch(TouchPhase::Moved, lerpClamped(from, to, float(step) / 10));
  }

  Button& countingButton(Object& parent, Place place = sized({200, 80})) {
    Button& made = button(parent, "button", place, Tone::Green, verbatim("Go"));
    made.onClick.add([this] { ++clicks; });
    return made;
  }

  Object& page = canvas(scenes().main(), "page");
  int clicks = 0;
};

} // namespace rivet::ui
