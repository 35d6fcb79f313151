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

  void SetCoins(int coins) const;
  /// With unlimited fuel the sign shows instead.
  void SetFuel(std::string fuel) const;
  /// Both, from the store.
  void showBalances() const;
  /// Keeps the wheel's button counting down to the next spin. It never ends.
  Routine countDownToSpin() const;
};

} // namespace rivet
