#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Batcher.h"

#include <functional>
#include <memory>
#include <string>

namespace rivet {

class WindowTarget;

struct WindowOptions {
  std::string title;
  /// In the desktop's points, which may be several pixels each.
  IVec2 size{1280, 720};
  bool fullscreen = false;
  /// The name of a sprite, or empty.
  std::string icon;
};

/// Has `draw` called for every picture, after the cameras, lowest order first, until `owner` is destroyed.
void addOverlay(const Tracked* owner, int order, std::function<void(Batcher&)> draw);

/// The cameras and then the overlays, drawn into memory at `world().screenSize`. It needs no Display, but is
/// many times faster with one.
Bitmap takePicture(DrawStats* stats = nullptr);

/// The game's window. Make it after the world and destroy it first.
class Display : public Tracked {
public:
  /// Throws std::runtime_error, with a one-line reason, when no window can be opened.
  explicit Display(const WindowOptions& options);
  ~Display();

  /// Brings `world().screenSize` up to date with the window. Call it before each frame's input.
  void syncSize();
  /// From the points of a mouse event to pixels.
  Vec2 toPixels(Vec2 windowPoint) const;

  /// Draws the cameras and then the overlays: pass it to `World::frame`.
  void draw();
  /// Shows what was drawn. It waits for the monitor where the driver can, so the caller still has to pace itself.
  void present();
  const DrawStats& stats() const { return stats_; }

private:
  friend Bitmap takePicture(DrawStats* stats);

  std::unique_ptr<WindowTarget> window_;
  DrawStats stats_;
};

} // namespace rivet
