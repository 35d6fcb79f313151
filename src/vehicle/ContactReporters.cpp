/*
 * Passes contacts on parts and wheels to subscribers, and turns a part's contact into a loss of
 * health.
 */
#include "vehicle/ContactReporters.h"

#include "app/ProgressManager.h"

namespace rivet {
namespace {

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
  // A contact at speed 20 reports 20 / 5 = -4 as a change, or about -6.7 in the tournament
  // location, where the divisor is 3.
  ElementDamageEvent(_index, -contact.relativeSpeed() / speedPerDamage());
  CollisEvent(contact, false);
}

float CarComponentDamage::speedPerDamage() const {
  return progress().levels().active_pack == kTournamentLocation ? kTournamentSpeedPerDamage : kSpeedPerDamage;
}

void WheelComponent::onContactStay(const Contact& contact) {
  for (std::size_t point = 0; point < contact.points.size(); ++point)
    WheelCollisEvent(contact, true);
}

} // namespace rivet
