#pragma once

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"

struct ImFont;
struct ImGuiContext;

namespace rivet::ui {
struct Pointer;
}

namespace rivet::immediate {

/// The one Dear ImGui window that holds all items of a frame. A service.
///
/// Each item has an unseen stand-in on a canvas in front of all others. Presses reach the library through those, so
/// the toolkit alone decides who gets a press, and tools see the items as they see any widget.
class Page : public Tracked {
public:
  enum class Kind { Text, Control };

  Page();
  ~Page();

  /// Call it before drawing an item. It opens the frame if need be and moves the cursor there.
  void place(const Rect& pixels, const std::string& caption, Kind kind);
  /// The largest font, up to `size`, in which the text fits; else the smallest.
  ImFont* fontFor(const std::string& text, float size, Vec2 room) const;

  /// Only the first of several fingers counts.
  void follow(const ui::Pointer& pointer, bool down);

private:
  struct Item {
    Rect pixels;
    std::string caption;
    Kind kind;
  };

  void loadFonts();
  void open();
  void close();
  void keepTriangles();
  void showStandIns();

  ImGuiContext* context_;
  std::optional<Texture> glyphs_;
  std::vector<Item> items_;
  Handle<Object> standIns_;
  std::optional<int> finger_;
  std::optional<Vec2> pointer_;
  /// A copy, because a picture may be taken while the next frame is open.
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

} // namespace rivet::immediate
