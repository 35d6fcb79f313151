#include "vehicle/ContactReporters.h"

#include "app/ProgressManager.h"

namespace rivet {
namespace {

/// The closing speed that costs one point of health.
constexpr float kSpeedPerDamage = 5;
constexpr float kTournamentSpeedPerDamage = 3;

} // namespace

void CarComponentDamage::Init(int i) {
  _index = i;
  _isInit = true;
}

void CarComponentDamage::onContactBegin(const Contact& contact) {
  if (!_isInit || ElementDamageEvent.empty())
    return;
  const bool tournament = progress().levels().active_pack == kTournamentLocation;
  ElementDamageEvent(_index, -contact.relativeSpeed() / (tournament ? kTournamentSpeedPerDamage : kSpeedPerDamage));
  CollisEvent(contact, false);
}

void WheelComponent::onContactStay(const Contact& contact) {
  for (std::size_t point = 0; point < contact.points.size(); ++point)
    WheelCollisEvent(contact, true);
}

} // namespace rivet
