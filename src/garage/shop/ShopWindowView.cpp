/*
 * Draws the coins-and-fuel window and forwards its clicks to the controller given to Init. Opening
 * picks a tab, and showTab swaps the contents before that tab's offers are filled in. onUpdate
 * keeps the fuel count, the refill and the waits between videos current. Video rewards are the
 * exception to the forwarding: the view pays them itself and then has the controller redraw and
 * notify.
 */
#include "garage/shop/ShopWindowView.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/Utilities.h"
#include "app/config/PriceConfig.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "garage/shop/ShopWindowModel.h"
#include "map/ConfigFormap.h"
#include "map/VideoAllowance.h"
#include "map/widgets/ItemRestorFuel.h"

namespace rivet {
namespace {

// Slot 1 holds the video and slot 4 unlimited fuel, so only these slots take a price and an amount
// from the fuel lists, under the same index.
constexpr std::array<std::size_t, 3> kFuelPacks{0, 2, 3};

// Used for both the label and the payment, so that the player gets the amount shown.
int coinVideoReward() {
  return ConfigFormap::instance().currency.CollCoinZaREclamu * coinVideoMultiplier(kTournamentLocation);
}

void placeTab(ui::Button& tab, ClipPlayer& beckoning, bool open, float x, Color color) {
  tab.object().setLocalPosition({x, tab.object().localPosition().y});
  tab.face->color = color;
  if (open) {
    // A stopped clip may leave the icon scaled partway, so the scale is set back to 1.
    beckoning.stop();
    beckoning.object().setLocalScale(1);
  } else {
    beckoning.play();
  }
}

void showAllowance(VideoAllowance allowance, ui::Button& button, Object& caption, ui::Label& timer) {
  const bool available = allowance.available();
  button.setInteractable(available);
  caption.setActive(available);
  timer.object().setActive(!available);
  if (!available)
    timer.setText(allowance.countdown());
}

} // namespace

void ShopWindowView::Init(IShopWindowController& owner) {
  controller = &owner;
  _mainPanel->setActive(false);
  _showGetCoinsBtn->setOnClick(this, [this] { controller->OnCoinsButtonClick(); });
  _showGetFuelBtn->setOnClick(this, [this] { controller->OnFuelButtonClick(); });
  _showCoinsFuelNewButton->setOnClick(
      this, [this] { isCoins ? controller->OnFuelButtonClick() : controller->OnCoinsButtonClick(); });
  _closeBtn->setOnClick(this, [this] { controller->OnCloseButtonClick(); });
  _closeVideoWindowBtn->setOnClick(this, [this] { controller->OnCloseVideoWindowButtonClick(); });
  bindOffers();
}

void ShopWindowView::bindOffers() {
  // Names are copied now, so renaming a button later does not change what it buys. The video and
  // unlimited slots are bound here too and get their own handlers below, which is why those calls
  // come last.
  for (ui::Button* button : _buyCoinsBtns)
    button->setOnClick(this, [this, name = button->object().name] { controller->OnBuyCoinsClick(name); });
  for (ui::Button* button : _buyFuelBtns)
    button->setOnClick(this, [this, name = button->object().name] { controller->OnBuyFuelClick(name); });
  _buyCoinsBtns[kCoinVideo]->setOnClick(this, [this] { askForVideo(VideoState::Coins); });
  _buyFuelBtns[kFuelVideo]->setOnClick(this, [this] { askForVideo(VideoState::Fuel); });
  _buyFuelBtns[kUnlimitedFuel]->setOnClick(this, [this] { controller->OnBuyInfinityFuelClick(); });
}

void ShopWindowView::ShowMainPanel(bool isEnergyFull, int currency, bool isCoinsPanel) {
  Audio::PlayAsync("screen_on");
  // Choosing the tab also activates the panel, so it comes before the animation.
  isCoinsPanel ? ShowCoins() : ShowFuel(isEnergyFull);
  _mainPanel->get<ui::Group>()->takesInput = true;
  Utilities::RunActor(opening, true);
  RefreshCoinsText(currency);
}

void ShopWindowView::HideMainPanel() {
  Audio::Play("screen_off");
  _restoreFuel = false;
  // Input goes off at once, but the panel stays active until the closing animation ends.
  _mainPanel->get<ui::Group>()->takesInput = false;
  Utilities::RunActor(opening, false, [this] { _mainPanel->setActive(false); });
}

bool ShopWindowView::takeBackKey() {
  if (!_mainPanel->active())
    return false;
  // An active panel that takes no input is already closing: the key is still used up, but the
  // closing is not started again.
  if (_mainPanel->get<ui::Group>()->takesInput)
    HideMainPanel();
  return true;
}

void ShopWindowView::ShowCoins() {
  showTab(true);
  _restoreFuel = false;
  showCoinOffers();
}

void ShopWindowView::ShowFuel(bool isFull) {
  showTab(false);
  SetFirstFuelItem(isFull);
  _fuelValues[kFuelVideo]->setNumber(ConfigFormap::instance().currency.CollFuelZaREclamu);
  _buyFuelBtns[kUnlimitedFuel]->label->setText(
      InAppManager::instance().GetPrice(InAppSettings::Purchases::UnlimitedFuel));
}

void ShopWindowView::showTab(bool coins) {
  isCoins = coins;
  _mainPanel->setActive(true);
  _getCoinsContent->setActive(coins);
  _getFuelContent->setActive(!coins);
  goFuel->setActive(coins);
  goCoins->setActive(!coins);
  // With the default positions, opening the coins tab puts it at 554 and the fuel tab at 460;
  // opening the fuel tab swaps the two.
  placeTab(*_showGetCoinsBtn, *_tweenIcons[0], coins, coins ? _coinsBtnPosX : _pressCoinsBtnPosX,
           coins ? Pressed : Original);
  placeTab(*_showGetFuelBtn, *_tweenIcons[1], !coins, coins ? _pressFuelBtnPosX : _fuelBtnPosX,
           coins ? Original : Pressed);
}

void ShopWindowView::showCoinOffers() {
  const auto& packs = PriceConfig::instance().currency;
  _currencyPacksBenefits[2]->setText(packs.coinsPack3Benefit);
  _currencyPacksBenefits[3]->setText(packs.coinsPack4Benefit);
  _currencyPacksBenefits[4]->setText(packs.coinsPack5Benefit);
  _currencyPacksAmount[kCoinVideo]->setNumber(coinVideoReward());
  for (int tier = 1; tier <= ShopWindowModel::kCoinTiers; ++tier) {
    const auto kind = InAppSettings::Purchases(tier - 1);
    // Slot 0 is the video, so tier 1 fills slot 1 and is priced as product 0.
    _currencyPacksAmount[std::size_t(tier)]->setNumber(ShopWindowModel::coinsOfTier(tier));
    _buyCoinsBtns[std::size_t(tier)]->label->setText(InAppManager::instance().GetPrice(kind));
  }
}

void ShopWindowView::SetFirstFuelItem(bool isFull) {
  _restoreFuel = !isFull;
  // onUpdate stops setting the fill once _restoreFuel is clear, so it is set to full here.
  if (isFull)
    _jerrycanFill->fillAmount = 1;
  RefreshFuelItems();
}

void ShopWindowView::RefreshFuelItems() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  _buyFuelBtns[0]->object().setActive(!_restoreFuel);
  _fuelTimerBtn->object().setActive(_restoreFuel);
  for (std::size_t pack : kFuelPacks) {
    _buyFuelBtns[pack]->label->setNumber(fuel.Prices().at(pack));
    _fuelValues[pack]->setNumber(fuel.Values().at(pack));
  }
  if (progress().game().isInfinite)
    SetFuelsButtonActive(false);
}

