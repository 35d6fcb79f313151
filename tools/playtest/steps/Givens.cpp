/*
 * Fills the progress and the preferences with a chosen state before the game starts. Each function
 * changes only the fields it names, and the `given` wrapper refuses a session that has started,
 * runs the function and saves. Steps therefore add up, and their order counts: `veteran` and
 * `newcomer` set the active location and level, `upgrades` takes its range from the active truck,
 * and `challenges` takes its prices from the active location.
 */
#include "app/ProgressManager.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "playtest/Script.h"
#include "rewards/RateUs.h"
#include "rewards/missions/ChallengesConfig.h"
#include "vehicle/Upgrades.h"

#include <limits>

// Steps that prepare the save that a run starts from.

namespace rivet::playtest {
namespace {

// Leaves more than a billion of headroom below the top of a 32-bit int.
constexpr int kLargest = 1'000'000'000;

// Only sets flags and never clears them. With a `lastLevel` of 0 it opens the location and
// completes no level.
void complete(ProgressManager::PackInfo& location, int lastLevel) {
  location.isOpen = location.packAnimed = true;
  for (int number = 1; number <= lastLevel; ++number) {
    auto& level = location.Level(number);
    level.isOpen = level.isComplete = level.isFirstPlace = true;
  }
}

// Opens the way up to a level and makes it the active one. After `given reached 2 5`, levels 1 to
// 4 of location 2 are complete and level 5 is open but not complete.
void reached(Words& words) {
  const int location = words.integer(1, kLocationCount);
  const int level = words.integer(1, kLevelsPerLocation);
  auto& levels = progress().levels();
  // The tournament stands outside the sequence: it is skipped among the earlier locations, and
  // reaching it completes none of them.
  for (int earlier = 1; earlier < location && location != kTournamentLocation; ++earlier)
    if (earlier != kTournamentLocation) {
      complete(levels.Pack(earlier), kBossLevel);
      // The level after the boss is open but left unplayed.
      levels.Pack(earlier).Level(kBossLevel + 1).isOpen = true;
    }
  complete(levels.Pack(location), level - 1);
  levels.Pack(location).Level(level).isOpen = true;
  levels.active_pack = location;
  levels.active_level = level;
  // The map has told this player of the tournament already.
  if (location > 2 || (location == 2 && level > 3)) {
    // Starts at level 4 of location 2: `2 3` leaves the tournament as it was, `2 4` opens its
    // first level. Completing up to 0 keeps any tournament levels that are already complete.
    progress().game().TurnireShowed = true;
    complete(levels.Pack(kTournamentLocation), 0);
    levels.Pack(kTournamentLocation).Level(1).isOpen = true;
  }
}

void veteran(Words&) {
  auto& settings = progress().settings();
  settings.showAge = settings.showGDPRads = true;
  settings.yourAge = 20;
  progress().tutorial().p_tutorRace = progress().tutorial().p_tutorShop = 1;
  // Borrows `reached` with words of its own, so level 1 is complete and level 2 is active. A
  // `given reached` meant to go further has to come after this step.
  Words secondLevel("1 2");
  reached(secondLevel);
  preferences().setText("lastCollected", formatDate(world().now(), "yyyy.MM.dd hh:mm:ss tt"));
  preferences().setInteger("daysRunning", 1);
}

void newcomer(Words& words) {
  veteran(words);
  // Must follow `veteran`, which has just set this to 1.
  progress().tutorial().p_tutorShop = 0;
}

// Unlike `reached`, it neither opens the next level nor changes the active one. The location is
// read first, in its own statement, to keep the two numbers in order.
void won(Words& words) {
  const int location = words.integer(1, kLocationCount);
  complete(progress().levels().Pack(location), words.integer(1, kLevelsPerLocation));
}

void defeat(Words&) { progress().game().loseBoss = true; }

void truck(Words& words) {
  auto& game = progress().game();
  // Trucks count from 0. The chosen one is also marked as bought; the others keep their marks.
  game.activeCar = game.RealActiveCar = words.integer(0, kTruckCount - 1);
  game.boughtCars[std::size_t(game.activeCar)] = true;
}

void upgrades(Words& words) {
  auto& car = progress().Car();
  // One number is read and goes to every part, with the bought levels raised along with the active
  // ones. Its upper limit depends on the active truck, so `given truck` belongs before this step.
  car.armorActLev = car.engineActLev = car.nitroActLev = car.activeWheel = car.boughtWheels = car.activeAbsorber =
      car.boughtAbsorbers = car.activeWeapon = car.boughtWeapons =
          words.integer(0, topUpgradeLevel(progress().game().activeCar));
}

void coins(Words& words) { progress().game().currency = words.integer(0, kLargest); }

/// Up to the limit of the stored number, as a damaged save may hold.
void fuel(Words& words) {
  progress().game().energy = words.integer(0, std::numeric_limits<int>::max());
  progress().game().lastAddedDate = formatDate(world().now(), kStampPattern);
}

void preference(Words& words) {
  const std::string key = words.text();
  // Looks ahead on a copy to choose the type: `"5"` in quotes is stored as text, a bare 5 as an
  // integer.
  if (Words(words).word().quoted)
    preferences().setText(key, words.text());
  else
    preferences().setInteger(key, words.integer(-kLargest, kLargest));
}

void controls(Words& words) {
  ProgressManager::Settings& settings = progress().settings();
  // Each setting is written whether or not its word is there, so a word left out switches that
  // setting off. The words are tried in this order: left, extra, tilt.
  settings.isLeftHanded = words.take("left");
  settings.isExtraControlls = words.take("extra");
  settings.isTilt = words.take("tilt");
  // Accepted for the script's readability and stored nowhere: `given controls right` turns all
  // three settings off.
  words.take("right");
}

/// The week's mission is running, for coins: so many collected, of so many.
void challenge(Words& words) {
  constexpr int kMost = 1'000'000;
  ProgressManager::Settings& settings = progress().settings();
  settings.chalengesStart = settings.StartWeek = settings.StartMissionsCoin = true;
  // Braced initialisers run from left to right, so `given challenge 40 100` means 40 collected of
  // 100. The target is at least 1.
  settings.weekChal = {.RT = ProgressManager::ForChalenges::RewardType::Fuel,
                       .collectedCoins = words.integer(0, kMost),
                       .kilkist = words.integer(1, kMost)};
}

/// Of today's missions the first is paid, the second is ready to be, and the third has begun.
void missions(Words& words) {
  using enum ProgressManager::ForChalenges::MissionType;
  ProgressManager::Settings& settings = progress().settings();
  settings.resetMissions = true;
  settings.TimerDaily = settings.TimerWeek = formatGeneralDate(world().now());
  settings.CrystalCountHave = words.integer(0, kLargest);
  // The second has 99 flips against a target of 5 but is not marked `Completed`; the third stands
  // at 500 of 1200.
  settings.dailyChal = {{.MT = Cubki, .collectedCup = 9, .Completed = true, .revard = 300, .kilkist = 2},
                        {.MT = Flips, .makeFlip = 99, .revard = 600, .kilkist = 5},
                        {.MT = Coins, .collectedCoins = 500, .revard = 1000, .kilkist = 1200}};
}

/// Today's challenges as the challenges screen draws them, priced for the active location: the first is paid, the
/// second is ready to be, and the third has begun.
void challenges(Words&) {
  using enum missions::Record::MissionType;
  using missions::Period;
  using missions::Reward;
  ProgressManager::Settings& settings = progress().settings();
  settings.TimerDaily = formatGeneralDate(world().now());
  // The location sets both reward and target, so `given reached` has to come before this step.
  const int location = progress().levels().active_pack;
  const ChallengesConfig& config = ChallengesConfig::instance();
  const auto today = [&](Reward reward, missions::Type type) {
    return missions::Record{.RT = reward,
                            .MT = type,
                            .revard = config.rewardFor(reward, Period::Day, location),
                            .kilkist = config.targetFor(type, Period::Day, location)};
  };
  settings.dailyChal = {today(Reward::Coin, Cubki), today(Reward::Fuel, Flips), today(Reward::Spin, Coins)};
  // A reference into the stored list, taken after the list is assigned, so that the changes land
  // in the settings.
  missions::Record& paid = settings.dailyChal[0];
  paid.Completed = true;
  paid.collectedCup = paid.kilkist;
  settings.dailyChal[1].makeFlip = settings.dailyChal[1].kilkist;
  // Two fifths of the target: 400 for a target of 1000.
  settings.dailyChal[2].collectedCoins = settings.dailyChal[2].kilkist * 2 / 5;
}

void ratingDue(Words&) { RateUs::SetPreviousSuccessLevelAndFirstWin(true); }

template <void (*prepare)(Words&)> void given(Session& session, Words& words) {
  if (session.started())
    throw Failure("a save is prepared before the game starts");
  // If this throws, `SaveAll` is not reached.
  prepare(words);
  ProgressManager::SaveAll();
}

const Step steps[] = {
    {"given veteran", given<veteran>, Step::Anytime},
    {"given reached", given<reached>, Step::Anytime},
    {"given truck", given<truck>, Step::Anytime},
    {"given upgrades", given<upgrades>, Step::Anytime},
    {"given coins", given<coins>, Step::Anytime},
    {"given fuel", given<fuel>, Step::Anytime},
    {"given controls", given<controls>, Step::Anytime},
    {"given challenge", given<challenge>, Step::Anytime},
    {"given missions", given<missions>, Step::Anytime},
    {"given rating-due", given<ratingDue>, Step::Anytime},
    {"given preference", given<preference>, Step::Anytime},
    {"given newcomer", given<newcomer>, Step::Anytime},
    {"given won", given<won>, Step::Anytime},
    {"given defeat", given<defeat>, Step::Anytime},
};
/// The records of `given missions`, dealt as the challenges screen deals them.
const Step challengesStep("given challenges", given<challenges>, Step::Anytime);

} // namespace
} // namespace rivet::playtest
