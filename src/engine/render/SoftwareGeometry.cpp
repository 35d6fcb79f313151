#include "engine/render/SoftwareGeometry.h"

#include <cmath>

namespace rivet {
namespace {

/// The renderer works in half pixels, so a doubled area is eight times the area in pixels, and a colour channel
/// goes up to 255. Half of the 32-bit range leaves room for the sum of three such products.
constexpr double kLargestProduct = double(1u << 30);
constexpr double kHalfPixelsSquaredPerArea = 8;
constexpr double kLargestChannel = 255;
/// Seven are enough for a window of 8K by 8K drawn from the far end of a page of 16K by 16K.
constexpr int kMostCuts = 8;

double areaOf(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 toB = b.position - a.position;
  const Vec2 toC = c.position - a.position;
  return std::abs(double(toB.x) * toC.y - double(toB.y) * toC.x) / 2;
}

double largestFactor(const Vertex& a, const Vertex& b, const Vertex& c, std::optional<IVec2> textureSize) {
  double largest = kLargestChannel;
  if (textureSize)
    for (const Vertex* corner : {&a, &b, &c})
      largest = std::max(
          {largest, std::abs(double(corner->uv.x) * textureSize->x), std::abs(double(corner->uv.y) * textureSize->y)});
  return largest;
}

Vertex midpoint(const Vertex& a, const Vertex& b) {
  const auto mid = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((int(x) + int(y) + 1) / 2); };
  return {(a.position + b.position) / 2.0f,
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
          (a.uv + b.uv) / 2.0f};
}

void add(SoftwareGeometry& into, const Vertex& a, const Vertex& b, const Vertex& c, int cuts) {
  if (cuts == 0) {
    const int first = int(into.vertices.size());
    for (const Vertex* corner : {&a, &b, &c})
      into.vertices.push_back({glm::round(corner->position), corner->color, corner->uv});
    into.indices.insert(into.indices.end(), {first, first + 1, first + 2});
    return;
  }
  // Into four at the middles of the sides. Two triangles that share a side cut it at the same points, bit for bit,
  // so that no crack opens between them when the corners go to whole pixels.
  const Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  add(into, a, ab, ca, cuts - 1);
  add(into, ab, b, bc, cuts - 1);
  add(into, ca, bc, c, cuts - 1);
  add(into, ab, bc, ca, cuts - 1);
}

} // namespace

bool SoftwareGeometry::fits(const Vertex& a, const Vertex& b, const Vertex& c, std::optional<IVec2> textureSize) {
  return areaOf(a, b, c) * kHalfPixelsSquaredPerArea * largestFactor(a, b, c, textureSize) < kLargestProduct;
}

SoftwareGeometry SoftwareGeometry::from(std::span<const Vertex> vertices, std::span<const int> indices,
                                        std::optional<IVec2> textureSize) {
  // Every triangle of a batch is cut as often, so that neighbours agree on the points of the sides they share.
  int cuts = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const double excess =
        areaOf(a, b, c) * kHalfPixelsSquaredPerArea * largestFactor(a, b, c, textureSize) / kLargestProduct;
    // Each cut quarters the area.
    while (excess >= std::pow(4.0, cuts) && cuts < kMostCuts)
      ++cuts;
  }
  SoftwareGeometry pieces;
  const std::size_t count = indices.size() << (2 * cuts);
  pieces.vertices.reserve(count);
  pieces.indices.reserve(count);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    add(pieces, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], cuts);
  return pieces;
}

} // namespace rivet
