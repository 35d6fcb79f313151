#pragma once

#include "engine/render/Renderer.h"

#include <functional>

namespace rivet {

class Camera;

/// Everything of a run that can be drawn now. For the drawing code's own use, through `service<Stage>()`.
class Stage {
public:
  void add(Renderer& renderer);
  void remove(Renderer& renderer);
  void add(Camera& camera) { cameras_.push_back(&camera); }
  void remove(Camera& camera) { std::erase(cameras_, &camera); }
  void addOverlay(const Tracked* owner, int order, std::function<void(Batcher&)> draw);

  const std::vector<Camera*>& cameras() const { return cameras_; }
  /// What a camera shows of `area`, from the back to the front.
  std::vector<const Renderer*> sortedFor(const Camera& camera, const Rect& area) const;
  /// One whole picture.
  DrawStats draw(RenderTarget& target) const;

private:
  struct Overlay {
    Handle<const Tracked> owner;
    int order;
    std::function<void(Batcher&)> draw;
  };

  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Overlay> overlays_;
  std::uint64_t nextAge_ = 1;
};

} // namespace rivet
