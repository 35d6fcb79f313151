/*
 * Registers the products with the platform store, forwards purchases to it and answers price
 * questions, with defaults where the store has no text. Identifiers and default prices come from
 * InAppSettings. Purchase starts the registration itself if that has not happened yet, then hands
 * the store a callback that grants the good and saves.
 */
#include "garage/InAppManager.h"

#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "platform/Store.h"

namespace rivet {
namespace {

struct Notices {
  Event<const std::string&, const std::string&, const std::string&> ordered;
  Event<const std::string&, const std::string&> failed;
};

std::string unlessEmpty(std::string text, std::string fallback) { return text.empty() ? fallback : text; }

} // namespace

InAppManager& InAppManager::instance() { return lastingInstance<InAppManager>("_InAppManager"); }

Event<const std::string&, const std::string&, const std::string&>& InAppManager::OnPurchaseSkuOrderDate() {
  return service<Notices>().ordered;
}

Event<const std::string&, const std::string&>& InAppManager::OnPurchaseError() { return service<Notices>().failed; }

void InAppManager::InitPurchases() {
  isInitializing = true;
  const auto& oneTime = InAppSettings::instance().nonConsumable;
  std::vector<platform::StoreProduct> products;
  // A product counts as one-time when its identifier is in nonConsumable, so the two must be
  // spelled alike.
  for (const std::string& id : GetSKU())
    products.push_back({id, std::ranges::find(oneTime, id) != oneTime.end()});
  platform::store().initialise(products);
}

void InAppManager::CheckToInit() {
  // Either flag stops a second registration, whether the store is still loading or has loaded.
  // InitPurchases itself does not test them.
  if (!isInitializing && !isInitialized)
    InitPurchases();
}

void InAppManager::OnStoreIsLoaded() {
  isInitializing = false;
  isInitialized = true;
}

void InAppManager::Purchase(Kind kind, Action grant) {
  CheckToInit();
  platform::store().purchase(GetSKU(kind), [grant = std::move(grant)] {
    if (grant)
      grant();
    // Saved after the grant, so that what it gave is included; an empty grant still saves.
    ProgressManager::SaveAll();
  });
}

std::string InAppManager::GetSKU(Kind kind) const { return InAppSettings::instance().GetSKU(kind); }

std::vector<std::string> InAppManager::GetSKU() const { return InAppSettings::instance().GetAllSKU(); }

std::string InAppManager::GetPrice(Kind kind) const {
  return unlessEmpty(platform::store().price(GetSKU(kind)).formatted, GetDefaultPrice(kind));
}

std::string InAppManager::GetPriceLocalizedPrice(Kind kind) const {
  return unlessEmpty(platform::store().price(GetSKU(kind)).plain, GetDefaultPrice(kind));
}

std::string InAppManager::GetIsoCurrencyCode(Kind kind) const {
  return unlessEmpty(platform::store().price(GetSKU(kind)).currencyCode, "USD");
}

std::string InAppManager::GetDefaultPrice(Kind kind) const { return InAppSettings::instance().GetDefaultPrice(kind); }

} // namespace rivet
