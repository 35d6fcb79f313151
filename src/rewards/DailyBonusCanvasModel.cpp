/*
 * Drives the daily-bonus window from the state kept by DailyBonus. Switching the window on redraws
 * every day and the button, and runs a countdown while no bonus is due. Collecting claims the
 * bonus, plays the coins and redraws.
 */
#include "rewards/DailyBonusCanvasModel.h"

#include "app/config/PriceConfig.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "map/MapUIView.h"
#include "rewards/DailyBonus.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "rewards/daily/DailyBonusCanvasView.h"

#include <array>

namespace rivet {
namespace {

std::array<int, DailyBonus::kDays> coinsByDay() {
  const PriceConfig::DailyBonus& bonus = PriceConfig::instance().dailyBonus;
  return {bonus.day1, bonus.day2, bonus.day3, bonus.day4, bonus.day5};
}

// With today at 3, days 1 and 2 are collected, day 3 is active if its bonus is due and locked if
// not, and days 4 and 5 are locked.
DailyBonusCanvasView::State stateOf(int day, int today) {
  using enum DailyBonusCanvasView::State;
  if (day < today)
    return collected;
  return day == today && DailyBonus::isAvailable() ? active : locked;
}

} // namespace

DailyBonusCanvasModel* DailyBonusCanvasModel::instance() { return current<DailyBonusCanvasModel>(); }

void DailyBonusCanvasModel::Show() {
  if (DailyBonusCanvasModel* window = instance())
    window->canvas->setActive(true);
  else
    spawn(kTemplate);
}

void DailyBonusCanvasModel::onEnable() {
  current<DailyBonusCanvasModel>() = this;
  refresh();
  view->Show();
}

void DailyBonusCanvasModel::Collect() {
  // An empty result means nothing was due: no coins fly, but the window is still redrawn.
  if (const auto coins = DailyBonus::claim(coinsByDay())) {
    view->prize->playCoins(*coins);
    if (MapUIView* frame = MapUIView::instance())
      frame->showCoins();
  }
  refresh();
}

void DailyBonusCanvasModel::Close() {
  // The canvas goes off in the callback handed to Hide, not right here.
  view->Hide([this] { canvas->setActive(false); });
}

void DailyBonusCanvasModel::refresh() {
  // Read first, because it may reset a lapsed streak and so change whether a bonus is available
  // below.
  const int today = DailyBonus::daysRunning();
  for (int day = 1; const int coins : coinsByDay()) {
    view->SetCurrencyAmountValue(day, coins);
    view->SetState(day, stateOf(day, today));
    ++day;
  }
  view->SetBtnCollectState(DailyBonus::isAvailable());
  // The old countdown is stopped first, so repeated refreshes leave no more than one running.
  countdown_.stop();
  if (!DailyBonus::isAvailable())
    countdown_ = start(countDown());
}

Routine DailyBonusCanvasModel::countDown() {
  while (!DailyBonus::isAvailable()) {
    view->SetTimerText(countdownText(DailyBonus::secondsLeft()));
    co_await nextFrame();
  }
  view->SetBtnCollectState(true);
}

} // namespace rivet
