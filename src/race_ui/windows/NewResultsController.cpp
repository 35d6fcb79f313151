/*
 * Shows how a race ended and counts up its coins. ShowResutl sets the buttons, the caption and the
 * place at once, then starts ResultsAnimation, which counts the two coin sums, their total and the
 * trophy bonuses one after another. The steps share `total`, the figure the total label is heading
 * for, and each bonus is counted on from it. `counting_` holds the running animation, so that
 * coins from a video can wait for its end. The coins are only displayed here, not credited.
 */
#include "race_ui/windows/NewResultsController.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/language/interfacesLocalizator.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Kit.h"
#include "race/LevelBooster.h"
#include "race_ui/GoalTexts.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/display/NumberCarPosition.h"

#include <fmt/format.h>

namespace rivet {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr double kTrophySeconds = 0.5;
// The button's first state is held for 2.7 seconds, and every later one for 3.2.
constexpr double kFirstPulseSeconds = 2.7;
constexpr double kPulseSeconds = 3.2;
constexpr Color kVictoryColor{2, 2, 0, 1};
constexpr Color kDefeatColor{2, 2, 2, 1};
/// Gold, silver, bronze, then iron ones for the crowded races.
constexpr int kMedals = 6;

bool inChallenge() { return progress().settings().chalengesStart; }

/// A challenge shows no trophies, so their sounds stay away too.
void playTrophySound(std::string_view name) {
  if (!inChallenge())
    Audio::Play(name);
}

} // namespace

void NewResultsController::ShowResutl(const RaceResult& result, int _currentLocation) {
  const int level = progress().levels().active_level;
  progress().settings().OpenWindow = false;
  showButtons(_currentLocation);
  // The booster's offer goes by the level, which a last place on a level won before does not lose.
  if (result.levelStaysWon())
    LevelBooster::LevelWin(_currentLocation, level);
  else
    LevelBooster::LevelLose(_currentLocation, level);

  Levels->setText(filledIn(translate("LEVEL 1 - 36"), "*", levelLabel(_currentLocation, level)));
  ResultWindow->setActive(true);
  SetCaption(result.victory());
  showPlace(result);
  Anim->setFlag(ui::kOnFlag, true);
  Audio::Play("screen_on");
  // The routine is kept because ICoinsAddVideo waits until it has finished.
  counting_ = start(ResultsAnimation(result));
  // The video offer needs a win outside a challenge, and the first level of the first location
  // goes without it.
  showOffer(result.victory() && !inChallenge() && (_currentLocation != 1 || level != 1));
}

void NewResultsController::showPlace(const RaceResult& result) {
  // A wreck has no place to show, and neither has a result whose place is zero or less.
  const bool shown = !result.death && result.place > 0;
  PlaceBadge->setActive(shown);
  if (!shown)
    return;
  // Places past the sixth share the last medal while the words keep the real place: ninth gets
  // hud_place_6 and the text for 9.
  PlaceMedal->setSprite(fmt::format("hud_place_{}", std::min(result.place, kMedals)));
  PlaceText->setText(NumberCarPosition::placeText(result.place));
}

void NewResultsController::showButtons(int location) {
  const bool challenge = inChallenge();
  // Next stays locked until ResultsAnimation has brought out the trophies. The challenge's own
  // button is not locked.
  ResultResume->setInteractable(false);
  ResultResume->object().setActive(!challenge);
  ResultResumeChallengs->object().setActive(challenge);
  ResultRestart->object().setActive(!challenge && location != kTournamentLocation);
  // A challenge leaves the video restart as the window was built: shown, for another try at the challenge.
  if (!challenge)
    ResultRestartADS->object().setActive(location == kTournamentLocation);
}

void NewResultsController::SetCaption(bool win) {
  Caption->setColor(win ? kVictoryColor : kDefeatColor);
  Caption->setText(inChallenge()
                       ? translate("DAILY CHALLENGE")
                       : Localizator->GetWord(win ? interfacesLocalizator::Victory : interfacesLocalizator::Defeat));
}

void NewResultsController::showOffer(bool offered) {
  // The reward labels are filled even when the offer is then hidden.
  for (ui::Label* text : ResultVideoTextReward)
    text->setText(fmt::format("+{0}", current<InterfaceModel>()->videoCoins()));
  if (offered)
    start(Video_ad_Switch());
  else
    hideOffer();
}

void NewResultsController::hideOffer() {
  VideoAdBack->setActive(false);
  ResultVideoAd->object().setActive(false);
}

void NewResultsController::VideoAdClicked() { current<InterfaceModel>()->ShowVideoForCoins(); }

// Flips the flag of the button's animator back and forth in real time. The loop has no end of its
// own.
Routine NewResultsController::Video_ad_Switch() {
  const Handle pulse(ResultVideoAd->object().findInChildren<Animator>());
  for (double seconds = kFirstPulseSeconds;; seconds = kPulseSeconds) {
    pulse->setFlag(ui::kOnFlag, !pulse->flag(ui::kOnFlag));
    co_await waitRealSeconds(seconds);
  }
}

