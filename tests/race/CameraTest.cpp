/*
 * Checks what the race camera shows: its zoom and aim on the truck, which level pieces are active
 * near it, and how the backdrop fills the view. Most tests move the camera, run frames and then
 * read positions or the pixels of a picture. The backdrop tests paint the clear colour magenta to
 * find holes, or take the same picture with and without the sparing of hidden areas. Each backdrop
 * is destroyed before the next is created, so `findComponent` meets only one.
 */
#include "engine/render/Camera.h"
#include "app/Layers.h"
#include "app/ProgressManager.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Display.h"
#include "engine/render/ScrollingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/Terrain.h"
#include "race/ObjectsActivator.h"
#include "race/backdrop/CollorForParallax.h"
#include "race/backdrop/ParallaxSystem.h"
#include "race/camera/CarFollow.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

namespace rivet {
namespace {

class RaceCameraTest : public WorldTest {
protected:
  // At 200 by 100 pixels and a size of 5, one unit is 10 pixels, which the row and column numbers
  // in these tests rely on.
  RaceCameraTest() { world().screenSize = {200, 100}; }

  // Puts the camera at height zero as well, whatever height it had before.
  void lookAt(float x, int frames = 1) {
    camera.object().setPosition({x, 0});
    runFrames(frames);
  }

