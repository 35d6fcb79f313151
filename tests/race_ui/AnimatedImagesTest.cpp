/*
 * Checks two ways of changing a picture over time: a wipe from one bitmap to the next, and a flip
 * book of sprites that can follow or ignore the pause.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "race_ui/AnimatedRawImage.h"
#include "race_ui/ImageSpriteAnimation.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using AnimatedImagesTest = WorldTest;

TEST_F(AnimatedImagesTest, EachWipeReplacesTheWholePictureWhateverItsShape) {
  Object& avatar = addObject("avatar");
  const auto& image = avatar.add<ui::RawImage>();
  // The two bitmaps differ in width and height, so pixels left over from the previous one would
  // show up as the wrong colour.
  const std::vector<Bitmap> pictures{Bitmap({9, 5}, {255, 0, 0, 255}), Bitmap({4, 7}, {0, 255, 0, 255})};
  EXPECT_THROW(AnimatedRawImage::SetAnimatedTextures(avatar, {}), std::invalid_argument);
  AnimatedRawImage::SetAnimatedTextures(avatar, pictures);
  runSeconds(1);
  // Ten turns over two pictures also cover the return from the last to the first.
  for (std::size_t turn = 0; turn < 10; ++turn) {
    EXPECT_THAT(image.bitmap()->pixels, testing::Each(pictures[turn % 2].pixels.front())) << turn;
    runSeconds(3.1);
  }
}

TEST_F(AnimatedImagesTest, AFlipBookHoldsUnderAPauseAndASingleRunStopsOnItsLastSprite) {
  Object& object = addObject("book");
  const auto& image = object.add<ui::Image>();
  auto& book = object.add<ImageSpriteAnimation>();
  book.Sprites = {"icon_coin", "icon_fuel", "icon_star"};
  book.FrameRate = 10;
  book.play = true;
  runFrames(7);
  world().time.scale = 0;
  runFrames(12);
  EXPECT_EQ(image.sprite(), "icon_fuel");
  book.IgnoreTimeScale = true;
  // The game is still paused, so only the new flag can move the book on to its last sprite.
  runFrames(36);
  EXPECT_EQ(image.sprite(), "icon_star");
}

} // namespace
} // namespace rivet
