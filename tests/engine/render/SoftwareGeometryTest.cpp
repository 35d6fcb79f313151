#include "engine/render/SoftwareGeometry.h"

#include "engine/render/MemoryTarget.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace rivet {
namespace {

double area(std::span<const Vertex> vertices, std::span<const int> indices) {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
               c = vertices[indices[i + 2]].position;
    sum += std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) / 2;
  }
  return sum;
}

constexpr Pixel kWhite{255, 255, 255, 255};
const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};

std::vector<Vertex> rectangle(Vec2 size, Vec2 uvFrom, Vec2 uvTo, Pixel color = kWhite) {
  return {{{0, 0}, color, uvFrom},
          {{size.x, 0}, color, {uvTo.x, uvFrom.y}},
          {size, color, uvTo},
          {{0, size.y}, color, {uvFrom.x, uvTo.y}}};
}

/// The cases that killed the game: a full window of one texel deep in a large page, a backdrop band across a wide
/// window, and a plain colour over a large screen. Each is cut until every piece fits, and covers what it did.
TEST(SoftwareGeometryTest, CutsWhatWouldOverflowAndCoversTheSameArea) {
  const struct {
    std::vector<Vertex> vertices;
    std::optional<IVec2> texture;
  } cases[] = {
      {rectangle({1280, 720}, {0.52f, 0.948f}, {0.52f, 0.948f}), IVec2{1792, 774}},
      {rectangle({2560, 400}, {0.1f, 0.5f}, {0.9f, 0.6f}), IVec2{4096, 4096}},
      {rectangle({3840, 2160}, {}, {}), std::nullopt},
  };
  for (const auto& [vertices, texture] : cases) {
    const SoftwareGeometry pieces = SoftwareGeometry::from(vertices, kQuad, texture);
    EXPECT_GT(pieces.indices.size(), kQuad.size());
    for (std::size_t i = 0; i < pieces.indices.size(); i += 3)
      ASSERT_TRUE(SoftwareGeometry::fits(pieces.vertices[pieces.indices[i]], pieces.vertices[pieces.indices[i + 1]],
                                         pieces.vertices[pieces.indices[i + 2]], texture));
    EXPECT_NEAR(area(pieces.vertices, pieces.indices), area(vertices, kQuad), 1e-6);
  }
}

TEST(SoftwareGeometryTest, LeavesASpriteWholeOnWholePixels) {
  std::vector<Vertex> sprite = rectangle({120.4f, 60.6f}, {0.5f, 0.5f}, {0.6f, 0.55f});
  for (Vertex& corner : sprite)
    corner.position += Vec2{10.3f, 20.7f};
  const SoftwareGeometry pieces = SoftwareGeometry::from(sprite, kQuad, IVec2{4096, 4096});
  ASSERT_EQ(pieces.indices.size(), kQuad.size());
  for (std::size_t i = 0; i < kQuad.size(); ++i) {
    EXPECT_EQ(pieces.vertices[pieces.indices[i]].position, glm::round(sprite[kQuad[i]].position));
    EXPECT_EQ(pieces.vertices[pieces.indices[i]].uv, sprite[kQuad[i]].uv);
  }
}

/// The pieces carry the colours and the texture across as the whole triangles did: drawn by the same rules, the
/// pictures agree. The size given for the texture is made huge so that even this small quad is cut up.
TEST(SoftwareGeometryTest, ThePiecesPaintWhatTheWholeDid) {
  Bitmap gradient({64, 64});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      gradient.at(x, y) = {std::uint8_t(x * 4), std::uint8_t(y * 4), std::uint8_t(255 - x * 2), 255};
  const Texture texture(std::move(gradient));
  std::vector<Vertex> quad = rectangle({200, 100}, {0.1f, 0.2f}, {0.9f, 0.8f});
  quad[1].color = {255, 0, 0, 255};
  quad[3].color = {0, 0, 255, 255};
  const SoftwareGeometry pieces = SoftwareGeometry::from(quad, kQuad, IVec2{1 << 20, 1 << 20});
  ASSERT_GT(pieces.indices.size(), 6 * kQuad.size());

  const auto paint = [&](std::span<const Vertex> vertices, std::span<const int> indices) {
    MemoryTarget target({200, 100});
    target.clear({});
    target.draw({&texture, Blend::Opaque, Rect{{}, {200, 100}}, vertices, indices});
    return std::move(target.bitmap);
  };
  const Bitmap whole = paint(quad, kQuad);
  const Bitmap cut = paint(pieces.vertices, pieces.indices);
  int worst = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i)
    worst = std::max({worst, std::abs(whole.pixels[i].r - cut.pixels[i].r),
                      std::abs(whole.pixels[i].g - cut.pixels[i].g), std::abs(whole.pixels[i].b - cut.pixels[i].b)});
  EXPECT_LE(worst, 4);
}

} // namespace
} // namespace rivet
