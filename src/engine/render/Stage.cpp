/*
 * Holds the renderers, cameras and overlays of a run and makes a picture of them through one
 * shared batcher. Cameras draw in order of depth and overlays follow on top; `sortedFor` picks and
 * orders what one camera shows.
 */
#include "engine/render/Stage.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace rivet {

void Stage::add(Renderer& renderer) {
  // Zero means never added. A renderer that is removed and added again keeps its age, and so its
  // place among equals.
  if (renderer.age_ == 0)
    renderer.age_ = nextAge_++;
  renderer.slot_ = renderers_.size();
  renderers_.push_back(&renderer);
}

// The last renderer fills the gap, so its slot must be updated first. The list's order is free to
// change because `sortedFor` sorts.
void Stage::remove(Renderer& renderer) {
  renderers_.back()->slot_ = renderer.slot_;
  renderers_[renderer.slot_] = renderers_.back();
  renderers_.pop_back();
}

void Stage::addOverlay(const Tracked* owner, int order, std::function<void(Batcher&)> draw) {
  std::erase_if(overlays_, [](const Overlay& overlay) { return !overlay.owner; });
  // Goes after overlays of equal order, so the later one is drawn on top.
  overlays_.insert(std::ranges::upper_bound(overlays_, order, {}, &Overlay::order), {owner, order, std::move(draw)});
}

std::vector<const Renderer*> Stage::sortedFor(const Camera& camera, const Rect& area) const {
  std::vector<const Renderer*> shown;
  for (const Renderer* renderer : renderers_)
    if (renderer->color.a > 0 && camera.layers.has(renderer->object().layer) && renderer->bounds().overlaps(area))
      shown.push_back(renderer);
  std::ranges::sort(shown, {}, [](const Renderer* r) { return std::tuple(r->sortingLayer, r->order, r->age_); });
  return shown;
}

DrawStats Stage::draw(RenderTarget& target) const {
  std::vector<Camera*> cameras = cameras_;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  // The first camera without an inset is drawn first, so if it fills the view no clear is needed.
  const auto screen = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->insetAspect; });
  const bool covered =
      screen != cameras.end() && ((*screen)->coversView || ((*screen)->clearColor && (*screen)->clearColor->a >= 1));
  Batcher batcher(target);
  if (covered)
    target.beginCovered();
  else {
    target.clear(kBlack);
    // The rasteriser fills every pixel for a clear as it does for a quad.
    batcher.countScreen();
  }
  for (const Camera* camera : cameras)
    if (!camera->insetAspect)
      camera->draw(batcher, {{}, batcher.size()});
  for (const Overlay& overlay : overlays_)
    if (overlay.owner)
      overlay.draw(batcher);
  batcher.flush();
  return batcher.stats();
}

} // namespace rivet
