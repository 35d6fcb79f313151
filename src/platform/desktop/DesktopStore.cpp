#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Store.h"
#include "platform/desktop/Screens.h"

#include <map>

namespace rivet::platform {
namespace {

/// Sells what "config/store.toml" lists, and charges nothing.
class DesktopStore final : public Store {
public:
  void initialise(const std::vector<StoreProduct>& products) override {
    const DataNode file = DataNode::load("config/store.toml");
    sign_ = file.get<std::string>("sign");
    currencyCode_ = file.get<std::string>("currency");
    for (const DataNode& entry : file["products"].items())
      for (const StoreProduct& product : products)
        if (product.id.ends_with(entry.key()))
          listings_[product.id] = {entry.get<std::string>("title"), entry.get<std::string>("picture"),
                                   sign_ + entry.get<std::string>("price"), product.oneTime};
  }

  StorePrice price(const std::string& productId) const override {
    const auto found = listings_.find(productId);
    if (found == listings_.end())
      return {};
    const std::string& formatted = found->second.price;
    return {formatted, formatted.substr(sign_.size()), currencyCode_};
  }

  void purchase(const std::string& productId, Action grant) override {
    const auto found = listings_.find(productId);
    if (found == listings_.end()) {
      logWarning("The store does not sell \"{}\"", productId);
      return;
    }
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

} // namespace

Store& store() { return service<DesktopStore>(); }

} // namespace rivet::platform
