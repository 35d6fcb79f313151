#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rivet {

/// What the player sees a level called: "1" to "54" along the story, the tournament coming last, and a letter with
/// a digit, such as "B3", for an arena.
std::string levelLabel(int location, int level);
std::string activeLevelLabel();

/// The text key of a location's name, such as "EGYPT".
std::string locationNameKey(int location);
/// The text key of a truck's name, such as "MONSTRO".
std::string truckNameKey(int truck);

/// The scene that a level is raced in. `baseLevel` comes from the level's record.
std::string raceSceneName(int location, int baseLevel);
/// The other way: the location and base level of a race's scene, or nothing for a scene that is no race's.
std::optional<std::pair<int, int>> raceOfScene(std::string_view scene);
/// The location and the first of its levels that is raced in a race's scene, or nothing for any other scene.
std::optional<std::pair<int, int>> firstLevelOfScene(std::string_view scene);

} // namespace rivet
