#pragma once

#include "map/NewLocationController.h"
#include "race_ui/RacePictures.h"

namespace rivet {

// The parts of the map's scenes that are built in one file and used in another.

class GalleryCanvasViewWindows;
class MapUIView;

/// The caption, the back button and the counters. They are all of the frame that a race has.
void buildTopBar(Object& root, MapUIView& frame, bool onMap);
ui::Label& buildCoinCounter(Object& parent, std::string name);
ui::Label& buildFuelCounter(Object& parent, std::string name);
ui::Button& buildPlusButton(ui::Label& counter, std::string name);

/// Returns the bottom bar.
Object& buildButtonBars(Object& root, MapUIView& frame);
void buildLimitedOffer(Object& root, Object& bottomBar, Object& overlay);
void buildDefeatOffer(Object& overlay, MapUIView& frame);

void buildBriefing(Object& root, MapUIView& frame);
void buildMapTutorial(Object& root, MapUIView& frame, std::vector<Handle<Object>> distractions);

/// The windows layer's panels, all hidden. `scene` takes what belongs to the world and not to the interface.
void buildLayerPanels(Object& root, Object& scene, GalleryCanvasViewWindows& layer);

/// The six cards in the map's order; the result is in the order of the locations' numbers.
std::vector<NewLocationController::LocationView> buildLocationCards(Object& parent);

/// What the briefing and the goal panel have in common.
struct LevelSheet {
  static constexpr Vec2 kWindowSize{1160, 590};

  struct Goal {
    Handle<ui::Image> icon;
    Handle<ui::Label> text;
    Handle<Object> won;
  };

  Handle<ui::Image> banner;
  Handle<ui::Label> title;
  std::vector<Handle<Object>> locationPictures;
  RaceMissionImages storyPictures, tournamentPictures;
  Goal cup, star;
  /// For the truck, whose wheels belong at the bottom of `truckPlace`.
  Handle<Object> stage;
  ui::Place truckPlace;
  /// A row.
  Handle<Object> buttons;

  explicit LevelSheet(Object& body);
  ui::Button& addSideButton(std::string name, const char* textKey, std::string icon) const;
  /// The race button, with the fuel that it costs, or the one for a video.
  ui::Button& addRaceButton(std::string name, bool forVideo) const;
};

} // namespace rivet
