#pragma once

#include "garage/rules/TruckDealer.h"

namespace rivet {

/// The model of the map's truck selection.
class CarSelectNewController : public TruckDealer {
public:
  CarSelectNewController() : TruckDealer(kLocationCount) {}

  void AutoInit() { loadPrices(); }
  /// Buys the Predator as soon as the player may have it and can pay.
  void CheckAutoBuy();

protected:
  virtual void InitView() {}

private:
  void onStart() override;
};

} // namespace rivet
