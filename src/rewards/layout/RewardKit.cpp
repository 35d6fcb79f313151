/*
 * Builds two shared pieces: a short animated prize show and the frame of a screen apart from the
 * map. The show is a stack of pictures driven by one clip, and it stays invisible until that clip
 * plays. The side screen has a top bar whose coin and fuel counters follow the real balances,
 * checked on each update.
 */
#include "rewards/layout/RewardKit.h"

#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/layout/OpeningKit.h"
#include "engine/animation/ClipPlayer.h"
#include "map/layout/MapKit.h"
#include "rewards/PrizeShow.h"

namespace rivet {
namespace {

using namespace ui;

constexpr float kShowSeconds = 1.7f;
// Kept even so that far and near sparkles alternate all the way round. With 13, the last one
// (index 12) and the first would both be far.
constexpr int kSparkles = 14;

class Balances final : public Component {
public:
  Balances(Label& coins, Label& fuel) : coins_(coins.object().add<Ticker>()), fuel_(fuel.object().add<Ticker>()) {}

private:
  void onUpdate() override {
    tick(*coins_, shownCoins_, progress().game().currency);
    tick(*fuel_, shownFuel_, GameEnergyLogic::instance().Energy());
  }

  static void tick(Ticker& ticker, int& shown, int balance) {
    // Stores the new balance and compares the old one in a single step, so the ticker is told just
    // once per change.
    if (std::exchange(shown, balance) != balance)
      ticker.show(balance);
  }

  Handle<Ticker> coins_;
  Handle<Ticker> fuel_;
  // No balance is expected to be -1, so the first update shows even a balance of 0.
  int shownCoins_ = -1;
  int shownFuel_ = -1;
};

void addSparkles(Object& root, Clip& clip) {
  for (int i = 0; i < kSparkles; ++i) {
    const bool far = i % 2 == 0;
    Object& sparkle = image(root, "sparkle", sized(Vec2(far ? 64 : 44)), "ui_sparkle", far ? kGold : kWhite).object();
    // Spreads the sparkles evenly over the circle. Number 7 goes to 360 * 7 / 14 = 180 degrees
    // and, being odd, stops at 200.
    const Vec2 end = direction(360.0f * float(i) / kSparkles) * (far ? 270.0f : 200.0f);
    clip.position(sparkle, {{0, {0, 0}}, {1, end, Ease::Out}}).scale(sparkle, {{0.7f, 1}, {1.3f, 0}});
  }
}

} // namespace

PrizeShow& addPrizeShow(Object& parent, std::string name, Vec2 offset) {
  Object& root = box(parent, std::move(name), centre(offset, {400, 400}));
  // Hides the whole show until the clip raises the alpha of this group.
  root.add<Group>().alpha = 0;
  image(root, "shade", sized({900, 900}), "ui_glow", Color::hex(0x080b14));
  Object& rays = image(root, "rays", sized({620, 620}), "ui_rays", kGold).object();
  image(root, "glow", sized({400, 400}), "ui_glow", kGold.withAlpha(0.8f));

  Clip clip;
  addSparkles(root, clip);
  auto& show = root.add<PrizeShow>();
  Object& prize = box(root, "prize");
  show.picture = image(prize, "picture", centre({0, 40}, {300, 240}), "shop_coins_1");
  Object& ribbon = image(prize, "ribbon", centre({0, -116}, {360, 92}), "ui_ribbon").object();
  show.caption = label(ribbon, "caption", stretch(56, 6, 56, 22), verbatim(""), kTitle.sized(52).coloured(kGold));

  // Fades in by 0.12 seconds, holds until 1.5 and is gone at 1.7. All keys must be added before
  // the clip is moved into the player below.
  addFade(clip, root, {{0, 0}, {0.12f, 1}, {kShowSeconds - 0.2f, 1}, {kShowSeconds, 0}})
      .scale(prize, {{0, 0.2f}, {0.4f, 1, Ease::OutBack}})
      .angle(rays, {{0, 0}, {kShowSeconds, -50, Ease::Linear}});
  show.player = root.add<ClipPlayer>().addClip(PrizeShow::kClip, std::move(clip));
  return show;
}

SideScreen addSideScreen(Object& scene, std::string name, const Words& caption) {
  Object& root = canvas(scene, std::move(name));
  backdrop(root);
  Object& body = box(root, "body", stretch(0, kTopBarHeight, 0, 0));
  Object& bar = panel(root, "bar", topBand(0, kTopBarHeight), "ui_topbar");
  Button& exit = iconButton(bar, "Exit", left({14, 3}, {96, 64}), Tone::Red, "icon_back");
  exit.key = Key::Escape;
  exit.action = [] { GameManager::instance().LoadLevel(kMapScene, true); };
  label(bar, "caption", left({130, 3}, {620, 56}), caption, kTitle.sized(36).left());
  Label& coins = counter(bar, "coins", right({20, 3}, {200, 48}), "icon_coin");
  bar.add<Balances>(coins, counter(bar, "fuel", right({250, 3}, {150, 48}), "icon_fuel"));
  return {root, body, exit};
}

} // namespace rivet
