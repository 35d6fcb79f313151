#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/core/Object.h"
#include "engine/ui/Place.h"

// The postcard of a level, as the briefing and the race windows show it: a location, with a mission's picture on it.

namespace rivet {

struct RaceMissionImages {
  Handle<Object> Coins;
  Handle<Object> Flips;
  Handle<Object> Kills;
  Handle<Object> Place;
  Handle<Object> Time;
  /// Entry n is location n's; entry 0, the tournament's, is the one its own set shows.
  std::vector<Handle<Object>> Boss;
  Handle<Object> Ram;
  Handle<Object> Obstacles;

  /// Null for a mission that has no picture, or a boss entry that the list lacks.
  Object* pictureOf(SerializableClasses::LevelData::Mission mission, int bossEntry) const;
  void hideAll() const;
};

/// Shows one picture of the two sets and hides the rest.
void showMissionPicture(const RaceMissionImages& story, const RaceMissionImages& tournament, int location,
                        SerializableClasses::LevelData::Mission mission);
/// Shows entry `location` - 1 alone.
void showLocationPicture(const std::vector<Handle<Object>>& pictures, int location);

/// For a postcard 16 wide to 9 high. All begin hidden, below a child of that name.
std::vector<Handle<Object>> addLocationPictures(Object& parent, std::string name, ui::Place place = {});
/// Give it the postcard's place: the pictures stand on its ground.
RaceMissionImages addMissionPictures(Object& parent, std::string name, ui::Place place = {});

} // namespace rivet
