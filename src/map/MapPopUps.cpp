#include "map/MapPopUps.h"

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "rewards/RateUs.h"
#include "rewards/prompts/RateUsDoubleWindow.h"

#include <algorithm>

namespace rivet {
namespace {

/// The map fades in before anything opens over it.
constexpr double kSettleSeconds = 0.5;
/// What the prompt is asked with; it does not read it.
constexpr int kRatingStars = 5;

} // namespace

MapPopUps* MapPopUps::instance() { return current<MapPopUps>(); }

void MapPopUps::onCreate() {
  current<MapPopUps>() = this;
  start_ = world().time.realNow();
}

void MapPopUps::request(Turn turn, Opener open) {
  MapPopUps* queue = instance();
  if (!queue) {
    open();
    return;
  }
  // Stable, so that two of one turn keep the order they came in.
  const auto after = std::ranges::upper_bound(queue->pending_, turn, {}, &Request::turn);
  queue->pending_.insert(after, {turn, std::move(open)});
}

void MapPopUps::requestRating() {
  request(Turn::Rating, [] {
    RateUs::RateApp(kRatingStars);
    const RateUsDoubleWindow* prompt = findComponent<RateUsDoubleWindow>();
    return prompt ? Handle(&prompt->object()) : Handle<Object>();
  });
}

/// While one of its windows is open, or one that the player opened is.
bool MapPopUps::waiting() const { return (open_ && open_->live()) || progress().settings().OpenWindow; }

void MapPopUps::onUpdate() {
  if (world().time.realNow() - start_ < kSettleSeconds || pending_.empty() || waiting())
    return;
  const Opener open = std::move(pending_.front().open);
  pending_.erase(pending_.begin());
  open_ = open();
}

} // namespace rivet
