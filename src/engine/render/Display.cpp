/*
 * Ties the game's window to the stage that draws on it, and keeps the world's screen size in step
 * with the window's pixels.
 */
#include "engine/render/Display.h"

#include "engine/core/World.h"
#include "engine/render/MemoryTarget.h"
#include "engine/render/Stage.h"
#include "engine/render/WindowTarget.h"

namespace rivet {

void addOverlay(const Tracked* owner, int order, std::function<void(Batcher&)> draw) {
  service<Stage>().addOverlay(owner, order, std::move(draw));
}

Bitmap takePicture(DrawStats* stats) {
  const auto drawOn = [stats](RenderTarget& target) {
    const DrawStats drawn = service<Stage>().draw(target);
    if (stats)
      *stats = drawn;
  };
  // A resize that syncSize has not yet copied makes the two sizes differ; memory then serves
  // instead, so the picture still has the world's size.
  if (const Display* display = current<Display>(); display && display->window_->size() == world().screenSize) {
    drawOn(*display->window_);
    return display->window_->readBack();
  }
  MemoryTarget target(world().screenSize);
  drawOn(target);
  return std::move(target.bitmap);
}

Display::Display(const WindowOptions& options) : window_(std::make_unique<WindowTarget>(options)) {
  current<Display>() = this;
  syncSize();
}

// Deleting the WindowTarget needs its whole definition, and the header only declares it.
Display::~Display() = default;

void Display::syncSize() { world().screenSize = window_->size(); }

Vec2 Display::toPixels(Vec2 windowPoint) const {
  // In a window 1280 points and 2560 pixels wide, 100 becomes 200.
  return windowPoint * Vec2(window_->size()) / Vec2(window_->sizeInPoints());
}

void Display::draw() { stats_ = service<Stage>().draw(*window_); }

void Display::present() { window_->present(); }

} // namespace rivet
