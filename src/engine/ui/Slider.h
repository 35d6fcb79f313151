#pragma once

#include "engine/ui/Widget.h"

namespace rivet::ui {

class Image;

/// A value that runs from the left end of the rectangle to the right.
class Slider final : public Control {
public:
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  /// Raised when the player changes it, not by `setValue`.
  Event<float> onChanged;
  Handle<Image> fill;
  /// It must be anchored to a point, which the slider moves.
  Handle<Box> knob;

  float value() const { return value_; }
  void setValue(float value);

  bool claimsDrag(Vec2) const override { return true; }
  void pressed(const Pointer& pointer) override { dragged(pointer); }
  void dragged(const Pointer& pointer) override;

private:
  float value_ = 0;
};

} // namespace rivet::ui
