/*
 * Lays the catalogue out as one scrolling list of coins, fuel and special offers, with a tab for
 * each. onCreate counts the rows, copies the pattern line for them and fills the cells; Show fills
 * again what may have changed and lights the on flag, and Hide clears it. While the window is
 * open, the scroll offset decides each frame which tab is lit, and a tab's press only moves the
 * list. The shared OpenWindow flag closes the window from outside, as onUpdate hides it once the
 * flag is clear.
 */
#include "garage/shop/PremiumShopController.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "garage/rules/Goods.h"
#include "garage/shop/PremiumShopConfig.h"
#include "garage/shop/PremiumShopItem.h"
#include "map/MapUIView.h"
#include "map/VideoAllowance.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

constexpr int kCellsInRow = 3;
constexpr int kSpecialsInRow = 2;
constexpr int kRowsInView = 2;
/// The last tab lights up this far before the end of the list.
constexpr float kEndSlack = 10;
// The jump to the fuel rows waits this long after the window is shown.
constexpr double kFuelJumpSeconds = 0.1;

// These are places in the catalogue's SpecialOffer list. Reordering that list without this one
// would mark the wrong offers as bought.
enum SpecialCell : std::size_t { kStartPackCell, kMegaPackCell, kAlienCell, kDragonCell };

// Rounds up, so that a part-filled row counts: 7 cells in rows of 3 give (7 + 2) / 3 = 3 rows.
int rowsFor(std::size_t cells, int cellsInRow) { return (int(cells) + cellsInRow - 1) / cellsInRow; }

/// Shows an entry of the catalogue in each cell from `first` on, and puts the spare cells away.
void fillCells(const std::vector<Handle<PremiumShopItem>>& cells, std::size_t first, std::size_t entries,
               void (PremiumShopItem::*show)(int)) {
  for (std::size_t entry = 0; first + entry < cells.size(); ++entry) {
    PremiumShopItem& cell = *cells[first + entry];
    if (entry < entries)
      (cell.*show)(int(entry));
    else
      cell.object().setActive(false);
  }
}

/// -1 when no item has the flag.
template <class Items, class Flag> int cellWith(const Items& items, Flag flag, int firstCell) {
  // The result is a place among the cells, not in the catalogue: a flag on entry 2 with firstCell
  // 1 gives cell 3.
  const auto found = std::ranges::find(items, true, flag);
  return found == items.end() ? -1 : firstCell + int(found - items.begin());
}

} // namespace

MapUIView* PremiumShopController::mapUIView() const { return _mapUIView; }

void PremiumShopController::onCreate() {
  const auto& catalogue = PremiumShopConfig::instance();
  CountLineCoins = rowsFor(catalogue.Coins.size(), kCellsInRow);
  // The extra cell is the recharge cell, which has no entry in the catalogue.
  CountLineFuel = rowsFor(catalogue.Fuel.size() + 1, kCellsInRow);
  CountLineSpecial = rowsFor(catalogue.SpecialOffer.size(), kSpecialsInRow);
  bindTab(*_btnCoinCategory, kCoinsTab, 0);
  bindTab(*_btnFuelCategory, kFuelTab, CountLineCoins);
  bindTab(*_btnSpecialCategory, kSpecialTab, CountLineCoins + CountLineFuel);

  itemsCoin = addRows(CountLineCoins, kCellsInRow);
  itemsFuel = addRows(CountLineFuel, kCellsInRow);
  itemsSpecial = addRows(CountLineSpecial, kSpecialsInRow);
  // The pattern is hidden only once the copies have been taken, so they are made from a line that
  // is still on.
  _itemLine->object().setActive(false);
  fillCoins();
  fillFuel();
  fillSpecials();
  markBought();
  scrollToTop();
}

void PremiumShopController::bindTab(ui::Button& button, Tab tab, int firstRow) {
  button.setOnClick(this, [this, tab, firstRow] {
    Audio::PlayAsync("btn_push");
    // lastKlicButton also follows the scrolling, so pressing the tab that is already lit makes the
    // sound and moves nothing.
    if (lastKlicButton == tab)
      return;
    AnimatorBtnsController(tab);
    ClickCategory(firstRow);
  });
}

