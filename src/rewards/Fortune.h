#pragma once

#include "app/BackKey.h"
#include "rewards/wheel/FortuneBase.h"

#include <string_view>

namespace rivet {

class FortuneSector;
class FortuneView;
class LocalizationObjectReferences;
class MapUIView;

/// The wheel-of-fortune window. It is made for each showing, and closes once `Settings::OpenWindow` is clear.
class Fortune final : public FortuneBase, public BackKeyPanel {
public:
  static constexpr const char* kTemplate = "pane_wheelOfFortune";
  /// The stamp of the moment at which the truck discount was won.
  static constexpr std::string_view kDiscountKey = "DiscountCars";
  /// What the discount sector pays to a player who has no use for it.
  static constexpr int kCoinsForDiscount = 1500;

  std::vector<Handle<FortuneSector>> sectors;
  Handle<FortuneView> fortuneView;
  /// Runs after each spin, and on closing.
  Action callbackSpinEnded;

  /// Set `Settings::OpenWindow` first. The frame may be null.
  static void Show(Action callback, Object* parent, MapUIView* frame);
  /// Ignored while the wheel is busy.
  void Hide();
  static void CloseAndDestroy();
  /// From the press that starts a spin until its prize is paid.
  static bool isBusy();
  /// Null without a window.
  static LocalizationObjectReferences* GetFortuneLolization();

  static bool DiscountCarsIsAvailable();
  /// Negative when it has run out or was never won.
  static int DiscountCarsSecondsAvailable();

  /// The first draw ever avoids the smallest prizes.
  int getRandomSector() override;

  Rank backKeyRank() const override { return Rank::Wheel; }
  bool takeBackKey() override;

private:
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override { OnSpinEnded.remove(this); }
  void dropUselessPrizes();
  void markWinner(int sector);

  RunningRoutine closing_;
};

} // namespace rivet
