#pragma once

namespace rivet {

// Locations and levels are numbered from 1, trucks from 0.

inline constexpr int kLocationCount = 6;
inline constexpr int kLevelsPerLocation = 13;
/// The last story level of a location. Those after it are arenas.
inline constexpr int kBossLevel = 9;
/// The story leads through locations 1 to 4 and on to 6; the tournament stands beside it.
inline constexpr int kTournamentLocation = 5;

inline constexpr int kTruckCount = 6;
/// The truck that the tournament lends, and gives to its winner.
inline constexpr int kTournamentTruck = 4;
/// Each upgrade line runs from level 0 to one below this.
inline constexpr int kUpgradeLevels = 6;
inline constexpr int kColorCount = 8;
inline constexpr int kDecalCount = 4;
inline constexpr int kRamPieceCount = 4;

inline constexpr int kDailyMissionCount = 3;

} // namespace rivet
