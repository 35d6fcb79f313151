/*
 * Sells from a content file instead of a real shop. initialise joins the listings with the
 * products the game knows, and price and purchase then look them up by full identifier. Before it
 * has run there are no listings, so prices are blank and purchases end in a warning.
 */
#include "engine/core/Catalogue.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/text/Translations.h"
#include "platform/Store.h"
#include "platform/desktop/ContentFiles.h"
#include "platform/desktop/Screens.h"

#include <map>

namespace rivet::platform {
namespace {

/// "config/store.toml": the listings by the end of the product's identifier, their prices without the sign.
struct StoreFile {
  std::string sign;
  std::string currency;
  std::vector<std::pair<std::string, StoreListing>> listings;
};

StoreFile readStore(const DataNode& file) {
  StoreFile store{file.get<std::string>("sign"), file.get<std::string>("currency"), {}};
  for (const DataNode& entry : file["products"].items())
    store.listings.emplace_back(entry.key(), StoreListing{.title = readTextKey(entry["title"]),
                                                          .picture = readSprite(entry["picture"]),
                                                          .price = entry.get<std::string>("price")});
  file.requireAllRead();
  return store;
}

/// Sells what "config/store.toml" lists, and charges nothing.
class DesktopStore final : public Store {
public:
  void initialise(const std::vector<StoreProduct>& products) override {
    StoreFile file = readStore(DataNode::load("config/store.toml"));
    sign_ = file.sign;
    currencyCode_ = file.currency;
    // A listing "coins" fits a product "game.coins". If two endings fit one product, the later
    // listing overwrites the earlier, and a product that no ending fits stays unsold.
    for (const auto& [ending, listing] : file.listings)
      for (const StoreProduct& product : products)
        if (product.id.ends_with(ending))
          listings_[product.id] = {listing.title, listing.picture, sign_ + listing.price, product.oneTime};
  }

  StorePrice price(const std::string& productId) const override {
    const auto found = listings_.find(productId);
    if (found == listings_.end())
      return {};
    const std::string& formatted = found->second.price;
    // Each stored price starts with the sign, so cutting off the sign's length in bytes leaves the
    // number: "€4.99" loses the three bytes of "€" and gives "4.99".
    return {formatted, formatted.substr(sign_.size()), currencyCode_};
  }

  void purchase(const std::string& productId, Action grant) override {
    const auto found = listings_.find(productId);
    if (found == listings_.end()) {
      logWarning("The store does not sell \"{}\"", productId);
      return;
    }
    // The grant moves into the callback because the sheet stays open after this method returns.
    // Closing the sheet without confirming drops it unused.
    showStoreSheet(found->second, [grant = std::move(grant)](bool confirmed) {
      if (confirmed)
        grant();
    });
  }

private:
  std::map<std::string, StoreListing> listings_;
  std::string sign_;
  std::string currencyCode_;
};

const Registration registration([] {
  registerContentCheck(
      "store", [] { readStoreFile(DataNode::load("config/store.toml")); }, true);
});

} // namespace

void readStoreFile(const DataNode& file) { readStore(file); }

Store& store() { return service<DesktopStore>(); }

} // namespace rivet::platform
