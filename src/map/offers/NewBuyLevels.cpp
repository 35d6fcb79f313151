/*
 * Opens a window that sells either one location or all of them. Show remembers the location, binds
 * the buttons and fills in both prices; a completed purchase has the level gallery open what was
 * bought and then hides the window. The gallery is looked up on enabling, which must happen before
 * a purchase completes.
 */
#include "map/offers/NewBuyLevels.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "map/levels/LevelGalleryModel.h"
#include "race_ui/RacePictures.h"

namespace rivet {
namespace {

using Purchases = InAppSettings::Purchases;

void showPrice(Purchases kind, ui::Label& price, ui::Label& code) {
  price.setText(InAppManager::instance().GetPriceLocalizedPrice(kind));
  code.setText(InAppManager::instance().GetIsoCurrencyCode(kind));
}

} // namespace

void NewBuyLevels::onEnable() { _levelGalleryModel = findComponent<LevelGalleryModel>(); }

void NewBuyLevels::Show(int loc) {
  location = loc;
  _animGlobal->setFlag(ui::kOnFlag, true);
  progress().settings().OpenWindow = true;
  _btnClose->setOnClick(this, &NewBuyLevels::Hide);
  _btnByuLocation->setOnClick(this, &NewBuyLevels::ByuLoc);
  _btnByuAllLocation->setOnClick(this, &NewBuyLevels::ByuAllLoc);
  showPrice(Purchases::OpenAllLevelsAnd, *_txtPriceAll, *_txtCodeAll);
  showPrice(InAppSettings::locationKind(loc), *_txtPriceLocation, *_txtCodeLocation);
  locationName->setKey(locationNameKey(loc));
  showLocationPicture(locationPictures, loc);
}

void NewBuyLevels::Hide() {
  _animGlobal->setFlag(ui::kOnFlag, false);
  progress().settings().OpenWindow = false;
}

void NewBuyLevels::ByuLoc() {
  // The purchase may complete after Show has been called for another location, so the callback
  // keeps its own copy of the one that was paid for.
  InAppManager::instance().Purchase(InAppSettings::locationKind(location), [this, bought = location] {
    _levelGalleryModel->OpenLocation(bought);
    Hide();
  });
}

void NewBuyLevels::ByuAllLoc() {
  Audio::PlayAsync("btn_push");
  InAppManager::instance().Purchase(Purchases::OpenAllLevelsAnd, [this] {
    _levelGalleryModel->OpenAll();
    Hide();
  });
}

} // namespace rivet
