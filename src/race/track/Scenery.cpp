/*
 * Walks along the track from left to right and stands a sprite wherever the ground is even and
 * free. Decorations go first and details second, through one Scatterer whose random numbers run
 * on, so a change to the first pass also changes the second. The seed is the finish's x, which
 * makes the result repeatable for a track. Pieces are not added to `occupied_`, so details may
 * stand among decorations.
 */
#include "race/track/Scenery.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "race/track/Location.h"
#include "race/track/Track.h"

namespace rivet {
namespace {

struct Scatter {
  // Measured from a piece's right edge to the centre of the next try.
  float leastGap, greatestGap;
  /// How much the ground under a piece may vary. It stands at the lowest point, so that no corner floats.
  float unevenness;
  /// Kept between it and a prop, so that a driver can tell what he will hit.
  float clearance;
  int order;
};

constexpr Scatter kDecorations{5, 17, 0.9f, 4, 0};
constexpr Scatter kDetails{3, 10, 0.45f, 1, 1};
constexpr float kGateReach = 6;
/// Nothing stands this near to a step of this height.
constexpr float kLedge = 2;
/// The share of a sprite's width that rests on the ground.
constexpr float kFootprint = 0.75f;

class Scatterer {
public:
  Scatterer(Object& parent, const Track& track, std::span<const float> occupied)
      : parent_(parent), track_(track), occupied_(occupied.begin(), occupied.end()),
        random_(std::uint64_t(track.finish.x)) {
    // isFree searches by bisection, and the positions come in the order of placement.
    std::ranges::sort(occupied_);
  }

  void scatter(const std::vector<std::string>& names, const Scatter& rule, Color tint) {
    std::vector<std::string> bag;
    // A rejected spot moves on by 1 and keeps the sprite, but draws a new scale. After a piece
    // with a reach of 2 and a gap of 5, the next try is 8 further on, the loop's own step
    // included.
    for (float x = track_.ground.minX() + rule.leastGap; !names.empty() && x < track_.end.x; ++x) {
      // Every name is used once before the bag is filled again. A sprite that cannot be found ends
      // the pass.
      if (bag.empty())
        bag = shuffled(names);
      const Sprite* sprite = spriteNamed(bag.back());
      if (!sprite)
        return;
      const float scale = random_.between(0.9f, 1.15f);
      const float reach = sprite->size().x * scale / 2;
      const Rect under = track_.ground.boundsBetween(x - reach * kFootprint, x + reach * kFootprint);
      const Rect around = track_.ground.boundsBetween(x - reach - kLedge, x + reach + kLedge);
      if (under.size().y > rule.unevenness || around.size().y > kLedge || !isFree(x, reach, rule.clearance))
        continue;
      SpriteRenderer& piece = addSprite(parent_, sprite->name, {x, under.min.y}, rule.order, SortingLayer::Decor_Near);
      piece.color = tint;
      piece.object().setLocalScale(scale);
      bag.pop_back();
      x += reach + random_.between(rule.leastGap, rule.greatestGap);
    }
  }

private:
  std::vector<std::string> shuffled(std::vector<std::string> names) {
    // A Fisher-Yates shuffle: each entry changes places with one at or before its own index.
    for (int i = int(names.size()) - 1; i > 0; --i)
      std::swap(names[i], names[random_.integer(0, i + 1)]);
    return names;
  }

  bool isFree(float x, float reach, float clearance) const {
    const auto inHollow = [&](const Track::Section& section) {
      return section.hollow != Track::Hollow::None && x + reach > section.from.x && x - reach < section.to.x;
    };
    // The first prop that is not too far left. As they are sorted, it alone decides: for x 50,
    // reach 2 and clearance 4, a prop from 44 to 56 blocks the spot.
    const auto prop = std::ranges::lower_bound(occupied_, x - reach - clearance);
    // The start gate is at x 0.
    return std::min(std::abs(x), std::abs(x - track_.finish.x)) > kGateReach + reach &&
           (prop == occupied_.end() || *prop > x + reach + clearance) &&
           std::ranges::none_of(track_.sections, inHollow);
  }

  Object& parent_;
  const Track& track_;
  std::vector<float> occupied_;
  Random random_;
};

} // namespace

void scatterScenery(Object& parent, const Track& track, const Location& location, std::span<const float> occupied) {
  Scatterer scatterer(parent, track, occupied);
  scatterer.scatter(location.decorations, kDecorations, location.decorationTint);
  scatterer.scatter(location.details, kDetails, location.decorationTint);
}

} // namespace rivet
