/*
 * Turns a pointer's place across the rectangle into a value, and shows it on fill and knob.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace rivet::ui {

void Slider::setValue(float value) {
  value_ = glm::clamp(wholeNumbers ? std::round(value) : value, min, max);
  const float part = inverseLerp(min, max, value_);
  if (fill)
    fill->fillAmount = part;
  if (knob)
    knob->place.anchorMin.x = knob->place.anchorMax.x = part;
}

void Slider::dragged(const Pointer& pointer) {
  const Spot spot = spotOf(object());
  // With whole numbers from 0 to 10, a move from 3.1 to 3.4 stays 3 and raises nothing.
  const float before = value_;
  setValue(
      lerpClamped(min, max, inverseLerp(-spot.size.x / 2, spot.size.x / 2, spot.pose.toLocal(pointer.position).x)));
  if (value_ != before)
    onChanged(value_);
}

} // namespace rivet::ui
