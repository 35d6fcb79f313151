#pragma once

#include "Image.h"

#include <cairo.h>

#include <memory>

namespace bake {

/// A cairo surface with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Image& image);

    cairo_t* context() const { return m_context.get(); }
    cairo_surface_t* surface() const { return m_surface.get(); }
    Image toImage() const;

private:
    uint32_t* pixels() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

} // namespace bake
