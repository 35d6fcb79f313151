#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace rivet {

class Fortune;

/// One prize of the wheel.
class FortuneSector final : public Component {
public:
  enum class SectorType { Coins, Fuel, Discount };

  /// The `amount` of the discount sector, in per cent.
  static constexpr int kDiscount = 20;

  Handle<Fortune> fortune;
  /// The first lights the sector when it wins.
  std::vector<Handle<Object>> imageToActivate{nullptr};
  SectorType sectorType = SectorType::Coins;
  int amount = 0;

  bool isDiscount() const { return sectorType == SectorType::Discount && amount == kDiscount; }
  void light(bool lit) const;
  /// For a discount that the player has no use for: swaps the face "1" for the face "2".
  void turnIntoCoins(int coins);
};

} // namespace rivet
