/*
 * Checks what reaches the picture, mostly by placing objects in a small world, taking a picture in
 * memory and comparing pixels and draw statistics. A few tests leave the camera out and feed a
 * batcher straight into a memory target, to pin down how draw calls are joined. Others look at
 * what surrounds drawing: how long texture pages live, when visibility is reported, and how
 * particles use time. The fixture's camera looks at the origin, so the expected pixels follow from
 * world positions by simple arithmetic.
 */
#include "engine/core/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MemoryTarget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/ScrollingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VisibilityWatcher.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// An empty scene to change to, so that a test can leave the current one and what it had loaded.
const Registration registration([] { registerScene("blank", [](Object&) {}); });

/// The view is 20 by 10 units, at ten pixels each.
class DrawingTest : public WorldTest {
protected:
  DrawingTest() { world().screenSize = {200, 100}; }

  // The square is two units wide and centred on the position: at (5, 2) it covers pixels 140 to
  // 160 across and 20 to 40 down.
  MeshRenderer& addSquare(Vec2 position, Color color) {
    auto& square = addObject("square", position).add<MeshRenderer>();
    square.editMesh().addQuad({{-1, -1}}, {{1, -1}}, {{1, 1}}, {{-1, 1}});
    square.color = color;
    return square;
  }

  Camera& camera = addObject("camera").add<Camera>();
};

TEST_F(DrawingTest, DrawsByLayerThenOrderThenAge) {
  MeshRenderer& red = addSquare({5, 2}, kRed);
  MeshRenderer& blue = addSquare({5, 2}, kBlue);
  // World (5, 2) is pixel (150, 30): 100 + 5 * 10 across, and 50 - 2 * 10 down, since rows count
  // from the top.
  const auto onTop = [] { return takePicture().at(150, 30); };
  // Switching red off and on does not make it the newer one: blue, added later, stays on top.
  red.object().setActive(false);
  red.object().setActive(true);
  EXPECT_EQ(onTop(), Pixel::from(kBlue));
  red.order = 1;
  EXPECT_EQ(onTop(), Pixel::from(kRed));
  // The sorting layer outranks the order, so blue wins although red's order is higher.
  blue.sortingLayer = SortingLayer::Ground;
  EXPECT_EQ(onTop(), Pixel::from(kBlue));
  // The object's layer is a separate matter from the sorting layer: it decides whether the camera
  // draws blue at all.
  blue.object().layer = Layer("Ground");
  camera.layers = Layer();
  EXPECT_EQ(onTop(), Pixel::from(kRed));
  EXPECT_EQ(camera.worldToScreen({5, 2}), Vec2(150, 30));
  EXPECT_EQ(camera.screenToWorld({150, 30}), Vec2(5, 2));
}

TEST_F(DrawingTest, TrianglesThatShareAnEdgePaintEachPixelOnce) {
  MeshRenderer& square = addSquare({0.03f, 0.07f}, kWhite.withAlpha(0.5f));
  // Sixty units wide, the turned square covers the whole view, and the edge shared by its two
  // triangles crosses the picture near the middle. One coat of half-transparent white gives 128; a
  // pixel painted twice would be brighter and one left out would be darker.
  square.object().setLocalScale(30);
  square.object().setAngle(17);
  DrawStats stats;
  EXPECT_THAT(takePicture(&stats).pixels, testing::Each(Pixel{128, 128, 128, 255}));
  EXPECT_EQ(stats.drawCalls, 1);
}

/// A band paints the part below its solid edge without blending, in a draw call of its own, and the picture is what
/// blending all of it gave: a band a shade short of opaque is blended whole.
TEST_F(DrawingTest, ABandPaintsItsSolidPartWithoutBlendingAndLooksTheSame) {
  camera.clearColor = kBlue;
  auto& band = addObject("band", {0, -5}).add<ScrollingLayer>();
  band.sprite = spriteNamed("world_1_3");
  ASSERT_TRUE(band.sprite && band.sprite->outline.size() > 2);
  band.object().setLocalScale(10 / band.sprite->size().y);
  band.setTint(kWhite, {0.8f, 0.7f, 0.6f});
  const auto drawn = [&](float alpha) {
    band.color = kWhite.withAlpha(alpha);
    runFrames();
    DrawStats stats;
    Bitmap picture = takePicture(&stats);
    return std::pair(std::move(picture), stats.drawCalls);
  };
  // At full alpha the solid part gets its own call. At 0.999 the band is blended whole, which
  // makes one call fewer, yet the colour is so close that each channel may differ by 1 at most.
  const auto [split, splitCalls] = drawn(1);
  const auto [whole, wholeCalls] = drawn(0.999f);
  EXPECT_EQ(splitCalls, wholeCalls + 1);
  int largest = 0;
  for (std::size_t i = 0; i < split.pixels.size(); ++i)
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
      largest = std::max(largest, std::abs(split.pixels[i].*channel - whole.pixels[i].*channel));
  EXPECT_LE(largest, 1);
}

