#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <optional>

namespace rivet {

class Animator;
class Fortune;
class MapUIView;
class PrizeShow;

/// The wheel's three ways to spin, with their timers, and the payment of its prizes.
class FortuneView final : public Component {
public:
  enum class SpinType { Default, Free, Video, Coins };

  Handle<ui::Button> btnFree, btnVideo, btnBuy;
  /// Each lies over its button while that spin cannot be had.
  Handle<Object> btnFreeStop, btnVideoStop, btnBuyStop;
  Handle<ui::Label> txtFreeText, txtFreeTimer, txtVideoText, txtVideoTimer, txtCoinsText, Freespins;
  Handle<Animator> windowAnimator;
  Handle<PrizeShow> winAnimator;
  Handle<Fortune> fortune;
  int pTicketPrice = 500;

  /// Seconds, or -1 when either spin is ready.
  static int minTimeToFreeOrVideoSpin();
  /// Nothing while the gift for the first social login is still to be taken.
  int ticketPrice() const;

  void Show(MapUIView* frame);
  void Hide();

  void SpinFree();
  void SpinVideo();
  void SpinCoins();

private:
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

  bool maySpin() const;
  void beginSpin(SpinType type);
  Routine turn();
  void spinEnded(int sector);
  void payPrize();
  /// The price is paid by then, so quitting during the spin or the applause must not cost the prize.
  void settleBeforeQuitting();
  void showPrice();
  void Checkout();
  void UpdateTimers();

  Handle<MapUIView> _mapUIView;
  SpinType spinType = SpinType::Default;
  /// The running free spin was a stored one, which leaves the timer alone.
  bool forRealfree = false;
  /// The sector that has won and is not paid yet.
  std::optional<int> owed_;
};

} // namespace rivet
