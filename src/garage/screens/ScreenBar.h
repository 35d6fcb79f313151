#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <string>

namespace rivet {

/// The controls along the top of the garage's full screens.
struct ScreenBar {
  Handle<ui::Button> BackButton, AddCoinsButton;
  Handle<ui::Label> coinsLabel, FueLabel;
  Handle<Object> infinityFuel;
  Handle<ui::Button> btnFortune;
  Handle<ui::Label> fortuneTimer;
  /// Between the screen's body and the bar.
  Handle<Object> wheelHolder;

  /// Starts the wheel's button. The back button closes an open wheel before it does `leave`.
  void startBar(Component& screen, Action leave, Action refresh) const;

  void SetCoins(int coins) const;
  /// With unlimited fuel the sign shows instead.
  void SetFuel(std::string fuel) const;
  /// Both, from the store.
  void showBalances() const;

private:
  /// Keeps the wheel's button counting down to the next spin. It never ends.
  Routine countDownToSpin() const;
};

} // namespace rivet
