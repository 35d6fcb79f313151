#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace rivet::platform {

struct StoreProduct {
  std::string id;
  bool oneTime = false;
};

/// All empty until the store is ready, and for a product that it does not sell.
struct StorePrice {
  /// "$0.99", "0.99" and "USD".
  std::string formatted, plain, currencyCode;
};

class Store {
public:
  virtual ~Store() = default;

  virtual void initialise(const std::vector<StoreProduct>& products) = 0;
  virtual StorePrice price(const std::string& productId) const = 0;
  /// `grant` runs exactly once when the purchase is confirmed, and never when it fails or is cancelled.
  virtual void purchase(const std::string& productId, Action grant) = 0;
};

Store& store();

} // namespace rivet::platform