  /// Five high and ten wide to each side.
  Camera& camera = addObject("camera").add<Camera>();
};

TEST_F(RaceCameraTest, ZoomsAndLooksAheadBySpeedAndHeight) {
  Object& ground = addObject("ground");
  ground.layer = layers::kGround;
  ground.add<EdgeCollider>(std::vector<Vec2>{{-1000, 0}, {1000, 0}});
  Object& truck = addObject("truck");
  // A kinematic body keeps the height it is given and moves only by its set velocity, so each case
  // holds steady while the camera settles.
  auto& body = truck.add<PhysicsBody>(BodyKind::Kinematic);
  auto& follow = camera.object().add<CarFollow>();
  follow.car = truck;
  follow.StartFollow();
  follow.zoom.ZoomOnSpeed = 11;

  const struct {
    float speed, height, size, lookAhead;
  } cases[] = {{-15, 2, 11, 6.6f}, {11, 2, 11, 6.6f}, {9, 2, 7, 0}, {11, 2, 7, 0}, {0, 30, 12, 0}};
  // The order of the cases matters. Speed 11 keeps the wide zoom after -15 but does not bring it
  // back after 9, so the result depends on the state before it. Driving backwards looks ahead to
  // the same side as driving forwards, and height alone widens the view without any look-ahead.
  for (const auto& [speed, height, size, lookAhead] : cases) {
    truck.setPosition({0, height});
    body.setVelocity({speed, 0});
    runSeconds(8);
    EXPECT_NEAR(camera.size, size, 0.01) << speed;
    EXPECT_NEAR(camera.object().position().x - truck.position().x, lookAhead, 0.01) << speed;
    // The screen is 100 pixels high, so these limits are also percentages of its height.
    EXPECT_THAT(camera.worldToScreen(truck.position()).y, testing::AllOf(testing::Ge(39.9f), testing::Le(65.1f)));
  }
}

TEST_F(RaceCameraTest, ANarrowScreenSeesAsMuchOfTheTrackAcrossAsA43One) {
  Object& ground = addObject("ground");
  ground.layer = layers::kGround;
  ground.add<EdgeCollider>(std::vector<Vec2>{{-1000, 0}, {1000, 0}});
  Object& truck = addObject("truck");
  truck.add<PhysicsBody>(BodyKind::Kinematic);
  truck.setPosition({0, 2});
  auto& follow = camera.object().add<CarFollow>();
  follow.car = truck;
  follow.StartFollow();
  follow.zoom.ZoomOnSpeed = 11;
  // At rest the zoom aims at 7, which a 4:3 screen shows 2 * 7 * 4 / 3 across; a wider one shows more.
  const struct {
    IVec2 screen;
    float across;
  } cases[] = {{{200, 100}, 28}, {{160, 120}, 18.67f}, {{100, 100}, 18.67f}, {{60, 100}, 18.67f}, {{30, 100}, 18.67f}};
  // Below 4:3 the width stays at 18.67 and the height grows instead. At 60 by 100 the view is
  // 18.67 / 0.6 = 31.1 units high, against 14 on a wide screen.
  for (const auto& [screen, across] : cases) {
    world().screenSize = screen;
    runSeconds(8);
    EXPECT_NEAR(camera.view().size().x, across, 0.05) << screen.x << "x" << screen.y;
    // The screens differ in height, so the truck's position is compared as a fraction.
    const float truckY = camera.worldToScreen(truck.position()).y / float(screen.y);
    EXPECT_THAT(truckY, testing::AllOf(testing::Ge(0.39f), testing::Le(0.66f))) << screen.x << "x" << screen.y;
  }
}

TEST_F(RaceCameraTest, StreamsWhatIsNearAndForgetsWhatIsDestroyed) {
  Object& objects = addObject("Level Objects");
  const auto addPiece = [&](float left) {
    SpriteRenderer& piece = addSprite(objects, "w1_fill", {left, 0});
    piece.area = Rect{{0, 0}, {4, 4}};
    return &piece.object();
  };
  // The last piece lies between the second and the third, so the pieces are not in order of
  // position. It is destroyed later on, which is why `shownAt` reads only the first three.
  const std::array pieces{addPiece(0), addPiece(10), addPiece(100), addPiece(12)};
  ObjectsActivator& activator = ObjectsActivator::Create(camera.object(), 1);
  activator.SetUntaggedSprites();
  activator.StartActivation();
  const auto shownAt = [&](float x) {
    lookAt(x, 2);
    std::string shown;
    for (const Object* piece : std::span(pieces).first(3))
      shown += piece->active() ? '1' : '0';
    return shown;
  };

  // The view reaches 10 units to each side and pieces stay active for another 10. From 24 that
  // goes back to 4, the right edge of the first piece; from 24.1 it just misses. In the same way
  // the piece at 100 comes in from 80 and not from 79.9.
  EXPECT_EQ(shownAt(24), "110");
  EXPECT_EQ(shownAt(24.1f), "010");
  EXPECT_EQ(shownAt(24), "110");
  // The activator is told to forget this piece. At the end it stays hidden from 0, although its
  // left edge at 10 would be within reach.
  activator.DestroyedObject(*pieces[1]);
  EXPECT_EQ(shownAt(79.9f), "000");
  // This piece is destroyed while out of reach and without telling the activator, which has to
  // cope with it on the way back.
  pieces[3]->destroy();
  EXPECT_EQ(shownAt(80), "001");
  EXPECT_EQ(shownAt(0), "100");
}

// A window that narrows sends several pieces out at once; those nearest must come back first as it widens.
TEST_F(RaceCameraTest, StreamsBackWhatANarrowedWindowLeftOut) {
  Object& objects = addObject("Level Objects");
  std::vector<Object*> pieces;
  for (const float left : {0.0f, 10.0f, 20.0f}) {
    SpriteRenderer& piece = addSprite(objects, "w1_fill", {left, 0});
    piece.area = Rect{{0, 0}, {4, 4}};
    pieces.push_back(&piece.object());
  }
  ObjectsActivator& activator = ObjectsActivator::Create(camera.object(), 1);
  activator.SetUntaggedSprites();
  activator.StartActivation();
  const auto shownAt = [&](float x, IVec2 screen) {
    world().screenSize = screen;
    lookAt(x, 2);
    std::string shown;
    for (const Object* piece : pieces)
      shown += piece->active() ? '1' : '0';
    return shown;
  };

  // The reach is twice half the view's width: 20 units on the wide screen, which just takes in the
  // piece at 20, and 4 on the narrow one. From -8 the wide reach ends at 12, so the piece at 10
  // returns and the one at 20 does not.
  EXPECT_EQ(shownAt(0, {200, 100}), "111");
  EXPECT_EQ(shownAt(0, {40, 100}), "100");
  EXPECT_EQ(shownAt(-8, {200, 100}), "110");
  EXPECT_EQ(shownAt(0, {200, 100}), "111");
  EXPECT_EQ(shownAt(40, {40, 100}), "000");
  // The reach runs from 8 to 48, so the first piece, which ends at 4, stays out while the other
  // two return together.
  EXPECT_EQ(shownAt(28, {200, 100}), "011");
}

TEST_F(RaceCameraTest, TheBackdropCoversEveryViewOfEveryLocation) {
  constexpr Color kHole{1, 0, 1, 1};
  camera.clearColor = kHole;
  // The jolt shifts the view, so the bands have to cover a little more than the camera's position
  // alone would ask for.
  camera.jolt = {0.35f, -0.28f};
  for (int location = 1; location <= kLocationCount; ++location) {
    // Wide, 4:3 and portrait, whose view is the tallest since it sees as much across as 4:3.
    world().screenSize = std::array{IVec2{210, 90}, IVec2{120, 90}, IVec2{54, 90}}[location % 3];
    // The portrait screen has a ratio of 54 / 90 = 0.6, so to be as wide as a 4:3 view its size
    // must be 4/3 / 0.6 = 2.22 times as large.
    const float tallest = location % 3 == 2 ? 4.0f / 3 / 0.6f : 1;
    progress().levels().active_pack = location;
    progress().levels().active_level = 2 * location;
    ParallaxSystem::Create(camera.object(), location);
    // The size grows from 7 to almost 12 while the camera goes 40 steps to the right and then 20
    // back, so both directions are covered. Its position carries over to the next location.
    for (float step = 0; step < 60; ++step) {
      camera.size = (7 + step / 12) * tallest;
      lookAt(camera.object().position().x + (step < 40 ? 13 : -13));
      ASSERT_EQ(std::ranges::count(takePicture().pixels, Pixel::from(kHole)), 0) << location << " at " << step;
    }
    findComponent<ParallaxSystem>()->object().destroy();
    runFrames();
  }
}

/// Over a plateau in the middle of the view, the bands leave a hole where the ground would be, and only there.
TEST_F(RaceCameraTest, TheBackdropIsNotPaintedBehindTheGround) {
  constexpr Color kHole{1, 0, 1, 1};
  camera.clearColor = kHole;
  addObject("ground").add<Terrain>(GroundLine({{-100, -3}, {-6, -3}, {-5.5f, 2}, {5.5f, 2}, {6, -3}, {100, -3}}));
  // Turns a height into a picture row: the top of the view is at 5 and a unit has 10 rows, so
  // height 1.5 is row 35.
  const auto rowOf = [](float height) { return int((5 - height) * 10); };
  for (int location = 1; location <= kLocationCount; ++location) {
    progress().levels().active_pack = location;
    ParallaxSystem::Create(camera.object(), location);
    lookAt(0, 2);
    const Bitmap picture = takePicture();
    for (int row = 0; row < rowOf(-2.8f); ++row) {
      const bool behindPlateau = row > rowOf(1.5f) && row < rowOf(-1);
      // These columns lie near -9 and 9, beyond the slopes of the plateau, where the ground is low
      // and the backdrop must be whole.
      for (const int column : {10, 190}) {
        ASSERT_NE(picture.at(column, row), Pixel::from(kHole)) << location << " at " << column << ", " << row;
      }
      // Rows close to the plateau's edge at height 2 are not judged. Above them the middle column
      // must be painted, and from row 36 to 59 it must be a hole.
      if (row < rowOf(2.2f) || behindPlateau) {
        ASSERT_EQ(picture.at(100, row) == Pixel::from(kHole), behindPlateau) << location << " at row " << row;
      }
    }
    findComponent<ParallaxSystem>()->object().destroy();
    runFrames();
  }
}

/// Where a band in front is solid, the gradient and the bands behind are not painted, as they are not behind the
/// ground, and no pixel changes for it.
TEST_F(RaceCameraTest, TheBackdropSparesWhatItsOwnBandsHide) {
  world().screenSize = {320, 180};
  camera.jolt = {0.35f, -0.28f};
  addObject("ground").add<Terrain>(GroundLine({{-100, -2}, {-6, -2}, {-5.5f, 1}, {5.5f, 1}, {6, -2.5f}, {100, -2.5f}}));
  for (int location = 1; location <= kLocationCount; ++location) {
    progress().levels().active_pack = location;
    ParallaxSystem::Create(camera.object(), location);
    runFrames();
    ParallaxSystem& backdrop = *findComponent<ParallaxSystem>();
    // Gathers each layer whose sparing is to be switched off: the gradient and all the bands.
    std::vector<ScrollingLayer*> layers{backdrop.gradient.get()};
    for (const ParallaxSystem::ParallaxPart& part : backdrop.ParallaxParts)
      layers.push_back(part.Parallax.get());
    float spared = 0;
    // The last view is raised by 9, which puts the ground far below it.
    constexpr struct { float size, height; } kViews[] = {{4, 0}, {5.5f, 0}, {7, 0}, {5, 9}};
    for (const auto& [size, height] : kViews) {
      camera.size = size;
      camera.object().setPosition({camera.object().position().x + 17, height});
      runFrames(2);
      DrawStats cut, whole;
      const Bitmap picture = takePicture(&cut);
      std::vector<std::function<float(float, float)>> kept;
      kept.reserve(layers.size());
      // Gives every layer the plain's own limit in place of the one that takes account of the
      // bands, and keeps the old one. The second picture then shows the scene without that
      // sparing.
      for (ScrollingLayer* layer : layers)
        kept.push_back(std::exchange(layer->hiddenBelow, backdrop.plain->hiddenBelow));
      const Bitmap unspared = takePicture(&whole);
      // The limits must be put back before the next view, or its first picture would be unspared
      // too and the difference would vanish.
      for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i]->hiddenBelow = kept[i];
      for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Pixel a = picture.pixels[i], b = unspared.pixels[i];
        // One step of difference in a colour channel is allowed; anything more means that a
        // visible pixel was left out.
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
            << location << " at " << i % 320 << ", " << i / 320 << " with size " << size << " at " << height;
      }
      spared += whole.overdraw - cut.overdraw;
    }
    // The saving is averaged over the four views, so a single view may spare little.
    EXPECT_GT(spared / std::size(kViews), 0.1f) << location;
    backdrop.object().destroy();
    runFrames();
  }
}

