#pragma once

#include "engine/core/Component.h"

namespace rivet {

namespace SerializableClasses {
struct LevelData;
}

/// Takes the price of a race and loads it, once a scene however often a button is pressed.
class RaceLauncher final : public Component {
public:
  struct Options {
    /// Lets the frame show the fuel being spent for a second before the race loads.
    bool showsFuelSpent = false;
    /// Reports the tournament's video to analytics.
    bool reportsVideo = false;
    /// Offers more fuel. Without it the frame's premium shop opens.
    Action offerFuel = {};
  };

  /// A race of the active location that is no mission's: for a video in the tournament, elsewhere for fuel.
  static void race(const SerializableClasses::LevelData& level, const Options& options);
  static void race(const SerializableClasses::LevelData& level);

  // The steps of that, for races with other rules.

  /// True when the fuel was taken: call `load` next. With too little, more is offered.
  static bool payFuel(const Action& offerFuel = {});
  /// For a race that was paid for in another way: it is under way from now on.
  static void notePaid();
  /// Closes the open panel and goes to the race by way of the loading scene.
  static void load(const std::string& scene);
  /// A race has been paid for or is loading.
  static bool underWay();

private:
  static RaceLauncher& instance();
  static void raceForVideo(const std::string& scene, bool reportsVideo);

  bool paid_ = false;
  bool loading_ = false;
};

} // namespace rivet
