/*
 * Wipes each picture over the bitmap already on show, so the old one stays visible until the
 * diagonal front has passed it. SetAnimatedTextures starts the Animating routine, which goes round
 * the list without end and awaits one Diagonalic wipe and a rest for each picture. The wipe reads
 * from textures at currentImage and writes into texture, the one bitmap that show hands to the
 * RawImage.
 */
#include "race_ui/AnimatedRawImage.h"

#include "engine/core/World.h"
#include "engine/ui/RawImage.h"

namespace rivet {
namespace {

constexpr double kRestSeconds = 3;
constexpr int kDiagonalsPerStep = 3;
constexpr int kWipeKinds = 4;

} // namespace

AnimatedRawImage& AnimatedRawImage::SetTexture(Object& go, const Bitmap& texture) {
  auto& image = go.getOrAdd<AnimatedRawImage>();
  // A wipe still running would go on painting its own picture into the new bitmap.
  image.stopRoutines();
  image.texture = texture;
  image.show();
  return image;
}

void AnimatedRawImage::SetAnimatedTextures(Object& go, std::vector<Bitmap> textures) {
  if (textures.empty())
    throw std::invalid_argument("Array of texture must be not null!");
  AnimatedRawImage& image = SetTexture(go, textures.front());
  image.textures = std::move(textures);
  go.setActive(true);
  if (image.textures.size() > 1)
    image.start(image.Animating());
}

void AnimatedRawImage::Delete(Object& go) { go.setActive(false); }

Routine AnimatedRawImage::Animating() {
  for (currentImage = 0;; currentImage = (currentImage + 1) % textures.size()) {
    co_await Diagonalic(AnimType(world().random.integer(0, kWipeKinds)));
    co_await waitSeconds(kRestSeconds);
  }
}

Routine AnimatedRawImage::Diagonalic(AnimType type) {
  // At 4 by 3 pixels distance runs from 0 to 6. The last diagonal with pixels is 5; at 6 across
  // would start at 4, past the last column, and nothing is painted.
  for (int distance = 0; distance < texture.size.x + texture.size.y; ++distance) {
    paintDiagonal(distance, type);
    if (distance % kDiagonalsPerStep == 0) {
      show();
      co_await nextStep();
    }
  }
  show();
}

void AnimatedRawImage::paintDiagonal(int distance, AnimType type) {
  const Bitmap& source = textures[currentImage];
  if (source.pixels.empty())
    return;
  const IVec2 size = texture.size;
  // Starts at the first column whose row still fits: with height 3 and distance 4, across begins
  // at 2, which gives row 2.
  for (int across = std::max(0, distance - size.y + 1); across <= distance && across < size.x; ++across) {
    const int x = GetXPos(across, type);
    const int y = GetYPos(distance - across, type);
    // Integer scaling fits a picture of another size to the first one's: from a source 200 wide to
    // a target 100 wide, column 30 reads column 60.
    texture.at(x, y) = source.at(x * source.size.x / size.x, y * source.size.y / size.y);
  }
}

int AnimatedRawImage::GetXPos(int n, AnimType type) const {
  return type == AnimType::BottomRight || type == AnimType::TopRight ? texture.size.x - 1 - n : n;
}

int AnimatedRawImage::GetYPos(int i, AnimType type) const {
  return type == AnimType::BottomLeft || type == AnimType::BottomRight ? texture.size.y - 1 - i : i;
}

void AnimatedRawImage::show() { object().get<ui::RawImage>()->setBitmap(texture); }

} // namespace rivet
