#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <string>

namespace rivet {

class ClipPlayer;
class PrizeShow;

/// The five day cards and the collect button of the map's daily-bonus window.
class DailyBonusCanvasView final : public Component {
public:
  enum class State { locked, active, collected };

  struct DayCell {
    Handle<Object> collectedCheckbox;
    Handle<ui::Label> chekboxText, currencyAmountText;
    Handle<Object> currencyBgImageLocked, currencyBgImageActive, currencyBgImageCollected;
  };

  Color currencyAmountColorUnactive, currencyAmountColorAvailable, currencyAmountColorCollected;
  DayCell day1, day2, day3, day4, day5;
  Handle<ui::Label> collectButtonTimer;
  Handle<Object> collectButtonCollectText;
  Handle<ui::Button> buttonCollect, buttonClose;
  Handle<ClipPlayer> animationMove;
  /// Its object is the backdrop, which is a button too.
  Handle<ClipPlayer> animationAlfa;
  Handle<PrizeShow> prize;

  void Show();
  void Hide(Action onHidden);

  /// Days run from 1 to 5; any other throws.
  DayCell& getDay(int day);
  void SetCurrencyAmountValue(int day, int amount);
  void SetState(int day, State state);
  void SetBtnCollectState(bool available);
  void SetTimerText(std::string text);

private:
  ui::Button& backdrop() const;
};

/// "Day 3".
std::string dayCaption(int day);

} // namespace rivet
