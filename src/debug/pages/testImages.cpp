/*
 * Copies the next picture into a working bitmap step by step, giving each pixel a step number and
 * replacing those whose turn has come. The working bitmap is kept between pictures, so the old one
 * shows until it is covered.
 */
#include "debug/pages/testImages.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"

namespace rivet {
namespace {

constexpr std::string_view kCornerNames[] = {"BottomLeft", "BottomRight", "TopLeft", "TopRight"};

} // namespace

Routine testImages::wipeForEver() {
  image->setBitmap(Bitmap({64, 64}));
  // Takes its size from the first picture; an empty list makes at() throw.
  text = Bitmap(textures.at(0).size);
  for (;;) {
    // From -1 the first turn gives 0, and after the last picture it wraps round.
    currentImage = (currentImage + 1) % int(textures.size());
    const auto corner = AnimType(world().random.integer(0, int(std::size(kCornerNames))));
    logInfo("{}", kCornerNames[std::size_t(corner)]);
    for (int step = 0, more = true; more; ++step) {
      more = copyLine(step, corner);
      image->setBitmap(text);
      co_await nextStep();
    }
  }
}

int testImages::stepOf(IVec2 pixel, AnimType corner) const {
  const IVec2 last = text.size - 1;
  if (corner == AnimType::BottomRight || corner == AnimType::TopRight)
    pixel.x = last.x - pixel.x;
  const int diagonal = pixel.x + pixel.y;
  switch (wipe) {
  case Wipe::RowsFromTop:
    return last.y - pixel.y;
  case Wipe::RowsFromBottom:
    return pixel.y;
  case Wipe::Square:
    return std::max(pixel.x, pixel.y);
  case Wipe::TwoDiagonals:
    // Even diagonals go first, then the odd ones. In a 4 by 4 picture, diagonals 0, 2, 4, 6 take
    // steps 0 to 3 and 1, 3, 5 take steps 4 to 6.
    return diagonal / 2 + diagonal % 2 * ((last.x + last.y) / 2 + 1);
  case Wipe::Diagonal:
    break;
  }
  return diagonal;
}

bool testImages::copyLine(int step, AnimType corner) {
  const Bitmap& source = textures[std::size_t(currentImage)];
  bool more = false;
  for (int y = 0; y < text.size.y; ++y)
    for (int x = 0; x < text.size.x; ++x) {
      // Bitmap rows count from the top, steps from the bottom.
      const int due = stepOf({x, text.size.y - 1 - y}, corner);
      if (due == step)
        text.at(x, y) = source.at(x, y);
      more = more || due > step;
    }
  return more;
}

} // namespace rivet