/// A plain band is not painted where something in front hides it, and keeps close to a jagged edge: the teeth of a
/// saw, four units apart, hide the band from their line down.
TEST_F(DrawingTest, APlainBandStopsCloseToWhatHidesIt) {
  auto& band = addObject("band", {0, -5}).add<ScrollingLayer>();
  band.height = 10;
  band.blend = Blend::Opaque;
  band.setTint(kRed, kBlue);
  camera.coversView = true;
  // From -2 at each tooth's foot up to -0.5 at its tip, straight between.
  const auto edge = [](float x) { return -0.5f - 3 * std::abs(x / 4 - std::round(x / 4)); };
  band.hiddenBelow = [&edge](float fromX, float toX) {
    // The feet of the teeth are at 2, 6, 10 and so on. If one lies within the span, it is the
    // lowest point, as from 1 to 3. Otherwise the lower end is: from 0 to 1 the answer is -1.25. A
    // tip inside the span needs no care, being the highest point.
    const bool foot = std::floor((fromX - 2) / 4) != std::floor((toX - 2) / 4);
    return foot ? -2.0f : std::min(edge(fromX), edge(toX));
  };
  for (const float x : {0.0f, 1.3f, 2.9f}) {
    camera.object().setPosition({x, 0});
    DrawStats stats;
    const Bitmap picture = takePicture(&stats);
    // The band shows above the edge, whose mean height is -1.25, over a view 10 units high. Straight between its
    // steps, it reaches a little way below.
    constexpr float kShown = (5 + 1.25f) / 10;
    EXPECT_GT(stats.overdraw, kShown) << x;
    EXPECT_LT(stats.overdraw, kShown + 0.04f) << x;
    for (int column = 0; column < 200; ++column) {
      // The middle of the column is turned into world units, then the depth of the edge below the
      // top of the view into rows. For x = 0 and column 100 the edge is at -0.5375, so 55 rows lie
      // above it and row 54 is the last that must be painted.
      const float top = 5 - edge(x - 10 + (float(column) + 0.5f) / 10);
      const int shown = int(std::floor(top * 10));
      ASSERT_EQ(picture.at(column, shown - 1).a, 255) << x << " at " << column;
      EXPECT_EQ(picture.at(column, 0).a, 255) << x << " at " << column;
    }
  }
}

TEST_F(DrawingTest, TilesLeaveNoSeamAndBatchWithPlainColour) {
  MemoryTarget target({200, 100});
  target.clear(kBlue);
  Batcher batcher(target);
  // Neither 33.3 goes evenly into 200 nor 27.7 into 100, so tiles meet inside pixels. The blue
  // beneath would show through a gap, and fail the test for more red than blue.
  batcher.tiled(*spriteNamed("w1_fill"), {{0, -100}, {200, 0}}, {33.3f, 27.7f}, {0.4f, 0.9f}, {});
  batcher.fill({{0, 0}, {2, 2}}, kRed);
  batcher.flush();
  EXPECT_EQ(batcher.stats().drawCalls, 1);
  EXPECT_NEAR(batcher.stats().overdraw, 1, 0.01);
  EXPECT_EQ(target.bitmap.at(1, 1), Pixel::from(kRed));
  EXPECT_TRUE(std::ranges::all_of(target.bitmap.pixels, [](Pixel sand) { return sand.r > sand.b; }));
}

TEST_F(DrawingTest, DrawCallsAreJoinedOnlyWhereTheOrderCannotShow) {
  const Texture red(Bitmap({1, 1}, Pixel::from(kRed)));
  const Texture blue(Bitmap({1, 1}, Pixel::from(kBlue)));
  // At a spacing of 20 the 10 wide squares stay apart, so the reds can share one call and the
  // blues another. At 5 each overlaps the next, and joining would change which is on top, so four
  // calls remain. The pixel checked below is x = 11 then, where the third square, red, lies over
  // the second, blue.
  for (const auto& [spacing, calls] : {std::pair(20, 2), std::pair(5, 4)}) {
    MemoryTarget target({100, 10});
    Batcher batcher(target);
    for (int i = 0; i < 4; ++i)
      batcher.texture(i % 2 ? blue : red, {{}, {1, 1}}, {{i * spacing, -10}, {i * spacing + 10, 0}}, {}, kWhite);
    batcher.flush();
    EXPECT_EQ(batcher.stats().drawCalls, calls);
    EXPECT_EQ(target.bitmap.at(2 * spacing + 1, 5), Pixel::from(kRed));
  }
}

