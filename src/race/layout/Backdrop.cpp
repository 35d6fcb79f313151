#include "app/Tables.h"
#include "engine/core/Catalogue.h"
#include "engine/render/ScrollingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "race/backdrop/ParallaxSystem.h"
#include "race/backdrop/SetSortingLayer.h"

#include <fmt/core.h>

namespace rivet {
namespace {

// Heights are shares of the view from its bottom. Each picture is solid where the one behind it ends.
constexpr float kHorizon = 0.382f;
constexpr float kDecorFoot = 0.132f;
/// The outermost bands reach this far beyond the view, so that a shake shows no edge.
constexpr float kOverhang = 0.04f;
constexpr int kBackmost = -10;

constexpr struct {
  const char* picture;
  float foot;
  float speed;
} kLayers[] = {{"world_1_1", 0.215f, 4.6f}, {"world_1_2", 0.298f, 2.1f}, {"world_1_3", kHorizon, 0.8f}};

float heightOf(float share) { return (share - 0.5f) * ParallaxSystem::kViewHeight; }

ScrollingLayer& addBand(Object& root, std::string name, float from, float to) {
  auto& band = root.addChild(std::move(name), Vec2{0, heightOf(from)}).add<ScrollingLayer>();
  band.height = heightOf(to) - heightOf(from);
  band.blend = Blend::Opaque;
  band.sortingLayer = SortingLayer::Parallax;
  band.order = kBackmost;
  return band;
}

void buildParallax(Object& root) {
  constexpr float kOverlap = 0.005f;
  auto& system = root.add<ParallaxSystem>();
  system.DecorSpeed = {2.2f, 0};
  system.gradient = addBand(root, "gradient", kHorizon - kOverlap, 1 + kOverhang);
  system.plain = addBand(root, "plain", -kOverhang, kDecorFoot + kOverlap);
  for (const auto& [picture, foot, speed] : kLayers) {
    auto& layer = root.addChild(picture, Vec2{0, heightOf(foot)}).add<ScrollingLayer>();
    layer.sprite = spriteNamed(picture);
    system.ParallaxParts.push_back({{speed, 0}, layer});
  }
  system.Planet = root.addChild("Planet", Vec2{9, heightOf(0.8f)});
  system.Planet->add<SpriteRenderer>("w5_sun", 0, SortingLayer::Parallax);
}

/// Two pictures wide, since one alone is narrower than a wide screen.
void buildDecor(Object& root, const std::string& picture) {
  root.setLocalPosition({0, heightOf(kDecorFoot)});
  for (const float side : {-0.5f, 0.5f}) {
    SpriteRenderer& half = addSprite(root, picture);
    half.object().setLocalPosition({side * half.sprite->size().x, 0});
    half.object().add<SetSortingLayer>();
  }
}

const Registration registration([] {
  registerTemplate("Parallax", buildParallax);
  for (int location = 1; location <= kLocationCount; ++location)
    if (const std::string name = fmt::format("decor_{}", location); findSprite(name))
      registerTemplate(name, [name](Object& root) { buildDecor(root, name); });
});

} // namespace
} // namespace rivet
