#pragma once

#include "engine/core/Component.h"
#include "garage/shop/ShopWindowModel.h"

#include <optional>

namespace rivet {

/// Opens the coins-and-fuel window without a screen behind it.
class mockLogicShop final : public Component {
public:
  void ShowCoinsPanel() { open(true); }
  void ShowFuelPanel() { open(false); }

private:
  void onStart() override { start(loadWindow()); }
  void onUpdate() override;
  Routine loadWindow();
  void open(bool isCoins);

  std::optional<ShopWindowModel> model;
};

} // namespace rivet
