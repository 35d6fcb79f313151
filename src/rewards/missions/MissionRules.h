#pragma once

#include "app/ProgressManager.h"

/// What the missions window and the challenges screen have in common: the records, their timers and their races.
namespace rivet::missions {

using Record = ProgressManager::ForChalenges;
using Type = Record::MissionType;
using Reward = Record::RewardType;
enum class Period { Day, Week, Month };

inline constexpr int kTypeCount = 4;
inline constexpr const char* kStartVideo = "start_mission";

/// `slot` tells the daily ones apart.
Record& record(Period period, int slot = 0);
/// Not completed, and nothing counted.
void clearProgress(Record& record);
bool isFulfilled(Record& record);
/// From 0 to 1. A target of 0 is reached.
float share(int have, int need);

double secondsLeft(Period period);
/// Begins the period anew if it has run out. A timer that cannot be read has.
bool renewIfDue(Period period);
/// Makes the period run out now.
void expire(Period period);

Type randomType();
Type randomTypeExcept(std::initializer_list<Type> taken);

/// The early level, from 1 to 4, whose own goal is of that kind. Its track has the same number.
int levelFor(Type type);

struct Race {
  Period period;
  int slot;
  Type type;
  int location;
  int track;
};
/// Costs no fuel. Only the first call in a scene counts.
void startRace(const Race& race);

} // namespace rivet::missions
