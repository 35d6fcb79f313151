/*
 * Draws the map's daily-bonus window and leaves the decisions to its caller, which sets each day's
 * state and amount and says whether the button collects or counts down. The setters reach a card
 * through getDay, which turns a day counted from 1 into a cell. Show and Hide run the slide and
 * the fade together, and the backdrop takes taps only once the fade in has ended and until hiding
 * begins.
 */
#include "rewards/daily/DailyBonusCanvasView.h"

#include "app/config/PriceConfig.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "race_ui/GoalTexts.h"
#include "rewards/DailyBonus.h"

#include <fmt/format.h>
#include <stdexcept>

namespace rivet {

std::string dayCaption(int day) { return filledIn(translate("DAY *"), "*", std::to_string(day)); }

ui::Button& DailyBonusCanvasView::backdrop() const { return *animationAlfa->object().get<ui::Button>(); }

void DailyBonusCanvasView::Show() {
  for (int day = 1; day <= DailyBonus::kDays; ++day)
    getDay(day).chekboxText->setText(dayCaption(day));
  // A tap that was meant for the map must not close the window as it appears.
  backdrop().setInteractable(false);
  animationMove->play();
  animationAlfa->play({}, Direction::Forwards, [this] { backdrop().setInteractable(true); });
}

// The backdrop is switched off first, so a second tap on it cannot start another closing. The
// callback belongs to the slide and does not wait for the fade.
void DailyBonusCanvasView::Hide(Action onHidden) {
  backdrop().setInteractable(false);
  animationAlfa->play({}, Direction::Backwards);
  animationMove->play({}, Direction::Backwards, std::move(onHidden));
}

DailyBonusCanvasView::DayCell& DailyBonusCanvasView::getDay(int day) {
  if (day < 1 || day > DailyBonus::kDays)
    throw std::out_of_range(fmt::format("Day {0} not found", day));
  // Listed in day order, so day 3 is cells[2]. The check above relies on kDays being no more than
  // the five entries here.
  DayCell* cells[] = {&day1, &day2, &day3, &day4, &day5};
  return *cells[day - 1];
}

void DailyBonusCanvasView::SetCurrencyAmountValue(int day, int amount) {
  getDay(day).currencyAmountText->setText(
      fmt::format("{0}{1}", PriceConfig::instance().dailyBonus.amountPrefix, amount));
}

void DailyBonusCanvasView::SetState(int day, State state) {
  const DayCell& cell = getDay(day);
  cell.currencyBgImageLocked->setActive(state == State::locked);
  cell.currencyBgImageActive->setActive(state == State::active);
  cell.currencyBgImageCollected->setActive(state == State::collected);
  cell.collectedCheckbox->setActive(state == State::collected);
  // The order must follow State, whose value is the index: locked 0, active 1, collected 2.
  const Color byState[] = {currencyAmountColorUnactive, currencyAmountColorAvailable, currencyAmountColorCollected};
  cell.chekboxText->setColor(byState[int(state)]);
  cell.currencyAmountText->setColor(byState[int(state)]);
}

void DailyBonusCanvasView::SetBtnCollectState(bool available) {
  collectButtonCollectText->setActive(available);
  buttonCollect->setInteractable(available);
  collectButtonTimer->object().setActive(!available);
}

void DailyBonusCanvasView::SetTimerText(std::string text) { collectButtonTimer->setText(std::move(text)); }

} // namespace rivet