void ShopWindowView::SetFuelsButtonActive(bool active) {
  for (ui::Button* button : _buyFuelBtns) {
    // Its state follows the video allowance, which onUpdate applies, and unlimited fuel does not
    // block it.
    if (button == _buyFuelBtns[kFuelVideo])
      continue;
    button->setInteractable(active);
    for (ui::Image* image : button->object().findAllInChildren<ui::Image>(Search::All)) {
      const Color lit = image->object().name == "backdrop" ? FuelActiveBtnColor : kWhite;
      // Each image keeps its own alpha, so one at 0.5 stays at 0.5 in either state.
      image->color = (active ? lit : FuelInActiveBtnColor).withAlpha(image->color.a);
    }
  }
}

void ShopWindowView::RefreshFuelText(std::string text) { _fuelText->setText(std::move(text)); }

void ShopWindowView::RefreshCoinsText(int coins) { _coinsText->setNumber(coins); }

void ShopWindowView::SetVideoWindow(bool shown) { _videoWindow->setActive(shown); }

void ShopWindowView::onUpdate() {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  if (_restoreFuel) {
    _fuelTimerBtn->label->setText(fuel.FuelTimer);
    _jerrycanFill->fillAmount = ItemRestorFuel::refillShare();
    // SetFirstFuelItem clears _restoreFuel, so this switch back to the pack runs once per refill.
    if (ItemRestorFuel::isTankFull())
      SetFirstFuelItem(true);
  }
  RefreshFuelText(progress().game().isInfinite ? kUnlimitedSign : std::to_string(fuel.Energy()));
  showAllowance(VideoAllowance::coins(), *_buyCoinsBtns[kCoinVideo], *CoinsVideoTextObj, *CoinsVideoTimerObj);
  showAllowance(VideoAllowance::fuel(), *_buyFuelBtns[kFuelVideo], *FuelVideoTextObj, *FuelVideoTimerObj);
}

void ShopWindowView::askForVideo(VideoState kind) {
  videoState = kind;
  const char* placement = kind == VideoState::Coins ? "free_coin" : "free_fuel";
  GameManager::ShowOstrelleVideo(placement, false, [view = Handle(this)](bool watched) {
    if (watched && view)
      view->payForVideo();
  });
}

void ShopWindowView::payForVideo() {
  // Taking the state and clearing it in one step means that a repeated answer pays nothing. The
  // reward goes in before the controller is told, because its methods only redraw the balance and
  // notify.
  const VideoState kind = std::exchange(videoState, VideoState::Default);
  if (kind == VideoState::Fuel) {
    rewardFuelVideo(ConfigFormap::instance().currency.CollFuelZaREclamu);
    controller->AddFuelForVideo();
  } else if (kind == VideoState::Coins) {
    rewardCoinVideo(coinVideoReward());
    controller->AddCoinsForVideo();
  }
}

} // namespace rivet
