#pragma once

#include "garage/rules/TruckDealer.h"

namespace rivet {

/// The model of the scene "CarSelect", the truck selection as a screen of its own.
class CarSelectModel : public TruckDealer {
public:
  static constexpr const char* kScene = "CarSelect";

  CarSelectModel() : TruckDealer(kTournamentLocation) {}

  void BuyCar(int num);
  /// Makes an owned truck the active one, and tries to buy any other.
  void CarSellected(int num);
  /// Buys the Predator as soon as the player may have it and can pay.
  void CheckAutoBuy();
  static void Back();

  virtual void NoEnoughtCups(int /*need*/, int /*have*/) {}
  virtual void CompleatNemesis(int /*progress*/, int /*max*/) {}
  virtual void ShowCoinsPanel() {}

protected:
  virtual void InitView() {}
  /// The unbroken run of wins from the first level, over the first two locations.
  static int wonStoryLevels();

private:
  void onStart() override;
};

} // namespace rivet
