#pragma once

#include "app/ProgressManager.h"
#include "app/config/SerializableClasses.h"

// What a race is run for, in the current language.

namespace rivet {

/// Every `mark` in the text replaced.
std::string filledIn(std::string text, std::string_view mark, std::string_view value);

/// "Antarctica, level 25".
std::string levelTitle(int location, int level);
/// "Collect 40 coins".
std::string missionGoalText(SerializableClasses::LevelData::Mission mission, int target);

std::string challengeGoalText(const ProgressManager::ForChalenges& challenge);
/// The mission whose picture stands for a kind of challenge.
SerializableClasses::LevelData::Mission missionLike(ProgressManager::ForChalenges::MissionType type);
/// "DAILY CHALLENGE" or the like, by the challenge that is running; empty without one.
std::string runningChallengeTitle();

} // namespace rivet