void NewResultsController::CHEACK() {
  // The card is the trophy's grandparent, so hiding it takes the socket along.
  for (const Object* trophy : {CupObj, StarObj})
    trophy->parent()->parent()->setActive(false);
  Chalendg->setActive(true);
  const auto type = progress().settings().runningChallengeType();
  // Without a running challenge type there is nothing to count, so the panel keeps the text and
  // prize it has.
  if (!type)
    return;
  using Prize = ProgressManager::ForChalenges::RewardType;
  ProgressManager::ForChalenges& challenge = progress().settings().runningChallenge();
  TextCHALENDG->setText(fmt::format("{}/{}", challenge.counter(*type), challenge.kilkist));
  coin->setActive(challenge.RT == Prize::Coin);
  fuel->setActive(challenge.RT == Prize::Fuel);
  spin->setActive(challenge.RT == Prize::Spin);
  // The shared parent hides whichever prize was chosen above until the goal is met: at 3/5 it is
  // off, at 5/5 it is on.
  coin->parent()->setActive(challenge.counter(*type) >= challenge.kilkist);
}

// Takes the result by value, because the routine runs on after ShowResutl has returned and its
// reference may be gone.
Routine NewResultsController::ResultsAnimation(RaceResult result) {
  if (inChallenge())
    CHEACK();
  co_await countUp(CollectedCount, result.collectedCoins);
  co_await countUp(KilledCound, result.killCoins);
  // Set before the count so that bonuses build on it. With 300 collected and 50 for kills the
  // total counts to 350; a cup bonus of 100 then takes it from 350 to 450.
  total = result.collectedCoins + result.killCoins;
  co_await countUp(totalCount, total);

  // Those of earlier races would look like a win of this one.
  const Trophy cup{CupObj,          _animFirstPlace,       _animCoinFirstPlace, _txtCoinFirstPlace,
                   result.firstNow, result.firstPlaceCoins};
  const Trophy star{StarObj, _animMission, _animCoinMission, _txtCoinMission, result.missionNow, result.missionCoins};
  // Two new trophies are shown one after the other and Next opens after both. With one or none
  // they share a single step, and Next opens before the bonus is counted.
  if (cup.won && star.won) {
    co_await presentInTurn(cup);
    co_await presentInTurn(star);
    ResultResume->setInteractable(true);
  } else {
    co_await presentTogether(cup, star);
  }
}

Routine NewResultsController::countUp(Handle<ui::Label> text, int amount) {
  Audio::Play("game_finish_scoring");
  if (amount > 0) {
    co_await LerpText(text, kCountSeconds, amount, 0);
  } else {
    // A zero skips the half-second count but still waits a frame, then writes the 0 that no tween
    // would write.
    co_await nextFrame();
    text->setText("0");
  }
}

Routine NewResultsController::addToTotal(int amount) {
  // Raised before the count starts, so `total` already holds the end figure and the label starts
  // from the old one, total - amount.
  total += amount;
  co_await LerpText(totalCount, kCountSeconds, total, total - amount);
}

Routine NewResultsController::presentInTurn(Trophy trophy) {
  trophy.picture->setActive(true);
  co_await waitRealSeconds(kTrophySeconds);
  playTrophySound("game_finish_stars");
  playTrophySound("game_finish_scoring");
  celebrate(trophy);
  co_await addToTotal(trophy.bonus);
}

Routine NewResultsController::presentTogether(Trophy cup, Trophy star) {
  cup.picture->setActive(cup.won);
  // The star follows the cup by one frame.
  co_await nextFrame();
  star.picture->setActive(star.won);
  co_await waitRealSeconds(kTrophySeconds);
  ResultResume->setInteractable(true);
  // Both bonuses go into one count. A trophy that was not won is expected to bring a bonus of 0,
  // as the sum does not look at `won`.
  if (const int bonus = cup.bonus + star.bonus; bonus > 0) {
    playTrophySound("game_finish_scoring");
    celebrate(star);
    celebrate(cup);
    co_await addToTotal(bonus);
  }
}

void NewResultsController::celebrate(const Trophy& trophy) {
  // The first-win mark goes by the bonus and the shine by the win, so a trophy won without a bonus
  // shines unmarked and stops at the test below.
  trophy.shine->setFlag(kFirstFlag, trophy.bonus != 0);
  trophy.shine->setFlag(ui::kOnFlag, trophy.won);
  if (trophy.bonus == 0)
    return;
  trophy.bonusAnimator->object().setActive(true);
  trophy.bonusAnimator->setFlag(ui::kOnFlag, true);
  // Started rather than awaited, so the trophy's own figure climbs while the caller counts the
  // total over the same half second.
  start(LerpText(trophy.bonusText, kCountSeconds, trophy.bonus, 0));
}

// Waits at least one frame, even when the count-up is already over.
Routine NewResultsController::ICoinsAddVideo(int countToAdd) {
  // Added after the count-up to the total it ends at: counted from the figure it shows midway, the rest would be lost.
  do
    co_await nextFrame();
  while (counting_.running());
  Audio::Play("game_finish_scoring");
  co_await addToTotal(countToAdd);
}

Routine NewResultsController::LerpText(Handle<ui::Label> text, float time, int finCount, int startCount) {
  // The end value comes before the start value in the parameters. From 350 to 450, a progress of
  // 0.5 shows 400; fractions are cut off. The double keeps large sums exact where a float would
  // round them.
  const std::function<void(float)> show = [=](float progress) {
    text->setNumber(int(startCount + (finCount - startCount) * double(progress)));
  };
  co_await tween(time, Ease::Linear, Clock::Real, show);
}

} // namespace rivet
