/*
 * Builds the bar along the top of a garage screen and stores its buttons and labels in the given
 * `ScreenBar`. The places of the two counters are functions of their own, so that the shop's
 * tutorial can lay its copies exactly over the originals.
 */
#include "garage/layout/ScreenBarLayout.h"

#include "app/layout/OpeningKit.h"

namespace rivet {
namespace {

using namespace ui;

void addWheelButton(ScreenBar& bar, Object& strip) {
  bar.btnFortune = imageButton(strip, "btnFortune", right({590, 3}, {196, 66}), "ui_button_blue");
  Object& art = box(bar.btnFortune->object(), "Art", left({6, 4}, {58, 58}));
  image(art, "glow", stretch(-30), "ui_glow", kGold);
  keepTurning(image(art, "Button", stretch(), "icon_wheel").object(), 3);
  bar.fortuneTimer = label(bar.btnFortune->object(), "fortuneTimer", stretch(66, 8, 12, 16), {}, kHeading.sized(24));
}

} // namespace

Place barCoinsPlace() { return topRight({96, 11}, {220, 52}); }

Place barFuelPlace() { return topRight({346, 11}, {150, 52}); }

void buildScreenBar(ScreenBar& bar, Object& screen, const Words& caption) {
  // Made before the strip and outside it, so what goes into the holder lies behind the bar and is
  // not bound to its height.
  bar.wheelHolder = box(screen, "wheel");
  Object& strip = panel(screen, "bar", topBand(0, kScreenBarHeight), "ui_topbar");
  bar.BackButton = iconButton(strip, "BackButton", left({12, 3}, {92, 66}), Tone::Red, "icon_back");
  label(strip, "caption", left({122, 3}, {350, 52}), caption, kTitle.sized(36).left());
  addWheelButton(bar, strip);
  bar.FueLabel = counter(strip, "FueLabel", barFuelPlace(), "icon_fuel");
  // Hung on the counter that holds the fuel label, so it moves and hides together with that
  // counter.
  bar.infinityFuel =
      image(*bar.FueLabel->object().parent(), "infinityFuel", centre({16, 0}, {52, 52}), "icon_infinity").object();
  bar.coinsLabel = counter(strip, "coinsLabel", barCoinsPlace(), "icon_coin");
  bar.AddCoinsButton = iconButton(strip, "AddCoinsButton", right({14, 3}, {72, 66}), Tone::Amber, "icon_plus");
}

} // namespace rivet
