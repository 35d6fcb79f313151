#pragma once

#include "engine/core/Event.h"
#include "vehicle/modules/ModuleInterfaces.h"

#include <optional>

namespace rivet {

/// A truck's health, split over its damageable parts. A negative change hurts and a positive one heals.
class Car2DHealthModuleBase : public Tracked, public IHealthModule {
public:
  using OnDieDelegate = Event<>;
  using OnHealthChangeDelegate = Event<>;

  struct ElementInfo {
    float Value = 0;
    float MaxValue = 0;
  };

  /// While cleared, every change is ignored.
  bool Enabled = false;
  /// Before `Init`, the capacity that each part is to get; then the total.
  float MaxValue = 0;
  float Value = 0;
  /// Raised once. Without a listener the truck does not die.
  OnDieDelegate OnDieEvent;
  OnHealthChangeDelegate OnHealthChangeEvent;
  PartDisplay action;
  float BaseValue = 0;
  /// Set up, and alive.
  bool Inited = false;
  /// By part index. A destroyed part's slot is empty.
  std::vector<std::optional<ElementInfo>> ElementHealth;

  /// A part's name ends in its index, which is at most `_healthactivelev`, and the parts come in that order.
  /// A part that already reports its contacts is skipped. One named "Hull" stands for the whole truck and ends the
  /// list.
  void Init(PartDisplay _action, const Objects& _dmgcomponents, int _healthactivelev) override;
  /// Gives every part this capacity, and fills it.
  void UpdateModuleValue(float hpsetings) override;
  /// By a percentage of the total capacity.
  void IncreaseHealth(float addhealth) override { ChangeHealth(MaxValue / 100 * addhealth); }
  /// Spread evenly over the living parts. Returns the new total.
  float ChangeHealth(float dmg);
  void ChangeHealth(int index, float dmg);
  virtual void OnHealthChange();
  void CheckElementHealth(int index);
  void DestroyElement(int index);
  void ExplosionActivator() { OnDieEvent(); }

  /// Whether it is alive and losing that much, spread over the living parts, would end it.
  bool wouldDieOf(float damage) const;

private:
  void AddDamageComponent(const Objects& parts, int lastIndex);
  void addReporter(Object& part, int index);
  bool isLiving(int index) const;
};

} // namespace rivet
