#pragma once

#include "race_ui/RacePictures.h"

namespace rivet {

/// What the race windows that picture their level have in common.
struct LevelPostcard {
  using RaceMissionImages = rivet::RaceMissionImages;

  RaceMissionImages MissionImages;
  /// The tournament's.
  RaceMissionImages MissionImagesNEW;
  std::vector<Handle<Object>> LocationsImages;
  SerializableClasses::LevelData::Mission CurrentRaceTipe{};
  int CurrentLocation = 0;

  void SetLocationImage() const { showLocationPicture(LocationsImages, CurrentLocation); }
  /// In a challenge race, the picture of what the challenge counts.
  void SetMissionImage() const;
};

} // namespace rivet
