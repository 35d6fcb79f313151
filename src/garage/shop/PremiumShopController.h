#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <string>
#include <vector>

namespace rivet {

class Animator;
class MapUIView;
class PremiumShopItem;

/// One row of the premium shop.
class PremiumShopItemLine final : public Component {
public:
  Handle<PremiumShopItem> Item1, Item2, Item3;

  /// Shares its width among the first so many cells, and hides the rest.
  void setCellCount(int count);
};

/// The shop for coins, fuel and special offers, on the root of the template "pane_premiumShop".
/// It closes whenever `OpenWindow` is clear, so set that in the frame that calls `Show`.
class PremiumShopController final : public Component {
public:
  static constexpr float kRowHeight = 220;
  enum Tab { kCoinsTab = 1, kFuelTab, kSpecialTab };

  /// The pattern of all rows.
  Handle<PremiumShopItemLine> _itemLine;
  Handle<ui::Button> _btnCoinCategory, _btnFuelCategory, _btnSpecialCategory;
  Handle<Animator> _animCoinCategoryAnimator, _animFuelCategoryAnimator, _animSpecialCategoryAnimator;
  Handle<ui::ScrollView> _scrScrollRect;
  Handle<Animator> _animGlobalAnimator;
  std::string _icoCoin, _icoFuel;

  MapUIView* mapUIView() const;

  void Show(MapUIView* mapUI, bool isFuel);
  void Hide();
  void AnimatorBtnsController(int tab);
  void ClickCategory(int row);

  // Each marks the cells of goods that the player has.
  void BuyedInfinity();
  void BuyedStartPack();
  void BuyedMegaPack();
  void BuyedAlien();
  void BuyedDragon();
  void markBought();

private:
  using Cells = std::vector<Handle<PremiumShopItem>>;

  void onCreate() override;
  void onUpdate() override;

  void bindTab(ui::Button& button, Tab tab, int firstRow);
  Cells addRows(int rows, int cellsInRow);
  void fillCoins();
  void fillFuel();
  void fillSpecials();
  void markSpecial(std::size_t position, bool bought);
  void scrollToTop();
  void setTabsInteractable(bool interactable);
  float offsetOfRow(int row) const;
  Routine scrollTo(float target);

  Cells itemsCoin, itemsFuel, itemsSpecial;
  Handle<MapUIView> _mapUIView;
  int lastKlicButton = kCoinsTab;
  /// The seconds that a scroll to a category takes.
  float timers = 0.2f;
  int CountLineCoins = 0;
  int CountLineFuel = 0;
  int CountLineSpecial = 0;
  int idCoinVideo = -1;
  int idFuelVideo = -1;
  RunningRoutine scrolling_;
};

} // namespace rivet
