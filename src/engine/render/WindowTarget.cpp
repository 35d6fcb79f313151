/*
 * Opens an SDL window with a renderer and draws batches of triangles into it. The constructor
 * starts video, makes the window and then the renderer, and later drawing goes through that
 * renderer. Textures are uploaded lazily: draw calls upload, which creates the SDL texture at its
 * first use and afterwards sends only the part marked stale. When a texture is destroyed its
 * deleter raises a flag shared with clear, which then makes the driver let go of it.
 */
#include "engine/render/WindowTarget.h"

#include "engine/render/Display.h"
#include "engine/render/SoftwareGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>

#include <SDL.h>

#include <utility>

namespace rivet {
namespace {

constexpr IVec2 kSmallestWindow{480, 270};

[[noreturn]] void failToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

/// True when no display server can be reached. Asked anyway, the library for Wayland prints a line of its own.
bool isPlainlyHeadless() {
  // A single variable that is set is enough to go on and let SDL try.
  const auto unset = [](const char* name) { return !SDL_getenv(name); };
  return unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("WAYLAND_SOCKET") &&
         unset("XDG_RUNTIME_DIR");
}

void startVideo() {
  if (isPlainlyHeadless())
    failToOpen("there is no display");
  // SDL reads this hint when it creates an X11 window, so it has to be set before createWindow
  // runs.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    failToOpen(SDL_GetError());
  // Without a display SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver asked for by name is respected: with SDL_VIDEODRIVER=dummy the start goes on without
  // a visible window.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
    failToOpen("there is no display");
  // This needs the video subsystem running and has to come before the window is created. SDL's
  // renderer paints in order and needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Window* createWindow(const WindowOptions& options) {
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const auto create = [&](Uint32 moreFlags) {
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags | moreFlags);
  };
  // Otherwise the renderer would close the window and open another that is fit for OpenGL.
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  // Where no OpenGL window can be had, a plain one is tried. Null means that both tries failed.
  return window ? window : create(0);
}

// Fractions are cut off towards zero, for the corner and the size separately, so only
// whole-numbered rectangles come through exactly.
SDL_Rect toSdl(const Rect& rect) { return {int(rect.min.x), int(rect.min.y), int(rect.size().x), int(rect.size().y)}; }

SDL_BlendMode toSdl(Blend blend) {
  return blend == Blend::Opaque     ? SDL_BLENDMODE_NONE
         : blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                    : SDL_BLENDMODE_BLEND;
}

} // namespace

WindowTarget::WindowTarget(const WindowOptions& options) {
  startVideo();
  SDL_Window* window = createWindow(options);
  if (!window)
    failToOpen(SDL_GetError());
  // This deleter also shuts video down, so it has to run after the renderer is gone. Members are
  // destroyed in reverse order, and renderer_ is declared after window_. If creating the renderer
  // throws, the window is still closed here.
  window_.reset(window, [](SDL_Window* closing) {
    SDL_DestroyWindow(closing);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  });
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);

  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer)
    failToOpen(SDL_GetError());
  renderer_.reset(renderer, SDL_DestroyRenderer);
  SDL_RendererInfo info{};
  // When the query fails the renderer counts as a hardware one, and draw passes its triangles on
  // unchanged.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
  setIcon(options.icon);
}