/// With the ground low in the view, below the feet of the bands, the decoration in front of them and the plain
/// below it still hide the sky behind the bands' solid shapes, and no pixel changes for it.
TEST_F(RaceCameraTest, TheSkyIsSparedBehindTheDecorationWhenTheGroundSitsLow) {
  world().screenSize = {320, 180};
  // The view ends at -5, so the ground fills only its lowest 0.4 units, about 7 of the 180 rows.
  addObject("ground").add<Terrain>(GroundLine({{-100, -4.6f}, {100, -4.6f}}));
  for (int location = 1; location <= kLocationCount; ++location) {
    progress().levels().active_pack = location;
    ParallaxSystem::Create(camera.object(), location);
    runFrames();
    ParallaxSystem& backdrop = *findComponent<ParallaxSystem>();
    float spared = 0;
    for (int view = 0; view < 4; ++view) {
      lookAt(camera.object().position().x + 23, 2);
      DrawStats cut, whole;
      const Bitmap picture = takePicture(&cut);
      // Only the gradient changes its limit here, so the difference in overdraw is that of the sky
      // alone.
      auto kept = std::exchange(backdrop.gradient->hiddenBelow, backdrop.plain->hiddenBelow);
      const Bitmap unspared = takePicture(&whole);
      backdrop.gradient->hiddenBelow = std::move(kept);
      for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Pixel a = picture.pixels[i], b = unspared.pixels[i];
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
            << location << " at " << i % 320 << ", " << i / 320 << " in view " << view;
      }
      spared += whole.overdraw - cut.overdraw;
    }
    // A saving is demanded only where the location has a decoration. The others still have to pass
    // the pixel comparison above.
    if (findTemplate(fmt::format("decor_{}", location))) {
      EXPECT_GT(spared / 4, 0.05f) << location;
    }
    backdrop.object().destroy();
    runFrames();
  }
}