TEST_F(DrawingTest, ClipsNestAndOverlaysGoWithTheirOwner) {
  Object& owner = addObject("owner");
  // Clips narrow each other: 10 to 50 and 30 to 200 leave 30 to 50 across, and 10 to 50 remains
  // down, hence 20 * 40 red pixels. Each push needs its pop.
  addOverlay(&owner, 2, [](Batcher& batcher) {
    batcher.pushClip({{10, 10}, {50, 50}});
    batcher.pushClip({{30, 0}, {200, 100}});
    batcher.fill({{}, batcher.size()}, kRed);
    batcher.popClip();
    batcher.popClip();
  });
  addOverlay(this, 1, [](Batcher& batcher) { batcher.fill({{}, batcher.size()}, kBlue); });
  EXPECT_EQ(std::ranges::count(takePicture().pixels, Pixel::from(kRed)), 20 * 40);
  owner.destroy();
  runFrames();
  EXPECT_THAT(takePicture().pixels, testing::Each(Pixel::from(kBlue)));
}

TEST_F(DrawingTest, AnUnknownSpriteIsReportedOnce) {
  EXPECT_EQ(spriteNamed("no_such_sprite"), nullptr);
  EXPECT_THAT(takeErrors(), testing::HasSubstr("no_such_sprite"));
  // The errors were taken above, so a second report of the same name would show up here.
  addObject("again").add<SpriteRenderer>("no_such_sprite");
  takePicture();
  EXPECT_EQ(takeErrors(), "");
}

TEST_F(DrawingTest, APageLastsAsLongAsItsScene) {
  const Sprite& sprite = *spriteNamed("w1_fill");
  // The white spot serves as a mark: once it is cleared, finding it set again means that the page
  // has been loaded anew.
  const_cast<Texture&>(sprite.texture()).whiteSpot.reset();
  const auto reloaded = [&] { return sprite.texture().whiteSpot.has_value(); };
  runFrames();
  EXPECT_FALSE(reloaded());
  scenes().load("blank");
  runFrames();
  EXPECT_TRUE(reloaded());
}

TEST_F(DrawingTest, APartOfAPageIsTheSameWhetherThePageIsUnpackedOrNot) {
  const Sprite& sprite = *spriteNamed("icon_cup");
  const Texture& page = sprite.texture();
  const IVec2 whole = page.size();
  // A sprite, the areas over two corners, and the whole page.
  const std::vector<std::pair<IVec2, IVec2>> areas = {
      {IVec2(sprite.source.min), IVec2(sprite.source.size())}, {{-3, -2}, {9, 7}}, {whole - 4, {9, 7}}, {{}, whole}};
  // These parts must be read before bitmap() is called below, or both rounds would read from the
  // unpacked page and the comparison would prove nothing.
  std::vector<Bitmap> readThrough;
  readThrough.reserve(areas.size());
  for (const auto& [corner, size] : areas)
    readThrough.push_back(page.part(corner, size));
  // Guards against comparing empty pictures: the sprite must have at least one opaque pixel.
  EXPECT_TRUE(std::ranges::any_of(readThrough[0].pixels, [](Pixel pixel) { return pixel.a == 255; }));
  EXPECT_TRUE(readThrough[3].pixels == page.bitmap().pixels);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    EXPECT_EQ(readThrough[i].size, areas[i].second);
    EXPECT_TRUE(readThrough[i].pixels == page.part(areas[i].first, areas[i].second).pixels) << i;
  }
}

TEST_F(DrawingTest, VisibilityIsToldWithoutAPicture) {
  Object& square = addSquare({12, 0}, kRed).object();
  auto& watcher = square.add<VisibilityWatcher>();
  std::string diary;
  watcher.shown.add(this, [&] { diary += '+'; });
  watcher.hidden.add(this, [&] { diary += '-'; });
  // The square reaches one unit to either side and the view ends at 10. At 12 it is outside, at
  // 10.5 its edge is in view, at 0 nothing changes, at -12 it is gone and at 0 it is back.
  for (const float x : {12.0f, 10.5f, 0.0f, -12.0f, 0.0f}) {
    square.setPosition({x, 0});
    runFrames();
  }
  EXPECT_EQ(diary, "+-+");
  // Without a camera nothing is in view, so the watcher is told once more.
  camera.object().destroy();
  runFrames(2);
  EXPECT_EQ(diary, "+-+-");
}

TEST_F(DrawingTest, ParticlesRunOutAndLeaveTheWorldsDiceAlone) {
  const ParticleSettings settings{.burst = 5, .rate = 20, .duration = 0.5f, .speed = {1, 2}, .lifetime = {1}};
  auto& paused = addObject("paused").add<Particles>(settings);
  auto& real = addObject("real").add<Particles>(settings);
  real.realTime = true;
  Random untouched = world().random;
  world().time.scale = 0;
  runSeconds(0.75);
  EXPECT_EQ(paused.count(), 0u);
  // The burst of 5 and 20 a second for half a second make 15, and none has reached its lifetime of
  // 1 yet. The last is born at 0.5 and gone by 1.5, before the next check at 1.75.
  EXPECT_NEAR(double(real.count()), 15, 1);
  runSeconds(1);
  EXPECT_TRUE(paused.alive());
  EXPECT_FALSE(real.alive());
  // The copy was made before the particles ran, so equal next numbers show that they drew none
  // from the world.
  EXPECT_EQ(world().random.next(), untouched.next());
}

} // namespace
} // namespace rivet
