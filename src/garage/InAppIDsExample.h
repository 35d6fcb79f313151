#pragma once

#include "platform/ServiceSettings.h"

#include <array>

namespace rivet {

/// The smallest catalogue that a store needs: a pattern for a new game. The shops use InAppSettings.
struct InAppIDsExample {
  enum class Purchases { Moneytier1, Moneytier2, Moneytier3, Moneytier4, OpenAllLevels, CarForRealMoney };

  static std::string GetSKU(Purchases kind) {
    constexpr std::array tails{".qrx.coinstier1", ".qrx.coinstier2",    ".qrx.coinstier3",
                               ".qrx.coinstier4", ".qrx.openalllevels", ".qrx.car"};
    return platform::serviceSettings().identity.studioPrefix + tails.at(std::size_t(kind));
  }

  static std::string GetDefaultPrice(Purchases kind) {
    constexpr std::array prices{"$0.99", "$1.99", "$2.99", "$4.99", "$4.99", "$4.99"};
    return prices.at(std::size_t(kind));
  }
};

} // namespace rivet