void WindowTarget::setIcon(std::string_view spriteName) {
  const Sprite* sprite = spriteNamed(spriteName);
  if (!sprite)
    return;
  // The texture holds the sprite without its empty margin. Pasting the visible part at trimmed.min
  // puts the margin back: in a 64 by 64 icon trimmed at (4, 6), the part lands at (4, 6).
  const Bitmap visible = sprite->texture().part(IVec2(sprite->source.min), IVec2(sprite->source.size()));
  Bitmap icon(IVec2(sprite->texels));
  icon.paste(visible, IVec2(sprite->trimmed.min));
  // The surface borrows the pixels of icon, which therefore has to outlive it. SDL keeps its own
  // copy of a window icon, so both can go when this method ends.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                            icon.size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

// In pixels of the output. An empty size is reported as 1 by 1, so that a caller can divide by it.
IVec2 WindowTarget::size() const {
  IVec2 size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

// Differs from size() on a dense display: at a scale of 2, a window of 960 by 540 points can have
// 1920 by 1080 pixels.
IVec2 WindowTarget::sizeInPoints() const {
  IVec2 size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

void WindowTarget::clear(Color color) {
  const Pixel pixel = Pixel::from(color);
  // The color's own alpha is ignored. The clip that the last batch left behind does not matter
  // either, as SDL clears the whole target regardless.
  SDL_SetRenderDrawColor(renderer_.get(), pixel.r, pixel.g, pixel.b, 255);
  SDL_RenderClear(renderer_.get());
  // A software driver holds on to dropped textures until it has drawn something after them. Without this it
  // would still hold the last scene's pages while the next scene's are uploaded, which the clear precedes.
  if (std::exchange(*dropped_, false))
    SDL_RenderFlush(renderer_.get());
}

// Skips the clear unless a texture was destroyed since the last one, when the flush in clear is
// needed. Otherwise the buffer keeps whatever it holds, and the batches have to cover all of it.
void WindowTarget::beginCovered() {
  if (*dropped_)
    clear(kBlack);
}

void WindowTarget::create(const Texture& texture) {
  const IVec2 size = texture.size();
  SDL_Texture* created =
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
  // A renderer takes its textures with it, and it may go first.
  texture.uploaded_.reset(created, [renderer = std::weak_ptr(renderer_), flag = dropped_](SDL_Texture* dropped) {
    if (renderer.expired())
      return;
    SDL_DestroyTexture(dropped);
    *flag = true;
  });
  if (!texture.isOnDiskOnly()) {
    // Marking everything stale leaves the transfer to upload, which runs it right after this
    // returns.
    texture.stale_ = Rect{{}, size};
    return;
  }
  // Goes straight from the unpacker to SDL in bands of rows, so stale_ stays unset and upload does
  // not ask for the bitmap.
  texture.unpack([&](int top, int rows, const std::byte* pixels) {
    const SDL_Rect band{0, top, size.x, rows};
    SDL_UpdateTexture(created, &band, pixels, size.x * int(sizeof(Pixel)));
  });
}

SDL_Texture* WindowTarget::upload(const Texture& texture) {
  if (!texture.uploaded_)
    create(texture);
  auto* uploaded = static_cast<SDL_Texture*>(texture.uploaded_.get());
  // The mark is taken and reset in one step, so an unchanged texture costs no transfer at its next
  // draw.
  if (const std::optional<Rect> stale = std::exchange(texture.stale_, std::nullopt)) {
    const SDL_Rect part = toSdl(*stale);
    // The pointer is to the first stale pixel, but the row length is that of the whole texture: a
    // 16 by 16 part of a 256-wide texture steps 256 pixels per row.
    SDL_UpdateTexture(uploaded, &part, &texture.bitmap().at(part.x, part.y), texture.size().x * int(sizeof(Pixel)));
  }
  return uploaded;
}

void WindowTarget::draw(const Batch& batch) {
  // The vertices are handed to SDL by a cast, without a copy, so a Vertex laid out differently
  // must not compile.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
  SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
  // SDL takes the blend mode from the texture if there is one and from the renderer if not. It is
  // set for each batch, since batches may share a texture and blend differently.
  if (texture)
    SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
  else
    SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(batch.blend));
  const SDL_Rect clip = toSdl(batch.clip);
  // The clip stays in the renderer until changed, so each batch sets its own. Null turns clipping
  // off when the batch covers the whole output.
  SDL_RenderSetClipRect(renderer_.get(), batch.clip == Rect{{}, size()} ? nullptr : &clip);
  const auto drawGeometry = [&](std::span<const Vertex> vertices, std::span<const int> indices) {
    SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       int(vertices.size()), indices.data(), int(indices.size()));
  };
  const std::optional<IVec2> textureSize = batch.texture ? std::optional(batch.texture->size()) : std::nullopt;
  if (software_) {
    const SoftwareGeometry pieces = SoftwareGeometry::from(batch.vertices, batch.indices, textureSize);
    drawGeometry(pieces.vertices, pieces.indices);
  } else
    drawGeometry(batch.vertices, batch.indices);
}

Bitmap WindowTarget::readBack() const {
  // SDL fills the whole output through a bare pointer, so the bitmap must have the output's size
  // beforehand.
  Bitmap picture(size());
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       picture.size.x * int(sizeof(Pixel)));
  return picture;
}

void WindowTarget::present() { SDL_RenderPresent(renderer_.get()); }

} // namespace rivet
