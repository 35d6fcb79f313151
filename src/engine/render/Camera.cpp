/*
 * Maps between the world, y up, and pixels, y down, and draws the renderers that a camera sees.
 * `draw` clips to its rectangle, clears it if asked, then paints the sorted renderers in two runs,
 * the far background under a tighter clip. Screen conversions include the framing but not the
 * jolt, so a shaken picture does not move them.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Stage.h"

namespace rivet {
namespace {

View viewOf(Vec2 centre, float size, const Rect& pixels) {
  // Pixels per unit: half a height of 5 units on 100 pixels gives 10. With the centre at (2, 1)
  // and a rectangle of 200 by 100 at the origin, the placement starts at (80, 60) and takes the
  // centre to (100, 50).
  const float scale = pixels.size().y / (2 * size);
  return {Rect::around(centre, pixels.size() / scale),
          {pixels.centre() - Vec2{centre.x, -centre.y} * scale, {scale, 0}, {0, -scale}}};
}

void drawAll(std::span<const Renderer* const> renderers, Batcher& batcher, const View& view) {
  for (const Renderer* renderer : renderers) {
    batcher.setBlend(renderer->blend);
    renderer->draw(batcher, view);
  }
}

} // namespace

Camera* Camera::main() {
  Camera* lowest = nullptr;
  for (Camera* camera : service<Stage>().cameras())
    if (!camera->insetAspect && (!lowest || camera->depth < lowest->depth))
      lowest = camera;
  return lowest;
}

float Camera::aspect() const { return insetAspect.value_or(float(world().screenSize.x) / float(world().screenSize.y)); }

Rect Camera::view() const { return Rect::around(object().position(), Vec2{aspect(), 1} * (2 * size)); }

Rect Camera::shownView() const {
  return Rect::around(object().position() + framingShift, Vec2{aspect(), 1} * (2 * size * framingWiden));
}

Vec2 Camera::worldToScreen(Vec2 point) const {
  return viewOf(object().position() + framingShift, size * framingWiden, {{}, world().screenSize}).toPixels(point);
}

Vec2 Camera::screenToWorld(Vec2 pixel) const {
  // The inverse of `worldToScreen`, with y turned over because pixels count downwards.
  const Vec2 share = pixel / Vec2(world().screenSize);
  const Rect shown = shownView();
  return shown.min + shown.size() * Vec2{share.x, 1 - share.y};
}

void Camera::draw(Batcher& batcher, const Rect& pixels) const {
  const View shown = viewOf(object().position() + jolt + framingShift, size * framingWiden, pixels);
  batcher.pushClip(pixels);
  if (clearColor) {
    batcher.setBlend(clearColor->a < 1 ? Blend::Alpha : Blend::Opaque);
    batcher.fill(pixels, *clearColor);
  }
  const std::vector<const Renderer*> renderers = service<Stage>().sortedFor(*this, shown.area);
  // Relies on the list being sorted by layer: `near` is the first renderer past the far
  // background.
  const auto near = std::ranges::upper_bound(renderers, SortingLayer::Decor_Far, {}, &Renderer::sortingLayer);
  // The covered height in pixels becomes the lower edge of the clip, so nothing of the far layers
  // is filled below it.
  batcher.pushClip({pixels.min, {pixels.max.x, coveredBelow ? shown.toPixels({0, *coveredBelow}).y : pixels.max.y}});
  drawAll({renderers.begin(), near}, batcher, shown);
  batcher.popClip();
  drawAll({near, renderers.end()}, batcher, shown);
  // Each renderer sets its own blend, so the default is put back for whoever draws next.
  batcher.setBlend(Blend::Alpha);
  batcher.popClip();
}

// Registered only while enabled, which is why `main` need not check for that.
void Camera::onEnable() { service<Stage>().add(*this); }

void Camera::onDisable() { service<Stage>().remove(*this); }

} // namespace rivet
