/*
 * Emits dust where a wheel touches the ground: six puffs at once on a hard landing, and single
 * ones spaced by the distance rolled. Both contact callbacks go through puff, which ignores other
 * surfaces and creates the wheel's emitter on first use.
 */
#include "race/effects/WheelDust.h"

#include "app/Layers.h"
#include "app/ProgressManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "race/effects/layout/Emitters.h"
#include "race/track/Location.h"

namespace rivet {
namespace {

constexpr float kSlowest = 4;
constexpr float kPuffGap = 0.8f;
constexpr float kHardLanding = 9;
constexpr int kLandingPuffs = 6;
constexpr int kBehindWater = -20;
/// In the ground's own colour it would not show against it.
constexpr float kPaleness = 0.4f;

/// Saves every wheel from reading its location's file.
class DustColors {
public:
  Color of(int location) {
    // Stores the new number while comparing the old one, so a repeated location loads nothing.
    if (std::exchange(location_, location) != location)
      color_ = lerpClamped(Location::load(location).dust, kWhite, kPaleness);
    return color_;
  }

private:
  int location_ = 0;
  Color color_;
};

} // namespace

void WheelDust::onContactBegin(const Contact& contact) {
  if (std::abs(glm::dot(contact.relativeVelocity, contact.normal)) > kHardLanding)
    puff(contact, kLandingPuffs);
}

void WheelDust::onContactStay(const Contact& contact) {
  if (contact.relativeSpeed() < kSlowest)
    return;
  distance_ += contact.relativeSpeed() * world().time.delta();
  // At 12 units per second and steps of 0.02 seconds, a call adds 0.24, so the fourth one puffs
  // and the excess of 0.16 is dropped.
  if (distance_ >= kPuffGap) {
    distance_ = 0;
    puff(contact, 1);
  }
}

void WheelDust::puff(const Contact& contact, int count) {
  if (contact.otherObject.layer != layers::kGround || contact.points.empty())
    return;
  if (!dust_) {
    dust_ = addEmitterAt(object(), "wheel_dust");
    dust_->sortingLayer = SortingLayer::Ground;
    dust_->order = kBehindWater;
    dust_->color = service<DustColors>().of(progress().levels().active_pack);
  }
  dust_->object().setPosition(contact.points.front());
  // The emitter is a child of the wheel and would otherwise turn with it.
  dust_->object().setAngle(0);
  dust_->emit(count);
}

} // namespace rivet
