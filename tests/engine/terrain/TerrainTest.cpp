/*
 * Builds a terrain from a line with steep drops and compares both its collider and its picture
 * with heightAt, so what is solid and what is drawn must follow the same line.
 */
#include "engine/terrain/Terrain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using TerrainTest = WorldTest;

TEST_F(TerrainTest, ItIsSolidAndPaintedExactlyUpToItsLine) {
  const GroundLine line({{-40, 0}, {-17.3f, 3}, {-16, -19}, {0, -8}, {3, -8}, {4.2f, 17}, {21, 8}, {40, 9}});
  addObject("ground").add<Terrain>(line).buildNodes({.fill = spriteNamed("w1_fill")}, nullptr);
  for (float x = -39.5f; x < 40; x += 0.7f)
    EXPECT_NEAR(castRay({x, 50}, {0, -1}, 100).value().point.y, line.heightAt(x), 1e-3) << x;

  world().screenSize = {301, 211};
  auto& camera = addObject("camera", {0.37f, -1.21f}).add<Camera>();
  camera.size = 23;
  const Bitmap picture = takePicture();
  int wrong = 0;
  for (int y = 0; y < picture.size.y; ++y)
    for (int x = 0; x < picture.size.x; ++x) {
      const Vec2 point = camera.screenToWorld(Vec2{x, y} + 0.5f);
      const float depth = line.heightAt(point.x) - point.y;
      // Depth is positive below the line, where the pixel must be painted; above it the pixel must
      // stay black. Centres within 0.01 of the line are skipped, since rounding could put them on
      // either side.
      wrong += std::abs(depth) > 0.01f && (picture.at(x, y) != Pixel::from(kBlack)) != (depth > 0);
    }
  EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace rivet
