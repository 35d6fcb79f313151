/*
 * Owns a cairo surface and the context that draws on it, and converts from and to Image.
 */
#pragma once

#include "bake/art/Image.h"

#include <cairo.h>

#include <memory>

namespace rivet::bake {

/// A cairo surface with its drawing context.
class Canvas {
public:
  Canvas(int width, int height);
  explicit Canvas(const Image& image);

  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  Image toImage() const;

private:
  uint32_t* pixels() const;

  // Must be declared before the context, which is created from it and is destroyed first.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace rivet::bake
