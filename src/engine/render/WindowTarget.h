#pragma once

#include "engine/render/RenderTarget.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace rivet {

struct WindowOptions;

/// The desktop's window, drawn by whatever graphics driver there is.
class WindowTarget : public RenderTarget {
public:
  /// Throws std::runtime_error when there is no display.
  explicit WindowTarget(const WindowOptions& options);

  IVec2 size() const override;
  IVec2 sizeInPoints() const;
  void clear(Color color) override;
  void beginCovered() override;
  void draw(const Batch& batch) override;
  /// What has been drawn and not yet presented.
  Bitmap readBack() const;
  void present();

private:
  void setIcon(std::string_view spriteName);
  void create(const Texture& texture);
  SDL_Texture* upload(const Texture& texture);

  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  /// Whether a texture has been destroyed since the last clear.
  std::shared_ptr<bool> dropped_ = std::make_shared<bool>(false);
  /// SDL's own renderer, which is given its triangles as SoftwareGeometry.
  bool software_ = false;
};

} // namespace rivet
