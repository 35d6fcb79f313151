#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace rivet {

/// Shows pictures in turn on the ui::RawImage of an object, wiping diagonally from one to the next.
class AnimatedRawImage final : public Component {
public:
  /// The corner at which a wipe begins.
  enum class AnimType { BottomLeft, BottomRight, TopLeft, TopRight };

  /// Shows one picture, and ends any cycling.
  static AnimatedRawImage& SetTexture(Object& go, const Bitmap& texture);
  /// Switches the object on. The pictures are shown at the size of the first. Throws when there is none.
  static void SetAnimatedTextures(Object& go, std::vector<Bitmap> textures);
  /// Switches the object off.
  static void Delete(Object& go);

private:
  Routine Animating();
  Routine Diagonalic(AnimType type);
  void paintDiagonal(int distance, AnimType type);
  /// The column or row that lies so far from the wipe's corner.
  int GetXPos(int n, AnimType type) const;
  int GetYPos(int i, AnimType type) const;
  void show();

  Bitmap texture;
  std::vector<Bitmap> textures;
  std::size_t currentImage = 0;
};

} // namespace rivet
