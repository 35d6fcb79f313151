/*
 * Registers the builders of the race's pooled effects and the Pool template that stocks them.
 * Effects, pieces and flames come from config/effects.toml, while the three pickup flashes are put
 * together in code. All of these go through addPooled, which also notes how many copies are
 * wanted, and the Pool template works through those notes when it is built. Shadow and
 * ParticlePoolExampleParticle are registered without a stock, so this template does not add them
 * to its pool.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/render/SpriteRenderer.h"
#include "race/effects/BoostEffect.h"
#include "race/effects/BoostParticle.h"
#include "race/effects/DeactivateParticle.h"
#include "race/effects/Flipbook.h"
#include "race/effects/Pool.h"
#include "race/effects/layout/Emitters.h"

namespace rivet {
namespace {

// Drawn by order, so that all the pieces from one atlas go out together.
constexpr int kDebrisOrder = -1;
constexpr int kFlashOrder = 20;
constexpr int kShadowOrder = 100;
constexpr int kBehindTrucksOrder = -1;
constexpr float kFlameSeconds = 0.1f;

void buildEffect(Object& root, const DataNode& entry) {
  // The first emitter sits on the root and later ones get a child each, so a list of three makes
  // two children.
  for (const std::string& emitter : entry.list<std::string>("emitters"))
    root.get<Particles>() ? addEmitterAt(root, emitter) : addEmitter(root, emitter);
  root.add<DeactivateParticle>();
}

void buildPiece(Object& root, const DataNode& entry) {
  // An entry that names no sprite uses its own key as the sprite's name.
  auto& picture = root.add<SpriteRenderer>(entry.get("sprite", entry.key()), entry.get("order", kDebrisOrder),
                                           Pool::defaultLayer());
  picture.color = entry.get("color", kWhite);
  if (picture.sprite) {
    // In the picture, since the pool sets the scale of some pieces.
    const Rect area = picture.sprite->area();
    // With a scale of 0.5, an area from -1 to 1 becomes one from -0.5 to 0.5, and the object's own
    // scale is left alone.
    const float scale = entry.get("scale", 1.0f);
    picture.area = Rect{area.min * scale, area.max * scale};
  }
}

/// One is left behind in every frame of a turbo, so together they make a flame that tapers off.
void buildFlame(Object& root, const DataNode& entry) {
  auto& picture = root.add<SpriteRenderer>("", kBehindTrucksOrder);
  // A color of "blue" makes the prefix fx_turbo_blue_.
  root.add<Flipbook>("fx_turbo_" + entry.get<std::string>("color") + '_', 30.0f);
  const float scale = entry.get("scale", 1.0f);
  Clip dieDown;
  // For a scale of 2 the flame shrinks from 2 to 0.9 while its alpha falls from 1 to 0.2.
  dieDown.scale(root, {{0, scale}, {kFlameSeconds, scale * 0.45f, Ease::Linear}});
  dieDown.track(picture, Curve<float>{{0, 1}, {kFlameSeconds, 0.2f, Ease::In}},
                [](SpriteRenderer& flame, float alpha) { flame.color.a = alpha; });
  animate(root, std::move(dieDown), Clock::Game);
}

SpriteRenderer& addFlashSprite(Object& object, std::string_view sprite, Color color, Rect area) {
  auto& picture = object.add<SpriteRenderer>(sprite, kFlashOrder, Pool::defaultLayer());
  picture.color = color;
  picture.area = area;
  return picture;
}

/// In front, a glow would only muddy the truck's paint.
SpriteRenderer& behindTrucks(SpriteRenderer& picture) {
  // Both values have to change, since addFlashSprite put the picture in the pool's layer at
  // kFlashOrder.
  picture.sortingLayer = SortingLayer::Default;
  picture.order = kBehindTrucksOrder;
  return picture;
}

void buildHealthFlash(Object& root) {
  auto& effect = root.add<BoostEffect>();
  effect._Time = 0.9f;
  effect.Speed = 0.4f;
  effect.ParticlesNumber = 7;
  effect._Line = root.addChild("_Line", Vec2{0, -0.5f});
  // The scale multiplies the picture's area of 1.5 by 1.4, which makes it 12 by 12.6 units as
  // built.
  effect._Line->setLocalScale({8, 9});
  behindTrucks(addFlashSprite(*effect._Line, "fx_line", Color::hex(0x7dff6a), Rect::around({0, 0.1f}, {1.5f, 1.4f})));
  effect._Particle = root.addChild("_Particle", [](Object& plus) {
    addFlashSprite(plus, "fx_plus", Color::hex(0x8cff7c), Rect::around({}, {0.24f, 0.24f}));
  });
}

/// A halo round the truck, rings that part up and down, and the pickup's emblem rising.
void buildChargeFlash(Object& root, Color color, std::string_view emblem, Color emblemColor, Vec2 emblemSize) {
  const auto add = [&root](std::string_view sprite, Color tint, Vec2 centre, Vec2 size) -> SpriteRenderer& {
    return addFlashSprite(root.addChild(std::string(sprite)), sprite, tint, Rect::around(centre, size));
  };
  auto& effect = root.add<BoostParticle>();
  // The glow alone goes behind the trucks; the rings and emblems stay at kFlashOrder.
  effect.Effect_1 = {behindTrucks(add("fx_glow", color, {}, {14, 11}))};
  effect.Effect_3_1 = {add("fx_ring", color, {}, {6.5f, 1.2f})};
  effect.Effect_3_2 = {add("fx_ring", color, {0, 1.2f}, {6.5f, 1.2f})};
  for (Vec2 centre : {Vec2{-1.6f, 0.6f}, Vec2{0.5f, 2}, Vec2{2.6f, 0.8f}})
    effect.Effect_2.push_back(add(emblem, emblemColor, centre, emblemSize));
}

// The picture reaches from 0.51 below the object to 0.19 above it, and is 4.6 wide before
// ShadowPool scales it by the caster's size.
void buildShadow(Object& root) {
  // It hangs below the line of the ground, so that it darkens the crust and not the sky.
  root.add<SpriteRenderer>("shadow", kShadowOrder, SortingLayer::Ground).area = Rect::around({0, -0.16f}, {4.6f, 0.7f});
}

void registerEffects() {
  std::vector<std::pair<std::string, int>> stock;
  const auto addPooled = [&stock](const std::string& name, int count, Builder builder) {
    registerTemplate(name, std::move(builder));
    stock.emplace_back(name, count);
  };
  const DataNode file = DataNode::load("config/effects.toml");
  file.allowOnly({"effects", "pieces", "flames"});
  const auto addAll = [&](std::string_view group, std::initializer_list<std::string_view> keys, auto build) {
    for (const DataNode& entry : file.items(group)) {
      entry.allowOnly(keys);
      // The builder runs after this loop has moved on, so it holds its own copies of entry and
      // build.
      addPooled(entry.key(), entry.get("stock", 1), [entry, build](Object& root) { build(root, entry); });
    }
  };
  addAll("effects", {"stock", "emitters"}, buildEffect);
  addAll("pieces", {"stock", "sprite", "scale", "color", "order"}, buildPiece);
  addAll("flames", {"stock", "color", "scale"}, buildFlame);
  addPooled("HealthParticle", 1, buildHealthFlash);
  addPooled("TurboParticle", 1, [](Object& root) {
    buildChargeFlash(root, Color::hex(0x4cc8ff), "fx_bolt", Color::hex(0xffe23c), {1, 1.5f});
  });
  addPooled("RocketParticle", 1, [](Object& root) {
    buildChargeFlash(root, Color::hex(0xffa030), "pickup_rocket", kWhite, {2, 2});
  });

  // Copies stock, so it has to come after the last addPooled; a later addition would be registered
  // but missing from the pool.
  registerTemplate("Pool", [stock](Object& root) {
    Pool& pool = root.add<Pool>();
    pool.CreatePool(root);
    for (const auto& [name, count] : stock)
      pool.Add(name, count);
    pool.SavePool();
  });
  registerTemplate("Shadow", buildShadow);
  registerTemplate("ParticlePoolExampleParticle", [](Object& root) {
    addEmitter(root, "glints");
    root.add<DeactivateParticle>();
  });
}

const Registration registration(registerEffects);

} // namespace
} // namespace rivet