PremiumShopController::Cells PremiumShopController::addRows(int rows, int cellsInRow) {
  Cells cells;
  const Object& pattern = _itemLine->object();
  for (int row = 0; row < rows; ++row) {
    auto& line = *pattern.copy(*pattern.parent()).get<PremiumShopItemLine>();
    line.setCellCount(cellsInRow);
    for (PremiumShopItem* cell : {line.Item1, line.Item2, line.Item3}) {
      cell->_premiumShopController = this;
      // setCellCount has switched off the places beyond the row's count. Leaving them out here
      // keeps the list free of gaps, so an entry's number leads straight to its cell.
      if (cell->object().active())
        cells.push_back(cell);
    }
  }
  return cells;
}

void PremiumShopItemLine::setCellCount(int count) {
  // Each cell takes an equal part of the row's width: a half for two cells, a third for three.
  const float share = 1.0f / float(count);
  int place = 0;
  for (PremiumShopItem* cell : {Item1, Item2, Item3}) {
    cell->object().setActive(place < count);
    cell->object().get<ui::Box>()->place.anchorMax.x = share;
    ++place;
  }
}

void PremiumShopController::fillCoins() {
  const auto& items = PremiumShopConfig::instance().Coins;
  fillCells(itemsCoin, 0, items.size(), &PremiumShopItem::showCoins);
  idCoinVideo = cellWith(items, &PremiumShopConfig::PremiumCoin::Video, 0);
}

void PremiumShopController::fillFuel() {
  const auto& items = PremiumShopConfig::instance().Fuel;
  // The first cell keeps its frame, but its own content makes way for the recharge display, which
  // is spawned beside it. The catalogue's fuel therefore starts at cell 1.
  Object& firstContent = *itemsFuel.front()->_item;
  firstContent.setActive(false);
  spawn("shopItm_fuelRecharge", firstContent.parent());
  fillCells(itemsFuel, 1, items.size(), &PremiumShopItem::showFuel);
  idFuelVideo = cellWith(items, &PremiumShopConfig::PremiumFuel::Video, 1);
}

void PremiumShopController::fillSpecials() {
  fillCells(itemsSpecial, 0, PremiumShopConfig::instance().SpecialOffer.size(), &PremiumShopItem::showSpecial);
}

void PremiumShopController::Show(MapUIView* mapUI, bool isFuel) {
  Audio::PlayAsync("screen_on");
  progress().settings().OpenShopPremium = true;
  _mapUIView = mapUI;
  _mapUIView->hidebtnvideo();
  _animGlobalAnimator->setFlag(ui::kOnFlag, true);
  scrollToTop();
  // Has to come after scrollToTop, which stops whatever scrolling_ holds and returns to the first
  // row.
  if (isFuel)
    scrolling_ = after(waitRealSeconds(kFuelJumpSeconds), [this] {
      AnimatorBtnsController(kFuelTab);
      _scrScrollRect->setOffset(offsetOfRow(CountLineCoins));
    });

  // Since the last visit a location may have opened, and the discount have come or gone.
  fillCoins();
  fillSpecials();
  for (PremiumShopItem* cell : itemsFuel)
    cell->showStorePrice();
  // Has to follow the filling above, which draws the cells as goods for sale.
  markBought();
}

void PremiumShopController::Hide() {
  // onUpdate calls this every frame while no window is open, so the flag lets the closing steps
  // run once per visit. It also means that Show has already set _mapUIView, which the next line
  // needs.
  if (!_animGlobalAnimator->flag(ui::kOnFlag))
    return;
  _mapUIView->start(_mapUIView->delayOpenGarage());
  _animGlobalAnimator->setFlag(ui::kOnFlag, false);
  progress().settings().OpenShopPremium = false;
}