TEST_F(RaceCameraTest, TheBackdropFollowsTheLevel) {
  // The list of colours starts at 0, so entry 5 belongs to location 6.
  const CollorForParallax::Currency& colors = CollorForParallax::instance().Location.at(5);
  const struct {
    int level;
    bool challenge;
    std::string far;
    Color sky;
  } cases[] = {{5, false, "world_6_3_1", colors.ColorLvl1Top},
               {9, false, "world_6_3_2", colors.ColorBoss1Top},
               {9, true, "world_6_3_2", colors.ColorChal1Top},
               {11, false, "", colors.ColorArena1Top}};
  // Level 9 comes twice to show that a challenge changes the sky but not the far band. The
  // progress is set before the backdrop is created, and the challenge flag is written in every
  // case so that it does not leak into the next.
  for (const auto& [level, challenge, far, sky] : cases) {
    progress().levels().active_pack = 6;
    progress().levels().active_level = level;
    progress().settings().chalengesStart = challenge;
    ParallaxSystem::Create(camera.object(), 6);
    runFrames();
    const ParallaxSystem& backdrop = *findComponent<ParallaxSystem>();
    EXPECT_EQ(backdrop.ParallaxParts.back().Parallax->sprite, findSprite(far)) << level;
    EXPECT_EQ(backdrop.gradient->topLeft, sky) << level;
    backdrop.object().destroy();
    runFrames();
  }
}

} // namespace
} // namespace rivet
