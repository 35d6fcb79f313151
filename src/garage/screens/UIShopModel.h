#pragma once

#include "garage/rules/Workshop.h"

namespace rivet {

/// The model of the scene "Shop", the active truck's garage as a screen of its own.
class UIShopModel : public Workshop {
public:
  static constexpr const char* kScene = "Shop";

  /// Pays for the race, once however often it is called, and starts it.
  void OnPlayBtnClick();
  static void Back();
  static void CheckUpgradesAchievements();

  virtual void ShowCoinsPanel(bool /*isCoins*/) {}
  /// Here it only saves.
  virtual void RefreshStats();

protected:
  virtual void InitView() {}

private:
  void onStart() override;
  void showChange() override { RefreshStats(); }
  void offerCoins() override { ShowCoinsPanel(true); }
  const char* decalSound() const override { return "shop_painting"; }

  void setOff();
  Routine StartRace();
};

} // namespace rivet
