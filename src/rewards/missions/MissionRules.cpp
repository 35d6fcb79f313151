/*
 * Keeps the rules shared by both mission screens: when a period runs out, when a record is
 * fulfilled, and how a race is set up. The records and the periods' start dates live in the saved
 * settings, so these functions change them in place and leave saving to the caller. Period and
 * Type values serve as table indexes here, so the tables must keep the order of the enums.
 */
#include "rewards/missions/MissionRules.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/TimeStamps.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "map/RaceLauncher.h"

namespace rivet::missions {
namespace {

/// The levels 5 to 8 repeat the goals of 1 to 4, and are harder.
constexpr int kHarderLevels = 4;

struct Timer {
  std::string ProgressManager::Settings::*began;
  int days;
  const char* renewalNote;
};

constexpr Timer kTimers[] = {
    {&ProgressManager::Settings::TimerDaily, 1, "Next DAY"},
    {&ProgressManager::Settings::TimerWeek, 7, "Next week"},
    {&ProgressManager::Settings::TimerMonth, 30, "Next month"},
};

std::string& began(Period period) { return progress().settings().*kTimers[int(period)].began; }

} // namespace

Record& record(Period period, int slot) {
  ProgressManager::Settings& settings = progress().settings();
  // Only daily records use the slot, and `at` throws if it is out of range.
  if (period == Period::Day)
    return settings.dailyChal.at(std::size_t(slot));
  return period == Period::Week ? settings.weekChal : settings.monthChal;
}

void clearProgress(Record& record) {
  record.killEnemy = record.makeFlip = record.collectedCoins = record.collectedCup = 0;
  record.Completed = false;
}

bool isFulfilled(Record& record) { return record.counter(record.MT) >= record.kilkist; }

float share(int have, int need) { return need > 0 ? clamp01(float(have) / float(need)) : 1; }

// Negative once the period is over: a week begun eight days ago gives minus one day in seconds.
double secondsLeft(Period period) {
  return kTimers[int(period)].days * kSecondsPerDay - secondsSinceGeneralDate(began(period));
}

// Only the first call after the end returns true, as it restarts the period from now, so that
// caller must do the renewing. Several missed periods count as one.
bool renewIfDue(Period period) {
  if (secondsLeft(period) >= 0)
    return false;
  logInfo("{}", kTimers[int(period)].renewalNote);
  began(period) = formatGeneralDate(world().now());
  return true;
}

void expire(Period period) { began(period).clear(); }

Type randomType() { return Type(world().random.integer(0, kTypeCount)); }

Type randomTypeExcept(std::initializer_list<Type> taken) {
  Type type = randomType();
  // At least one type must be left free, or this never ends.
  while (std::ranges::count(taken, type) > 0)
    type = randomType();
  return type;
}

int levelFor(Type type) {
  constexpr int kLevels[kTypeCount] = {2, 4, 1, 3};
  return kLevels[int(type)];
}

void startRace(const Race& race) {
  // Tested before anything is written, so a second press cannot alter the race being loaded.
  if (RaceLauncher::underWay())
    return;
  ProgressManager::Settings& settings = progress().settings();
  settings.chalengesStart = true;
  settings.StartDailt = race.period == Period::Day;
  settings.StartWeek = race.period == Period::Week;
  settings.StartMonth = race.period == Period::Month;
  settings.forDailyStart = race.period == Period::Day ? race.slot : 0;
  settings.StartMissionsCoin = race.type == Type::Coins;
  settings.StartMissionsFlips = race.type == Type::Flips;
  settings.StartMissionsCups = race.type == Type::Cubki;
  settings.StartMissionsKils = race.type == Type::Kills;

  ProgressManager::Levels& levels = progress().levels();
  // Weekly and monthly races are always the harder ones; daily ones are once level 5 of the
  // location is open. Kills then give level 3 + 4 = 7.
  const bool harder = race.period != Period::Day || levels.Pack(race.location).Level(kHarderLevels + 1).isOpen;
  levels.active_pack = race.location;
  levels.active_level = levelFor(race.type) + (harder ? kHarderLevels : 0);
  // Left over from a tournament level, it would give this race the tournament's truck values.
  levels.isTurnire = false;

  Audio::PlayAsync("car_gas");
  RaceLauncher::load(raceSceneName(race.location, race.track));
}

} // namespace rivet::missions
