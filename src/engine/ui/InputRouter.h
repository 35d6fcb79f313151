#pragma once

#include "engine/ui/Widget.h"

namespace rivet {
struct Touch;
}

namespace rivet::ui {

/// Hands each frame's touches, wheel and keys to the controls. A service, made with the first canvas.
class InputRouter : public Tracked {
public:
  InputRouter();

private:
  struct Press {
    Pointer pointer;
    Handle<Control> control;
    /// False on a control that was not interactable: it hears nothing, but a scroll view may still take over.
    bool announced = false;
    bool claimed = false;
  };

  void update();
  void begin(const Touch& touch);
  void follow(Press& press, const Touch& touch);
  void offerDrag(Press& press);
  void end(Press& press, bool cancelled);

  std::vector<Press> presses_;
};

} // namespace rivet::ui
