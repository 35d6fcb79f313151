/*
 * Keeps health per part and a running total in `Value`, and turns contact reports into changes of
 * both. `Init` gives each part a capacity and a reporter, whose events arrive in `ChangeHealth`. A
 * hit on one part changes that part, updates its display, destroys it at zero, and then checks
 * whether the whole truck has died. A hit on the whole truck is divided into such hits on the
 * living parts.
 */
#include "vehicle/modules/Car2DHealthModuleBase.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "vehicle/Car2DController.h"
#include "vehicle/ContactReporters.h"

namespace rivet {
namespace {

/// Indices from here on mean the whole truck.
constexpr int kWholeTruck = 250;
constexpr int kHullIndex = 255;

} // namespace

void Car2DHealthModuleBase::Init(PartDisplay _action, const Objects& _dmgcomponents, int _healthactivelev) {
  if (const Car2DController* player = MaxValue == 0 ? Car2DController::racing() : nullptr)
    MaxValue = player->maxHp;
  // Must come before `AddDamageComponent`, which clears `MaxValue` and builds it up again as the
  // total. With a capacity of 100 and three parts, `BaseValue` stays 100 and `MaxValue` ends at
  // 300.
  BaseValue = MaxValue;
  action = std::move(_action);
  AddDamageComponent(_dmgcomponents, _healthactivelev);
  Inited = true;
}

void Car2DHealthModuleBase::AddDamageComponent(const Objects& parts, int lastIndex) {
  ElementHealth.clear();
  MaxValue = Value = 0;
  for (Object* part : parts) {
    if (!part || part->name.empty())
      continue;
    if (part->name == "Hull")
      return addReporter(*part, kHullIndex);
    // Only the last character counts: "Body0" gives 0 and "Front1" gives 1. A name that does not
    // end in a digit falls outside 0 to 9.
    const int index = part->name.back() - '0';
    if (index < 0 || index > lastIndex || part->get<CarComponentDamage>())
      continue;
    if (Collider* collider = part->get<Collider>()) {
      collider->setEnabled(true);
      addReporter(*part, index);
    }
    ElementHealth.resize(std::max(ElementHealth.size(), std::size_t(index) + 1));
    ElementHealth[std::size_t(index)] = {BaseValue, BaseValue};
    Value = MaxValue += BaseValue;
  }
}

void Car2DHealthModuleBase::addReporter(Object& part, int index) {
  auto& reporter = part.add<CarComponentDamage>();
  reporter.Init(index);
  reporter.ElementDamageEvent.add(this, [this](int hit, float magnitude) { ChangeHealth(hit, magnitude); });
}

void Car2DHealthModuleBase::UpdateModuleValue(float hpsetings) {
  MaxValue = 0;
  // Destroyed parts stay destroyed and add nothing to the total: with one of three parts gone, a
  // capacity of 40 gives 80.
  for (auto& part : ElementHealth) {
    if (part) {
      part = {hpsetings, hpsetings};
      MaxValue += hpsetings;
    }
  }
  Value = MaxValue;
}

float Car2DHealthModuleBase::ChangeHealth(float dmg) {
  // Counted once before the loop, since parts may be destroyed during it and the later shares
  // would grow.
  const auto living = std::ranges::count_if(ElementHealth, [](const auto& part) { return part.has_value(); });
  for (int index = 0; living > 0 && index < std::ssize(ElementHealth); ++index)
    ChangeHealth(index, dmg / float(living));
  return Value;
}

void Car2DHealthModuleBase::ChangeHealth(int index, float dmg) {
  if (!Inited || !Enabled)
    return;
  if (index >= kWholeTruck) {
    ChangeHealth(dmg);
    return;
  }
  if (!isLiving(index))
    return;
  ElementInfo& part = *ElementHealth[std::size_t(index)];
  // The total moves by what the part really lost or gained. A part with 30 left that is hit for 50
  // goes to 0, and `Value` drops by 30.
  const float left = std::clamp(part.Value + dmg, 0.0f, part.MaxValue);
  Value += left - std::exchange(part.Value, left);
  // The display comes before the destruction, because an emptied slot is no longer shown; this way
  // it still receives 0 percent.
  CheckElementHealth(index);
  if (left == 0 && dmg < 0)
    DestroyElement(index);
  OnHealthChange();
}

void Car2DHealthModuleBase::OnHealthChange() {
  if (!Inited)
    return;
  if (Value < kDeadBelow && !OnDieEvent.empty()) {
    OnDieEvent();
    Value = 0;
    // Ends all further changes, including the remaining shares of a hit that is still being
    // spread.
    Inited = false;
  }
  OnHealthChangeEvent();
}

void Car2DHealthModuleBase::CheckElementHealth(int index) {
  if (!action || !isLiving(index))
    return;
  // A record without capacity has nothing to show, and must not break the body off.
  if (const ElementInfo& part = *ElementHealth[std::size_t(index)]; part.MaxValue > 0)
    action(index, part.Value / part.MaxValue * 100);
}

void Car2DHealthModuleBase::DestroyElement(int index) {
  if (isLiving(index))
    ElementHealth[std::size_t(index)].reset();
}

bool Car2DHealthModuleBase::wouldDieOf(float damage) const {
  if (!Inited || !Enabled)
    return false;
  // As `ChangeHealth` spreads it: a part cannot lose more than it has, so a truck with one strong part survives
  // what its total alone would not.
  const auto living = std::ranges::count_if(ElementHealth, [](const auto& part) { return part.has_value(); });
  // With parts of 10 and 90, a damage of 100 is 50 each: the first loses 10, the second 50, and 40
  // remain. With no living part nothing is divided.
  float left = Value;
  for (const auto& part : ElementHealth)
    if (part)
      left -= std::min(part->Value, damage / float(living));
  return left < kDeadBelow;
}

bool Car2DHealthModuleBase::isLiving(int index) const {
  return index >= 0 && index < std::ssize(ElementHealth) && ElementHealth[std::size_t(index)];
}

} // namespace rivet
