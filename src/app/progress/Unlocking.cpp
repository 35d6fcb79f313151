/*
 * Opens levels and locations as the player advances, picks the level that becomes active next, and
 * finds the furthest one open. Winning is handled in two steps: OpenNextLevel unlocks, and
 * SetNextLevelAsCurrent moves the active position, but only from a completed level. Both work on
 * the stored level table and save it afterwards. Beating a boss is what leads from one location to
 * another.
 */
#include "app/ProgressManager.h"

#include "engine/core/Log.h"

namespace rivet {
namespace {

/// The story goes from here straight to the last location, past the tournament.
constexpr int kLocationBeforeTournament = kTournamentLocation - 1;

// A location is of use only with its first level open, so the two are set together.
void openLocation(records::PackInfo& pack) {
  pack.isOpen = true;
  pack.Level(1).isOpen = true;
}

} // namespace

void ProgressManager::OpenNextLevel() {
  Levels& table = levels();
  if (table.active_level < kLevelsPerLocation)
    table.Pack().Level(table.active_level + 1).isOpen = true;
  // The boss opens the next location, except that the one before the tournament opens the last.
  // From the tournament on, a boss opens no location.
  if (table.active_level == kBossLevel && table.active_pack <= kLocationBeforeTournament)
    openLocation(table.Pack(table.active_pack == kLocationBeforeTournament ? kLocationCount : table.active_pack + 1));
  SaveAll();
}

void ProgressManager::SetNextLevelAsCurrent() {
  Levels& table = levels();
  if (!table.Pack().Level().isComplete) {
    logWarning("Can't set active next level because current is not complete!");
    return;
  }
  // The comparison is strict, unlike the one in OpenNextLevel: after the boss before the
  // tournament the active location stays, although the last one has been opened. The other branch
  // stops at kLevelsPerLocation - 1, so the final level is never made active here.
  if (table.active_level == kBossLevel && table.active_pack < kLocationBeforeTournament) {
    ++table.active_pack;
    table.active_level = 1;
  } else if (table.active_level < kLevelsPerLocation - 1) {
    ++table.active_level;
  }
  SaveAll();
}

// Any one of the three marks is enough. Repeating the call does no harm, and saving is left to the
// caller.
void ProgressManager::CheakNewLoc6() {
  const LevelInfo& boss = levels().Pack(kLocationBeforeTournament).Level(kBossLevel);
  if (boss.isComplete || boss.isFirstPlace || boss.isMissionWin)
    openLocation(levels().Pack(kLocationCount));
}

void ProgressManager::OpenAllLevels() {
  for (int location = 1; location <= kLocationCount; ++location)
    OpenLevelsLoc(location);
}

// Also marks the unlocking as purchased, whoever calls it, and saves both records each time.
void ProgressManager::OpenLevelsLoc(int Loc) {
  PackInfo& pack = levels().Pack(Loc);
  pack.isOpen = true;
  for (int level = 1; level <= kLevelsPerLocation; ++level)
    pack.Level(level).isOpen = true;
  review().atLeastOnePurchase = true;
  review().purchasedUnlockAllLevels = true;
  SaveLevels();
  SaveReview();
}

// The first closed location ends the search, even if a later one is open. The tournament and the
// last location are never returned, and location 1 is taken as open without a look.
int records::Levels::GetLastAvailablePack() {
  int pack = 1;
  while (pack < kLocationBeforeTournament && Pack(pack + 1).isOpen)
    ++pack;
  return pack;
}

// Levels after the boss are not considered, and the answer is 1 even when no level is open.
int records::Levels::GetLastAvailableLevelInPack(int pack) {
  int level = 1;
  while (level < kBossLevel && Pack(pack).Level(level + 1).isOpen)
    ++level;
  return level;
}

// The pack has to be found first, since the level is looked up in it.
void records::Levels::SetActiveLastAvailable(int& pack, int& level) {
  pack = GetLastAvailablePack();
  level = GetLastAvailableLevelInPack(pack);
}

} // namespace rivet
