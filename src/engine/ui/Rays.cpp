/*
 * Adds an image and loops a linear full turn on it, whose end matches its start, so no jump shows.
 */
#include "engine/ui/Rays.h"

#include "engine/animation/ClipPlayer.h"

namespace rivet::ui {

Object& addRays(Object& parent, Place place, Color color, float secondsATurn) {
  Object& rays = image(parent, "rays", place, "ui_rays", color).object();
  animate(rays, Clip().angle(rays, {{0, 0}, {secondsATurn, -360, Ease::Linear}}).looping());
  return rays;
}

} // namespace rivet::ui
