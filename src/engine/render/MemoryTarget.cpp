/*
 * Fills textured, tinted triangles into a bitmap on the processor. Each batch is cut into
 * triangles, each triangle into rows, and each row into pixels whose colour is interpolated,
 * multiplied by a filtered texel and blended over what is there. Channels stay floats from 0 to
 * 255 until they are packed, and each packed pixel is opaque.
 */
#include "engine/render/MemoryTarget.h"

#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

namespace rivet {
namespace {

/// Each channel from 0 to 255.
using Channels = glm::vec4;

Channels unpack(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

Pixel packOpaque(Channels channels) {
  // Adding a half before the cast cuts off the fraction rounds to the nearest: 127.6 becomes 128.
  const auto byte = [](float value) { return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
  return {byte(channels.r), byte(channels.g), byte(channels.b), 255};
}

Channels sample(const Bitmap& bitmap, Vec2 uv) {
  // Texel centres lie at halves, so on a bitmap 4 wide a u of 0.5 gives 1.5, an even mix of texels
  // 1 and 2. The clamp repeats the border texels instead of reading outside.
  const Vec2 texel = glm::clamp(uv * Vec2(bitmap.size) - 0.5f, Vec2{}, Vec2(bitmap.size - 1));
  const IVec2 low(texel);
  const IVec2 high = glm::min(low + 1, bitmap.size - 1);
  const Vec2 share = texel - Vec2(low);
  return glm::mix(glm::mix(unpack(bitmap.at(low.x, low.y)), unpack(bitmap.at(high.x, low.y)), share.x),
                  glm::mix(unpack(bitmap.at(low.x, high.y)), unpack(bitmap.at(high.x, high.y)), share.x), share.y);
}

// Paint comes with its colour not yet multiplied by alpha. At half alpha, 200 over 100 gives 150,
// or 200 when additive.
void blendInto(Pixel& pixel, Channels paint, Blend blend) {
  const float alpha = paint.a / 255;
  if (blend == Blend::Opaque)
    pixel = packOpaque(paint);
  else if (alpha > 0)
    pixel = packOpaque(paint * alpha + unpack(pixel) * (blend == Blend::Additive ? 1 : 1 - alpha));
}

/// The first of the pixels `from` to `to` whose centre is at or beyond `edge`.
int firstPixel(float edge, float from, float to) { return int(std::ceil(std::clamp(edge - 0.5f, from, to))); }

/// Always given the upper end first, so that two triangles agree exactly on an edge that they share.
float crossing(Vec2 upper, Vec2 lower, float y) {
  // Rows are asked for only from the upper end to just before the lower, so a level edge is not
  // divided by its zero height.
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

} // namespace

void MemoryTarget::clear(Color color) { std::ranges::fill(bitmap.pixels, Pixel::from(color.withAlpha(1))); }

void MemoryTarget::draw(const Batch& batch) {
  const auto& [vertices, indices] = std::pair(batch.vertices, batch.indices);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    drawTriangle(batch, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
}

void MemoryTarget::drawTriangle(const Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 toB = b.position - a.position;
  const Vec2 toC = c.position - a.position;
  const float area = toB.x * toC.y - toB.y * toC.x;
  // Skips triangles without area, and any whose area overflowed or is not a number, before
  // dividing by it. A negative area passes, so corners may run either way round.
  if (!std::isnormal(area))
    return;
  // The dot product with an offset from a is 1 at b and 0 at a and c. With a at (0,0), b at (4,0)
  // and c at (0,4), the area is 16 and the weight (0.25, 0), so (2,0) lies half way to b.
  const Vec2 weightOfB = Vec2{toC.y, -toC.x} / area;
  const Vec2 weightOfC = Vec2{-toB.y, toB.x} / area;
  const Channels tint = unpack(a.color);
  const Channels tintToB = unpack(b.color) - tint;
  const Channels tintToC = unpack(c.color) - tint;

  std::array corners{a.position, b.position, c.position};
  std::ranges::sort(corners, {}, [](Vec2 corner) { return corner.y; });
  const auto [top, middle, bottom] = corners;
  const Rect& clip = batch.clip;
  const int endY = firstPixel(bottom.y, clip.min.y, clip.max.y);
  // The end is left out here and in the columns, so a pixel centre on an edge shared by two
  // triangles side by side is painted once, not blended twice.
  for (int y = firstPixel(top.y, clip.min.y, clip.max.y); y < endY; ++y) {
    const float centre = float(y) + 0.5f;
    const float one = crossing(top, bottom, centre);
    const float other = centre < middle.y ? crossing(top, middle, centre) : crossing(middle, bottom, centre);
    const int endX = firstPixel(std::max(one, other), clip.min.x, clip.max.x);
    for (int x = firstPixel(std::min(one, other), clip.min.x, clip.max.x); x < endX; ++x) {
      const Vec2 offset = Vec2{float(x) + 0.5f, centre} - a.position;
      const float towardsB = glm::dot(offset, weightOfB);
      const float towardsC = glm::dot(offset, weightOfC);
      Channels paint = tint + tintToB * towardsB + tintToC * towardsC;
      if (batch.texture)
        paint *=
            sample(batch.texture->bitmap(), a.uv + (b.uv - a.uv) * towardsB + (c.uv - a.uv) * towardsC) * (1.0f / 255);
      blendInto(bitmap.at(x, y), paint, batch.blend);
    }
  }
}

} // namespace rivet
