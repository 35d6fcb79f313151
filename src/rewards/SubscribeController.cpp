/*
 * Pays coins for the first visit to each of three pages and opens the page. pages() ties a page's
 * saved flag to its prize, button, check mark and label, so the other methods treat all three
 * alike. onEnable hooks up the buttons, visit pays, saves and opens the link, and the saved flags
 * decide what is shown. The animator's flag tells whether the panel is open.
 */
#include "rewards/SubscribeController.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "map/MapUIView.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "services/AnalyticsManager.h"
#include "services/Links.h"

namespace rivet {
namespace {

/// The browser has come up by then, so the player finds the change on returning.
constexpr double kVisitSeconds = 1.5;

} // namespace

struct SubscribeController::Page {
  const char* name;
  Link link;
  // Names a member of the settings and holds no value itself: paid() looks it up on each call, so
  // a copied Page still reads and writes the live flag.
  bool ProgressManager::Settings::*flag;
  int coins;
  Handle<ui::Button> button;
  Handle<Object> check;
  Handle<ui::Label> prizeText;

  bool& paid() const { return progress().settings().*flag; }

  void showState() const {
    check->setActive(paid());
    button->object().setActive(!paid());
  }
};

std::array<SubscribeController::Page, 3> SubscribeController::pages() {
  using Settings = ProgressManager::Settings;
  return {{
      {"youtube", Link::VideoChannel, &Settings::SubsYouTube, PrizeYouTube, _btnYouTube, _checkYouTube,
       _textPrizeYouTube},
      {"facebook", Link::SocialPage, &Settings::SubsFaceBook, PrizeFaceBook, _btnFaceBook, _checkFaceBook,
       _textPrizeFaceBook},
      {"instagram", Link::PhotoPage, &Settings::SubsInstagram, PrizeInstagram, _btnInstagram, _checkInstagram,
       _textPrizeInstagram},
  }};
}

void SubscribeController::addTo(MapUIView& frame) {
  spawn(kTemplate, frame._objParrentFortune, [&frame](Object& root) {
    auto& panel = *root.get<SubscribeController>();
    // onEnable uses _btnShow without a check, so it has to be set before the panel is enabled.
    panel._mapUI = frame;
    panel._btnShow = frame._btnSocial;
  });
}

void SubscribeController::onEnable() {
  _gameObj->setActive(false);
  showFrameButton();
  _btnShow->onClick.add(this, &SubscribeController::show);
  _btnClose->onClick.add(this, [this] {
    Audio::PlayAsync("btn_push");
    close();
  });
  for (const Page& page : pages()) {
    page.prizeText->setNumber(page.coins);
    page.showState();
    // The lambda keeps its own copy of the page, because the array from pages() is gone after the
    // loop.
    page.button->onClick.add(this, [this, page] { visit(page); });
  }
}

void SubscribeController::onUpdate() {
  // close() clears the flag, so this fires once for each opening.
  if (_anim->flag(ui::kOnFlag) && !progress().settings().OpenWindow)
    close();
}

void SubscribeController::onDisable() {
  for (ui::Button* button : {_btnShow, _btnClose, _btnYouTube, _btnFaceBook, _btnInstagram})
    if (button)
      button->onClick.remove(this);
}

void SubscribeController::show() {
  _mapUI->ShowFollowUS();
  Audio::Play("screen_on");
  _gameObj->setActive(true);
  _anim->setFlag(ui::kOnFlag, true);
}

void SubscribeController::close() {
  _mapUI->Hide();
  _anim->setFlag(ui::kOnFlag, false);
}

void SubscribeController::visit(const Page& page) {
  Audio::PlayAsync("btn_push");
  // The exchange sets the flag and returns its old value, so a second press pays nothing but still
  // opens the page. Saving comes last, when both flag and coins have changed.
  if (!std::exchange(page.paid(), true)) {
    payCoins(page.coins, _mapUI);
    ProgressManager::SaveAll();
    showFrameButton();
    after(waitRealSeconds(kVisitSeconds), [this, coins = page.coins] {
      Audio::Play("shop_coins_added");
      // The panel may have been closed during the wait; then the sound plays without the show.
      if (_anim->flag(ui::kOnFlag))
        prize->playCoins(coins);
    });
  }
  AnalyticsManager::LogEvent("subscribed", "subscribed", page.name);
  openLink(page.link);
  after(waitRealSeconds(kVisitSeconds), [page] { page.showState(); });
}

void SubscribeController::showFrameButton() {
  _btnShow->object().setActive(!std::ranges::all_of(pages(), &Page::paid));
}

} // namespace rivet
