#pragma once

#include "engine/core/Component.h"
#include "garage/InAppSettings.h"

namespace rivet {

/// Sells every premium good and gives the shops their price texts. What a purchase gives is up to the caller.
class InAppManager : public Component {
public:
  using Kind = InAppSettings::Purchases;

  struct InAppPrice {
    std::string purchase;
    std::string price;
  };

  static InAppManager& instance();

  /// With the product, the order and the date, and with two texts; for stores that report them.
  static Event<const std::string&, const std::string&, const std::string&>& OnPurchaseSkuOrderDate();
  static Event<const std::string&, const std::string&>& OnPurchaseError();

  /// These record the state and gate nothing.
  bool isInitializing = false;
  bool isInitialized = false;

  /// Registers the products with the store.
  void InitPurchases();
  void CheckToInit();
  void OnStoreIsLoaded();

  /// `grant` runs once if the purchase is confirmed, and the progress is then saved. It never runs for one that is
  /// cancelled, nor once the scene that asked for it has been replaced.
  void Purchase(Kind kind, Action grant);

  std::string GetSKU(Kind kind) const;
  std::vector<std::string> GetSKU() const;

  // The store's answers, such as "$0.99", "0.99" and "USD". Until it has one: the default price, and "USD".
  std::string GetPrice(Kind kind) const;
  std::string GetPriceLocalizedPrice(Kind kind) const;
  std::string GetIsoCurrencyCode(Kind kind) const;

  std::string GetDefaultPrice(Kind kind) const;
  virtual std::string getOfflinePrice(Kind kind) const { return GetDefaultPrice(kind); }
  /// The store's prices are not kept between runs.
  void SaveOfflinePrices() const {}
};

} // namespace rivet
