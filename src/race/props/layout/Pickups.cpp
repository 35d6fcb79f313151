#include "app/Layers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "race/effects/Flipbook.h"
#include "race/effects/layout/Emitters.h"
#include "race/props/Boosts.h"
#include "race/props/BoostsPool.h"
#include "race/props/layout/PropKit.h"

namespace rivet {
namespace {

struct Pickup {
  BoostKind kind;
  std::string_view sprite;
  float amount;
};

/// A nitro crate is a quarter of the tank, a front flip three quarters: the turbo that decides a race is earned by
/// driving. At half a tank the crates alone carried a driver who held the turbo down to nearly half the first places.
constexpr Pickup kPickups[] = {{BoostKind::Coin, "pickup_coin_", 5},
                               {BoostKind::Health, "pickup_health", 35},
                               {BoostKind::Nitro, "pickup_nitro", 25},
                               {BoostKind::Rocket, "pickup_rocket", 2}};

constexpr float kCoinReach = 0.9f;
constexpr float kCrateReach = 1.3f;
/// Seconds for each unit along the track, so that a wave runs through a line of coins.
constexpr float kCoinWave = 0.03f;

void buildPickup(Object& root, const Pickup& pickup) {
  root.layer = layers::kPickup;
  auto& boosts = root.add<Boosts>();
  boosts.BoostType = pickup.kind;
  boosts.Cost = pickup.amount;
  if (pickup.kind == BoostKind::Coin) {
    root.add<CircleCollider>(kCoinReach).setTrigger();
    root.add<SpriteRenderer>("", props::kPickupOrder);
    root.add<Flipbook>(pickup.sprite, 12.0f, root.position().x * kCoinWave);
    return;
  }
  root.add<CircleCollider>(kCrateReach).setTrigger();
  Object& picture = addSprite(root, pickup.sprite, {}, props::kPickupOrder).object();
  picture.setLocalScale(1.25f);
  Clip hover;
  hover.position(picture, {{0, {0, -0.12f}}, {0.7f, {0, 0.2f}}, {1.4f, {0, -0.12f}}}).looping();
  animate(picture, std::move(hover), Clock::Game);
  addEmitter(root, "twinkle");
}

const Registration registration([] {
  for (const Pickup& pickup : kPickups) {
    const std::string name(BoostsPool::templateName(pickup.kind));
    registerTemplate(name, [&pickup](Object& root) { buildPickup(root, pickup); });
    registerProp(name, Stance::Hovering, [&pickup](Object& root, const PropSite& site) {
      buildPickup(root, pickup);
      root.get<Boosts>()->Cost = site.get("amount", pickup.amount);
    });
  }
});

} // namespace
} // namespace rivet
