#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace rivet {

namespace ui {
class RawImage;
}

/// Wipes each of its pictures over the one before, a line of pixels in each physics step, for ever.
class testImages final : public Component {
public:
  enum class AnimType { BottomLeft, BottomRight, TopLeft, TopRight };
  enum class Wipe { Diagonal, RowsFromTop, RowsFromBottom, Square, TwoDiagonals };

  Handle<ui::RawImage> image;
  /// All of one size.
  std::vector<Bitmap> textures;
  Wipe wipe = Wipe::Diagonal;
  int currentImage = -1;

private:
  void onStart() override { start(wipeForEver()); }
  Routine wipeForEver();
  /// The step in which a pixel, counted from the bottom left, is replaced.
  int stepOf(IVec2 pixel, AnimType corner) const;
  /// Returns whether any pixel is still to come.
  bool copyLine(int step, AnimType corner);

  Bitmap text;
};

} // namespace rivet
