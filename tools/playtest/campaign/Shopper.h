#pragma once

#include <string>

namespace rivet::playtest {

class Navigator;

/// Spends coins as a sensible player does: on the cheapest improvement first, and on PREDATOR once MONSTRO has them
/// all. It starts and ends on the map.
class Shopper {
public:
  struct Receipt {
    int items = 0;
    int coins = 0;
  };

  explicit Shopper(Navigator& navigator) : navigator_(navigator) {}

  /// Buys what the coins allow, and leaves the better truck chosen.
  Receipt shop();

  /// The active truck's number, its mean upgrade level and its ram parts, as in "0+2.5 r1".
  static std::string outfit();

private:
  Navigator& navigator_;
};

} // namespace rivet::playtest
