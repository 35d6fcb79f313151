/*
 * Plays the result panel as a chain of routines: the two stars in turn, each paying one followed
 * by its count onto the total, then the collected and kill coins together with the rest of the
 * total. Awaited routines hold up the next step, while started ones run side by side.
 */
#include "race_ui/ResultView.h"

#include "app/Audio.h"
#include "app/Utilities.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

constexpr double kStarSeconds = 1;
constexpr double kCountSeconds = 0.01;

} // namespace

Routine ResultView::ShowResultView(bool first, bool missionWin, int firstPlaceCoins, int missionCoins, int collCoins,
                                   int enemiesCoins) {
  co_await endOfFrame();
  object().setActive(true);
  co_await award(0, first, firstPlaceCoins, 0);
  co_await award(1, missionWin, missionCoins, firstPlaceCoins);
  const int prizes = firstPlaceCoins + missionCoins;
  // These three run at once; the total goes on from the prizes already counted with the stars.
  start(SetCoins(0, collCoins, collectedCoins, kWhite));
  start(SetCoins(0, enemiesCoins, headBounty, kWhite));
  start(SetCoins(prizes, prizes + collCoins + enemiesCoins, total, kWhite));
}

Routine ResultView::award(int star, bool won, int coins, int totalBefore) {
  // A prize won in an earlier race pays 0, so its star is shown without the celebration.
  if (coins > 0) {
    co_await SetStars(star, coins);
    co_await SetCoins(totalBefore, totalBefore + coins, total, kWhite);
  } else {
    stars.at(std::size_t(star))->setActive(won);
    starsCoins.at(std::size_t(star))->object().setActive(false);
  }
}

Routine ResultView::SetStars(int star, int coins) {
  const auto index = std::size_t(star);
  Audio::Play("game_finish_stars");
  if (!stars.at(index))
    co_return;
  stars[index]->setActive(true);
  particles[index]->setActive(true);
  Utilities::RunActor(stars[index]->get<ClipPlayer>(), true);
  start(SetCoins(0, coins, starsCoins[index], ui::kGold));
  co_await waitRealSeconds(kStarSeconds);
}

Routine ResultView::SetCoins(int prev, int target, Handle<ui::Label> label, Color colour) {
  // The step follows the target, not the distance: with 50 steps, 900 to 1000 goes by 20 in five
  // ticks.
  const int step = std::max(1, target / countSteps);
  const Audio::Started sound = Audio::Play("game_finish_scoring", 1);
  label->setColor(colour);
  for (; prev < target; prev += step) {
    label->setNumber(prev);
    co_await waitRealSeconds(kCountSeconds);
  }
  // Written apart from the loop, which stops short of the target and does not run at all when
  // there is nothing to count.
  label->setNumber(target);
  if (sound)
    Audio::Stop(*sound);
}

} // namespace rivet
