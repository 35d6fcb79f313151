/*
 * Builds interface trees on a test canvas and checks where layout puts things, which pixels are
 * drawn and what labels say. Positions are in layout units from the centre of the screen with y
 * up, while press targets and pictures use pixels from the top left, so the tests convert between
 * the two. On the 320 by 180 screen four units make one pixel.
 */
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Translations.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RawImage.h"

namespace rivet::ui {
namespace {

using CanvasTest = InterfaceTest;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kPureRed{1, 0, 0, 1};

TEST_F(CanvasTest, ACornerHoldsAtEveryShapeAndDensity) {
  Object& corner = countingButton(page, topRight({20, 10}, {100, 50})).object();
  // The scale is the smaller of width / 1280 and height / 720. At 2520 by 1080 that is min(1.97,
  // 1.5) = 1.5, so the margin of 20 becomes 30 pixels and the right edge lies at 2490.
  const std::pair<IVec2, Rect> cases[] = {{{1280, 720}, {{1160, 10}, {1260, 60}}},
                                          {{2560, 1920}, {{2320, 20}, {2520, 120}}},
                                          {{2520, 1080}, {{2340, 15}, {2490, 90}}}};
  for (const auto& [screen, pixels] : cases) {
    world().screenSize = screen;
    EXPECT_EQ(toPixels(spotOf(corner).bounds()), pixels);
    EXPECT_EQ(pressTarget(pixels.centre()), &corner);
  }
}

TEST_F(CanvasTest, TransformsActOnTopOfThePlace) {
  Object& arm = box(page, "arm", centre({100, 0}, {200, 20}).pivoted({0, 0.5f}));
  Object& tip = box(arm, "tip", at({1, 0.5f}, {}, {10, 10}));
  arm.setLocalAngle(90);
  arm.setLocalScale(0.5f);
  arm.setLocalPosition({7, 0});
  // The pivot is the arm's left end, now at (7, 0). The tip lies 200 units along the arm, halved
  // by the scale and turned upwards by the angle, hence (7, 100).
  EXPECT_LT(glm::distance(screenPosition(tip), Vec2{7, 100}), 0.01f);
  setScreenPosition(tip, {-300, 40});
  EXPECT_LT(glm::distance(screenPosition(tip), Vec2{-300, 40}), 0.01f);
}

TEST_F(CanvasTest, LayoutsCloseUpRoundHiddenChildren) {
  // Three of the four cells are visible. In the row they take 3 * 100 + 2 * 10 = 320, so the last
  // centre is 160 - 50 = 110; keeping room for the hidden cell would give 165.
  const std::tuple<Object&, Vec2> cases[] = {{row(page, "row", stretch(), 10), {110, 0}},
                                             {column(page, "column", stretch(), 10), {0, -60}},
                                             {grid(page, "grid", stretch(), 2, {10, 10}), {-55, -30}}};
  for (const auto& [parent, lastCentre] : cases) {
    for (int i = 0; i < 4; ++i)
      box(parent, "cell", sized({100, 50})).setActive(i != 1);
    EXPECT_EQ(screenPosition(*parent.children().back()), lastCentre) << parent.name;
  }
}

TEST_F(CanvasTest, DrawsByOrderWithClipsAndFills) {
  world().screenSize = {320, 180};
  Object& window = box(canvas(page, "front", 1), "window", sized({200, 200}));
  window.add<Mask>();
  image(window, "bar", sized({400, 400}), {}, kPureRed).fillAmount = 0.5f;
  tint(page, "behind", kWhite);
  auto& photo = box(page, "photo", centre({400, 0}, {100, 100})).add<RawImage>();
  photo.setBitmap(Bitmap({2, 2}, Pixel::from(kBlack)));
  EXPECT_FALSE(photo.setPicture("no picture"));

  const Bitmap picture = takePicture();
  // The bar fills only its left half, from -200 to 0, and the mask cuts it at -100. So -50 is red,
  // while 50 is unfilled and -150 is clipped, and both show the white behind.
  const std::pair<Vec2, Color> cases[] = {
      {{-50, 0}, kPureRed}, {{50, 0}, kWhite}, {{-150, 0}, kWhite}, {{400, 0}, kBlack}};
  for (const auto& [point, color] : cases)
    EXPECT_EQ(picture.at(int(toPixel(point).x), int(toPixel(point).y)), Pixel::from(color)) << point.x;
}

TEST_F(CanvasTest, ACameraViewShowsTheWorldInItsRectangleAlone) {
  world().screenSize = {320, 180};
  auto& camera = addObject("camera").add<Camera>();
  addObject("sign").add<TextRenderer>(TextStyle{.size = 40, .color = kPureRed}).setText("I");
  tint(page, "behind", kWhite);
  box(page, "view", centre({400, 0}, {200, 100})).add<CameraView>().setCamera(camera);
  runFrames();

  const Bitmap picture = takePicture();
  // The aspect comes from the view's 200 by 100 units, not from the screen. The view covers about
  // 25 pixel rows around row 90, so row 70 lies outside it.
  EXPECT_EQ(camera.aspect(), 2);
  EXPECT_EQ(picture.at(260, 90), Pixel::from(kPureRed));
  EXPECT_EQ(picture.at(260, 70), Pixel::from(kWhite));
}

TEST_F(CanvasTest, ReportsLabelsThatCannotBeRead) {
  label(page, "fine", sized({300, 40}), verbatim("Гараж 车库 차고 ∞"));
  label(page, "small", sized({100, 40}), verbatim("Einstellungen"));
  label(page, "spilt", sized({20, 10}), verbatim("Einstellungen"));
  label(page, "unknown", sized({300, 40}), verbatim("\U0001F697"));
  label(page, "torn", sized({300, 80}), verbatim("スタ\nート"));
  label(page, "twoLines", sized({300, 80}), verbatim("WATCH\nVIDEO"));
  label(page, "hidden", sized({20, 10}), verbatim("Einstellungen")).object().setActive(false);
  // The labels fine, twoLines and hidden must be absent, and the others come in the order they
  // were made.
  EXPECT_THAT(labelProblems(), ElementsAre(HasSubstr("shrinks"), HasSubstr("overflows"), HasSubstr("U+1F697"),
                                           HasSubstr("breaks a word")));
}

TEST_F(CanvasTest, ALabelFollowsItsKeyUntilItIsGivenText) {
  Label& bound = label(page, "bound", stretch(), "no such key");
  EXPECT_EQ(bound.text(), "no such key");
  EXPECT_THAT(translations().missingKeys(), ElementsAre("no such key"));

  int lookups = 0;
  logMessages().add(this, [&lookups](const LogMessage& line) { lookups += line.text.ends_with("\"no such key\""); });
  translations().setLanguage("de-DE");
  EXPECT_EQ(lookups, 1);
  // Giving the label a number ends its tie to the key; otherwise the next language change would
  // write the key over the 5.
  bound.setNumber(5);
  translations().setLanguage("xx");
  EXPECT_EQ(translations().language(), "en-US");
  EXPECT_EQ(bound.text(), "5");
}

TEST_F(CanvasTest, ATickerCountsAndEndsOnItsNumberEvenWhenHidden) {
  Label& coins = label(page, "coins", stretch());
  auto& ticker = coins.object().add<Ticker>();
  ticker.show(100);
  EXPECT_EQ(coins.text(), "100");
  ticker.show(900);
  runFrames(5);
  EXPECT_THAT(std::stoi(coins.text()), testing::AllOf(testing::Gt(100), testing::Lt(900)));
  // Hiding the page in mid-count must not leave a half-way number behind, so the ticker jumps to
  // its target.
  page.setActive(false);
  EXPECT_EQ(coins.text(), "900");
}

} // namespace
} // namespace rivet::ui
