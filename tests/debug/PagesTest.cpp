/*
 * Checks two pieces of the debug pages by running frames: the wipes between pictures, and a
 * version check that answers after a delay.
 */
#include "debug/config/DebugSceneModel.h"
#include "debug/pages/testImages.h"
#include "engine/core/Scenes.h"
#include "engine/ui/RawImage.h"
#include "support/PlayTest.h"

namespace rivet {
namespace {

using PagesTest = PlayTest;

TEST_F(PagesTest, EveryWipeReplacesTheWholePictureLineByLine) {
  using enum testImages::Wipe;
  constexpr IVec2 kSize{7, 4};
  constexpr std::uint8_t kRed = 200;
  play("start TestBanner");
  for (const auto wipe : {Diagonal, RowsFromTop, RowsFromBottom, Square, TwoDiagonals}) {
    Object& page = scenes().main().addChild("wipe");
    auto& test = page.add<testImages>();
    test.image = page.add<ui::RawImage>();
    test.textures = {Bitmap(kSize, {kRed, 0, 0, 255}), Bitmap(kSize)};
    test.wipe = wipe;
    // Holds the number of red pixels after each frame until the wipe ends. More than two counts
    // show that the picture comes in steps, and the last must be 7 x 4 = 28.
    std::vector<long> shown;
    for (session.frame(); test.currentImage < 1; session.frame())
      shown.push_back(std::ranges::count(test.image->bitmap()->pixels, kRed, &Pixel::r));
    ASSERT_GT(shown.size(), 2u) << int(wipe);
    EXPECT_LT(shown.front(), shown.back()) << int(wipe);
    EXPECT_EQ(shown.back(), kSize.x * kSize.y) << int(wipe);
  }
}

TEST_F(PagesTest, ThePretendedVersionCheckAnswersAfterAMoment) {
  play("start DebugScene");
  auto& model = *findComponent<DebugSceneModel>();
  std::optional<bool> answer;
  model.UpdateNode([&answer](bool updated) { answer = updated; });
  play("wait 0.2");
  // An optional is true once it holds a value, even false, so this checks that no answer has come
  // yet.
  EXPECT_FALSE(answer || model.hasNewVersion());
  play("wait 0.2");
  EXPECT_EQ(answer, false);
}

} // namespace
} // namespace rivet
