/*
 * Runs a daily-bonus window that opens by itself when a bonus is due, counts down while none is,
 * and pays out on collecting. Opening and collecting both restart showWaiting, which repaints the
 * cards, keeps the countdown going and ends in showDue. The window moves through
 * PlayDailyBonusAnim alone, where open_ holds the last direction that was accepted.
 */
#include "rewards/daily/DailyBonusView.h"

#include "app/Audio.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/DailyBonus.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "rewards/daily/DailyBonusCanvasView.h"

#include <fmt/format.h>

namespace rivet {
namespace {

constexpr float kOpeningDelay = 1.5f;
constexpr double kBackdropLingers = 0.5;

} // namespace

void DailyBonusView::onCreate() {
  // Each label needs an amount: at() throws if there are more labels than entries in coinsToAdd.
  for (std::size_t i = 0; i < labels.size(); ++i)
    labels[i]->setText(fmt::format("+{}", coinsToAdd.at(i)));
  if (DailyBonus::isAvailable())
    start(openAfterAWhile());
}

Routine DailyBonusView::openAfterAWhile() {
  for (float waited = 0; waited <= kOpeningDelay; waited += kFrameSeconds)
    co_await nextStep();
  open();
}

void DailyBonusView::Show() {
  if (auto* view = findComponent<DailyBonusView>(Search::All)) {
    view->object().setActive(true);
    view->open();
  }
}

void DailyBonusView::open() {
  // The earlier countdown is stopped first, so that two loops do not write to the button at once.
  waiting_.stop();
  waiting_ = start(showWaiting());
  PlayDailyBonusAnim(true);
}

void DailyBonusView::CollectDB() {
  // When claim returns nothing, no prize is shown, but the restart below still repaints the cards.
  if (const auto coins = DailyBonus::claim(coinsToAdd))
    prize->playCoins(*coins);
  waiting_.stop();
  waiting_ = start(showWaiting());
}

Routine DailyBonusView::showWaiting() {
  // This comes first because it may find the streak broken, which moves the time of the next bonus.
  showDays(false);
  collectButton->setInteractable(false);
  while (!DailyBonus::isAvailable()) {
    collectButton->label->setText(countdownText(DailyBonus::secondsLeft()));
    co_await waitSeconds(1);
  }
  showDue();
}

void DailyBonusView::showDue() {
  showDays(true);
  collectButton->setInteractable(true);
  collectButton->label->setKey("COLLECT");
  // Closing does not stop the countdown, so this reopens a closed window when the time is up. If
  // it is already open, nothing happens.
  PlayDailyBonusAnim(true);
}

void DailyBonusView::showDays(bool due) {
  struct Look {
    const char* card;
    const char* mark;
    Color text, day;
  };
  const Look earlier{"db_yellow", "db_checkpoint_yellow", textYellow, dayYellow};
  const Look current{"db_green", "db_checkpoint_green", textGreen, dayGreen};
  const Look later{"db_violet", due ? "db_checkpoint_green" : "db_checkpoint_violet", textViolet, dayViolet};

  const int today = DailyBonus::daysRunning();
  for (int day = 1; const Handle<Object>& card : buttons) {
    // If daysRunning() gives 3 and a bonus is due, days 1 and 2 are yellow, day 3 is green, and 4
    // and 5 are violet. While waiting, day 3 is violet too.
    const Look& look = day < today ? earlier : day == today && due ? current : later;
    card->get<ui::Image>()->setSprite(look.card);
    Object& mark = *card->child("checkPoint");
    mark.get<ui::Image>()->setSprite(look.mark);
    mark.setActive(day < today);
    card->child("checkLabel")->get<ui::Label>()->setColor(look.day);
    card->child("label")->get<ui::Label>()->setColor(look.text);
    ++day;
  }
}

void DailyBonusView::PlayDailyBonusAnim(bool forwards) {
  // The order matters: while the clip plays, the exchange is skipped, so the request is dropped
  // and open_ keeps its value. Otherwise open_ is updated, and a repeated request ends here.
  if (DailyBonusAnim->playing() || std::exchange(open_, forwards) == forwards)
    return;
  for (int day = 1; const auto& caption : days)
    caption->setText(dayCaption(day++));
  if (forwards) {
    black->setActive(true);
    Audio::PlayAsync("screen_on", 1);
  } else {
    Audio::Play("screen_off");
    // open_ is read when the wait is over, so a window reopened in the meantime keeps its
    // backdrop.
    after(waitSeconds(kBackdropLingers), [this] { black->setActive(open_); });
  }
  const Direction direction = forwards ? Direction::Forwards : Direction::Backwards;
  DailyBonusAnim->play({}, direction);
  TransperentAnim->play({}, direction);
}

} // namespace rivet