void PremiumShopController::onUpdate() {
  if (!progress().settings().OpenWindow)
    Hide();

  const float offset = _scrScrollRect->offset();
  const int firstSpecialRow = CountLineCoins + CountLineFuel;
  // With two rows to each category and two in view, the list ends at an offset of 4 rows. Special
  // lights up from 10 units before that, Fuel from 2 rows, and Coins below that.
  if (offset >= offsetOfRow(firstSpecialRow + CountLineSpecial) - kEndSlack)
    AnimatorBtnsController(kSpecialTab);
  else
    AnimatorBtnsController(offset >= float(firstSpecialRow - kRowsInView) * kRowHeight ? kFuelTab : kCoinsTab);

  if (idCoinVideo >= 0)
    itemsCoin[std::size_t(idCoinVideo)]->showAllowance(VideoAllowance::coins());
  // With unlimited fuel the fuel cells are marked as bought, so the video's allowance is no longer
  // drawn over that mark.
  if (idFuelVideo >= 0 && !progress().game().isInfinite)
    itemsFuel[std::size_t(idFuelVideo)]->showAllowance(VideoAllowance::fuel());
}

void PremiumShopController::AnimatorBtnsController(int tab) {
  lastKlicButton = tab;
  _animCoinCategoryAnimator->setFlag(ui::kOnFlag, tab == kCoinsTab);
  _animFuelCategoryAnimator->setFlag(ui::kOnFlag, tab == kFuelTab);
  _animSpecialCategoryAnimator->setFlag(ui::kOnFlag, tab == kSpecialTab);
}

void PremiumShopController::ClickCategory(int row) {
  // Stops the earlier scroll first, or two routines would set the offset in turn.
  scrolling_.stop();
  scrolling_ = start(scrollTo(offsetOfRow(row)));
}

float PremiumShopController::offsetOfRow(int row) const {
  // Stops at the last offset that still fills the view: of 6 rows with 2 in view, row 5 gives the
  // offset of row 4.
  return float(std::min(row, CountLineCoins + CountLineFuel + CountLineSpecial - kRowsInView)) * kRowHeight;
}

Routine PremiumShopController::scrollTo(float target) {
  // The tabs stay locked until the move ends. A routine stopped halfway never reaches the line
  // that unlocks them, which is why scrollToTop unlocks them itself.
  setTabsInteractable(false);
  const float from = _scrScrollRect->offset();
  const auto move = [this, from, target](float done) { _scrScrollRect->setOffset(std::lerp(from, target, done)); };
  co_await tween(timers, Ease::Linear, Clock::Real, move);
  setTabsInteractable(true);
}

void PremiumShopController::scrollToTop() {
  scrolling_.stop();
  AnimatorBtnsController(kCoinsTab);
  _scrScrollRect->setOffset(0);
  setTabsInteractable(true);
}

void PremiumShopController::setTabsInteractable(bool interactable) {
  for (ui::Button* tab : {_btnCoinCategory, _btnFuelCategory, _btnSpecialCategory})
    tab->setInteractable(interactable);
}

void PremiumShopController::markBought() {
  BuyedInfinity();
  BuyedStartPack();
  BuyedMegaPack();
  BuyedAlien();
  BuyedDragon();
}

// Unlimited fuel leaves nothing more to buy here, so the mark goes on the whole fuel list, the
// recharge cell included.
void PremiumShopController::BuyedInfinity() {
  if (progress().game().isInfinite)
    for (PremiumShopItem* cell : itemsFuel)
      cell->markBought();
}

// Having the contents is what counts: the Rhino and unlimited fuel together mark the pack, as long
// as BuyStartPack is clear.
void PremiumShopController::BuyedStartPack() {
  markSpecial(kStartPackCell,
              ownsTruck(kRhinoTruck) && progress().game().isInfinite && !progress().settings().BuyStartPack);
}

void PremiumShopController::BuyedMegaPack() {
  markSpecial(kMegaPackCell, ownsTruck(kAlienTruck) && ownsTruck(kDragonTruck) && !progress().settings().BuyMegaPack);
}

void PremiumShopController::BuyedAlien() { markSpecial(kAlienCell, ownsTruck(kAlienTruck)); }

void PremiumShopController::BuyedDragon() { markSpecial(kDragonCell, ownsTruck(kDragonTruck)); }

void PremiumShopController::markSpecial(std::size_t position, bool bought) {
  // A catalogue with fewer offers has no cell at the later places, and those are passed over. This
  // only sets marks; an offer that is not bought keeps the look that fillSpecials gave it.
  if (bought && position < itemsSpecial.size())
    itemsSpecial[position]->markBought();
}

} // namespace rivet
